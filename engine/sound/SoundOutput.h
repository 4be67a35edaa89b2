// The sound output: the device sounds go to and the context mixed on it,
// from the start of the output to its end, through its losses and returns.
//
// It owns both; the context is destroyed before its device. What plays on
// the output (the sound manager) is told before a context goes, so that its
// sources and buffers go first, and once a new context is current.
//
// An output that could not start is treated as one lost from the start: the
// event handler hears once that there is none (Event::Unavailable), and the
// default output is opened off the frame thread on OutputRecovery's schedule.
//
// An output that goes away once started (the sound server stopped, the
// device unplugged) is noticed at the next watch(): it is let go, the handler
// hears once that it was lost (Event::Lost), and the default output is
// opened again off the frame thread on OutputRecovery's schedule. When one
// opens, a new context is made on it and the handler hears that the output
// is back (Event::Restored). Where the library reports a change of the
// system's default output, the output moves to the new default the same way,
// without an event; what sounds at that moment ends there.
//
// Everything here runs on one thread, the sound manager's.
#pragma once

#include "engine/sound/AudioDevice.h"
#include "engine/sound/DefaultOutput.h"
#include "engine/sound/OutputRecovery.h"

#include <functional>
#include <memory>
#include <thread>

namespace engine {

class SoundOutput {
public:
    // What happens to the output that the player should hear of, once each.
    enum class Event {
        Unavailable, // none could be started
        Lost,        // it went away once started
        Restored,    // one of the two above is over: sounds play
    };
    using EventHandler = std::function<void(Event event)>;

    // What plays on the output.
    class Player {
    public:
        // The context is current and about to go: sources and buffers made
        // on it must go first.
        virtual void outputClosing() = 0;
        // A new context is current.
        virtual void outputStarted() = 0;

    protected:
        ~Player() = default;
    };

    // The default output is the system's; tests put in their own.
    explicit SoundOutput(std::shared_ptr<DefaultOutput> output = systemDefaultOutput());
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    // start() opens the default device and starts a context on it. Starting
    // on a device that is not open, or on which no context starts, leaves
    // the output unavailable: the handler hears it, and watch() tries to
    // open the default output until one opens. Starting again or stopping
    // ends what sounds. Either drops a deferred start.
    bool start();
    bool start(AudioDevice device);
    void stop();
    // A device opened ahead (its opening may still run): started by
    // startDeferred(), whichever of its callers comes first, or never if the
    // output is started or stopped otherwise before that.
    void deferStart(std::function<AudioDevice()> openedAhead);
    void startDeferred();

    bool isStarted() const { return m_context != nullptr; }
    // Lost, or unavailable from the start, and not back yet.
    bool isLost() const { return m_lost; }
    const AudioDevice& device() const { return m_device; }
    const OutputRecovery& recovery() const { return m_recovery; }

    // While nobody can see the game: the output stops mixing, each sound kept
    // where it is, and when resumed goes on from there. Nothing calls watch()
    // while paused, so no other output is opened meanwhile.
    void setPaused(bool paused);
    bool isPaused() const { return m_paused; }

    // Without a handler a line goes to stderr. Called from start() and watch().
    void setEventHandler(EventHandler handler) { m_eventHandler = std::move(handler); }
    // One player at a time; null when it goes. It must not start or stop
    // the output from its calls.
    void setPlayer(Player* player) { m_player = player; }

    // Makes the output's context current, where there is one.
    void makeCurrent() const;
    // Called at the sound manager's updates with the time since the last:
    // notices an output lost or changed, and takes one that recovery opened.
    // While the output is there this asks the library two cheap questions
    // and allocates nothing.
    void watch(double elapsed);

private:
    bool startedWithoutOutput();
    void install(AudioDevice device, AlContextPtr context);
    void release();
    void report(Event event) const;

    std::shared_ptr<DefaultOutput> m_default;
    OutputRecovery m_recovery;
    std::function<AudioDevice()> m_deferred; // empty unless a start waits
    bool m_lost = false;
    bool m_paused = false;
    AudioDevice m_device; // declared before the context: outlives it
    AlContextPtr m_context;
    std::thread m_closing; // closes the output that was left; joined before the next
    Player* m_player = nullptr;
    EventHandler m_eventHandler;
};

} // namespace engine
