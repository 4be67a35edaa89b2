// The sound manager: plays sound sources in 3D on OpenAL, heard from a
// listener object of the scene.
//
// Activated on an output device, it mixes at 44100 Hz with the
// inverse-distance-clamped model. Emitters hand it their sources; each
// request gets its own copy of the sample (its own buffer and source), so
// playbacks overlap freely and never cut one another short. A request starts
// at once; the frame clock's update() then follows the listener and the origins
// at most updateFrequency times a second and frees what has finished.
//
// Per sample at most maxChannels playbacks sound at a time: a request beyond
// that is dropped (it plays nothing), so nothing already sounding is cut.
//
// Never activated, a request plays nothing and the warning handler gets
// kNoManagerWarning.
//
// An output that could not start when activated is treated as one lost
// from the start: the notice handler hears once that there is no output,
// requests play nothing and say nothing, and the default output is opened
// off the frame thread on OutputRecovery's schedule, as below.
//
// An output that goes away once started (the sound server stopped, the
// device unplugged) is noticed at the next update: what played is freed,
// requests play nothing and say nothing, and the default output is opened
// again off the frame thread on OutputRecovery's schedule. When it opens, a
// new context is made on it and the next request plays. The notice handler
// hears once that the output was lost and once that it is back. Where the
// library reports a change of the system's default output, the manager
// moves to the new default the same way, without a notice; playbacks
// sounding at that moment end there.
//
// Everything here runs on one thread. update() must not be called from
// inside a behaviour's doProgress, since it may remove emitters from their
// objects. The listener object must outlive the manager or be unset first.
#pragma once

#include "engine/sound/AudioDevice.h"
#include "engine/sound/DefaultOutput.h"
#include "engine/sound/OutputRecovery.h"

#include <QVector3D>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

class SceneObject;
class SoundEmitter;
class SoundLibrary;
struct SampleData;

class SoundManager {
public:
    using WarningHandler = std::function<void(const std::string& text)>;
    static constexpr std::string_view kNoManagerWarning =
        "No Active Sound Manager.\nMake sure manager is created before emitter";

    // What the player hears about a missing output, once at each change.
    enum class OutputChange {
        Unavailable, // none could be opened at activation
        Lost,        // it went away once started
        Restored,    // one of the two above is over: sounds play
    };
    struct Notice {
        std::string_view title;
        std::string_view detail;
    };
    using NoticeHandler = std::function<void(OutputChange change)>;
    static Notice noticeFor(OutputChange change);

    // The default output is the system's; tests put in their own.
    explicit SoundManager(std::shared_ptr<DefaultOutput> output = systemDefaultOutput());
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // Output. activate() opens the default device; activating on a device
    // that is not open, or on which no context starts, leaves the manager
    // inactive with its output unavailable: the notice handler hears it
    // (OutputChange::Unavailable), and the updates try to open the default
    // output until one opens. Activating again or deactivating silences and
    // frees what plays; the next update lets go of those requests.
    bool activate();
    bool activate(AudioDevice device);
    void deactivate();
    bool isActive() const { return m_context != nullptr; }
    const AudioDevice& device() const { return m_device; }
    // While nobody can see the game: the open output stops mixing, each sound
    // kept where it is, and when resumed goes on from there. The manager
    // takes no update while paused, so no other output is opened meanwhile.
    void setOutputPaused(bool paused);
    bool isOutputPaused() const { return m_outputPaused; }
    // Lost, or unavailable from the start, and not back yet: inactive, but
    // silent about it.
    bool isOutputLost() const { return m_outputLost; }
    const OutputRecovery& outputRecovery() const { return m_recovery; }

    // Settings.
    int maxChannels() const { return m_maxChannels; }
    void setMaxChannels(int channels) { m_maxChannels = channels; }
    float masterVolume() const { return m_masterVolume; }
    void setMasterVolume(float volume);
    const SceneObject* listener() const { return m_listener; }
    void setListener(const SceneObject* listener);
    // Updates per second at most; must be above 0 (std::invalid_argument).
    double updateFrequency() const { return m_updateFrequency; }
    void setUpdateFrequency(double perSecond);
    // Scene units per metre, for the speed of sound.
    float distanceFactor() const { return m_distanceFactor; }
    void setDistanceFactor(float factor);
    // Multiplies every source's own roll-off, from the next request on.
    float rollOffFactor() const { return m_rollOffFactor; }
    void setRollOffFactor(float factor) { m_rollOffFactor = factor; }
    float dopplerFactor() const { return m_dopplerFactor; }
    void setDopplerFactor(float factor);

    // Shows warnings to the user; without one they go to stderr.
    void setWarningHandler(WarningHandler handler) { m_warningHandler = std::move(handler); }
    // Tells the player of a missing output and of its return; without one,
    // a line goes to stderr. Called from activate() and update().
    void setNoticeHandler(NoticeHandler handler) { m_noticeHandler = std::move(handler); }

    // Called every frame with the frame clock's step. Throws std::runtime_error
    // "OpenAL Error <code>" when the library refuses a call.
    void update(double deltaTime);

    // Adds a new emitter to origin's behaviours, set to play name from
    // library once, released when done, and starts it. The reference is
    // good until the update that frees the playback. Throws as update().
    SoundEmitter& playOnce(SceneObject& origin, const SoundLibrary& library, std::string_view name);

    // Live counts, for tests and soak checks.
    std::size_t liveSources() const;
    std::size_t liveBuffers() const;
    std::size_t liveEmitters() const { return m_emitters.size(); }

private:
    friend class SoundEmitter;

    // One request handed over by an emitter. Without a source it is spent
    // (or never played) and goes at the next update. The source is declared
    // after the buffer so it dies first and releases the buffer.
    struct Playback {
        SoundEmitter* emitter = nullptr;
        const SceneObject* origin = nullptr;
        const SampleData* sample = nullptr;
        AlBuffer buffer;
        AlSource source;
    };

    void registerEmitter(SoundEmitter& emitter);
    void forgetEmitter(SoundEmitter& emitter);
    void startPlayback(SoundEmitter& emitter);
    void stopPlayback(SoundEmitter& emitter);

    void install(AudioDevice device, AlContextPtr context);
    bool startedWithoutOutput();
    void releaseOutput();
    void watchOutput(double elapsed);
    void notify(OutputChange change) const;
    void makeCurrent() const;
    void applyGlobalSettings() const;
    void placeListener(double elapsed);
    void start(Playback& playback, const SampleData& sample);
    std::size_t soundingCopies(const SampleData& sample) const;
    void updateSources(double elapsed);
    void warn(const std::string& text) const;

    std::shared_ptr<DefaultOutput> m_output;
    OutputRecovery m_recovery;
    bool m_outputLost = false;
    bool m_outputPaused = false;
    AudioDevice m_device; // declared before the context: outlives it
    AlContextPtr m_context;
    std::thread m_closing; // closes the output that was left; joined before the next
    std::vector<Playback> m_playbacks;
    std::vector<SoundEmitter*> m_emitters;

    int m_maxChannels = 32;
    float m_masterVolume = 1.0f;
    const SceneObject* m_listener = nullptr;
    double m_updateFrequency = 10.0;
    float m_distanceFactor = 1.0f;
    float m_rollOffFactor = 1.0f;
    float m_dopplerFactor = 1.0f;
    WarningHandler m_warningHandler;
    NoticeHandler m_noticeHandler;

    double m_sinceUpdate = 0.0;
    bool m_hasListenerPosition = false;
    QVector3D m_listenerPosition;
};

} // namespace engine
