// The sound manager: plays sound sources in 3D on the sound output, heard
// from a listener object of the scene.
//
// The output device decides the mixing rate; distances follow the
// inverse-distance-clamped model. Emitters ask it to play their sources; each
// request gets its own copy of the sample (its own buffer and source), so
// playbacks overlap freely and never cut one another short. A request starts at once; the frame clock's update() then
// follows the listener and the origins at most updateFrequency times a
// second and frees what has finished.
//
// Per sample at most maxChannels playbacks sound at a time: a request beyond
// that is dropped (it plays nothing), so nothing already sounding is cut.
//
// A request first starts an output whose start was deferred. With no output
// started, a request plays nothing; where the output was never started the
// warning handler gets kNoManagerWarning, where it is lost (SoundOutput.h)
// nothing is said, as the output has told of it once. Each update lets the
// output watch itself first; when it goes, what played is freed, and a
// request after its return plays again.
//
// Everything here runs on one thread. update() must not be called from
// inside a behaviour's doProgress, since it may remove emitters from their
// objects. The listener object must outlive the manager or be unset first;
// the output must outlive the manager.
#pragma once

#include "engine/sound/AlHandles.h"
#include "engine/sound/SoundOutput.h"

#include <QVector3D>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class SceneObject;
class SoundEmitter;
class SoundLibrary;
struct SampleData;

class SoundManager final : private SoundOutput::Player {
public:
    using WarningHandler = std::function<void(const std::string& text)>;
    static constexpr std::string_view kNoManagerWarning =
        "No Active Sound Manager.\nMake sure manager is created before emitter";

    // Plays on output, from now until the manager goes.
    explicit SoundManager(SoundOutput& output);
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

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

    void outputClosing() override;
    void outputStarted() override;
    void applyGlobalSettings() const;
    void placeListener(double elapsed);
    void start(Playback& playback, const SampleData& sample);
    std::size_t soundingCopies(const SampleData& sample) const;
    void updateSources(double elapsed);
    void warn(const std::string& text) const;

    SoundOutput& m_output;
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

    double m_sinceUpdate = 0.0;
    bool m_hasListenerPosition = false;
    QVector3D m_listenerPosition;
};

} // namespace engine
