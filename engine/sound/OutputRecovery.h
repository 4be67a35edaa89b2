// Brings a sound output back: opens the default output again and starts a
// context on it (the two slow steps: the sound server is asked, and the
// output's stream started) on a worker thread, so that no frame waits for
// them, and hands the result to the thread that polls; on a back-off
// schedule while the tries fail.
//
// The schedule: the first try at once, then one every 2 s for the first ten
// tries (about 20 s, long enough for a sound server's restart), then less
// and less often, doubling up to one every 30 s, for as long as it takes.
// The waits count from the start of each try; a try that takes longer than
// its wait is followed by the next as soon as it ends, never overlapped.
//
// Time is what the caller says has passed (the frame clock's, in the game), so
// tests drive the schedule exactly.
#pragma once

#include "engine/sound/AudioDevice.h"
#include "engine/sound/DefaultOutput.h"

#include <chrono>
#include <future>
#include <memory>

namespace engine {

class OutputRecovery {
public:
    // What a try opened; both or neither.
    struct Output {
        AudioDevice device; // declared before the context: outlives it
        AlContextPtr context;
        bool isOpen() const { return context != nullptr; }
    };

    enum class Mode {
        UntilOpen, // the output is lost: try again and again
        Once,      // the default output changed: one try, nothing lost if it fails
    };

    explicit OutputRecovery(std::shared_ptr<DefaultOutput> output);
    // Never waits for a try that still runs: its device is closed on its
    // own thread when it ends.
    ~OutputRecovery();
    OutputRecovery(const OutputRecovery&) = delete;
    OutputRecovery& operator=(const OutputRecovery&) = delete;

    // Starts trying, the first try at the next poll. While tries already
    // go on they go on as they were, only turned into UntilOpen if asked.
    void start(Mode mode);
    // Gives up; a try that runs is abandoned.
    void stop();
    bool isTrying() const { return m_trying; }

    // Called with the time since the last poll. Returns the output once a
    // try has opened one (the tries then stop), else one that is not open.
    // Never blocks.
    Output poll(double elapsed);

    // Seconds from the start of the given try (1 for the first) to the next.
    static double delayAfterTry(int attempt);

    // Tries started since start(); for tests.
    int attempts() const { return m_attempts; }
    // Waits at most limit for a running try to end; true when none runs
    // any more. For tests, which end a try at a moment of their choosing.
    bool awaitTry(std::chrono::milliseconds limit) const;

private:
    void startTry();

    std::shared_ptr<DefaultOutput> m_output;
    std::future<Output> m_running; // valid while a try runs
    Mode m_mode = Mode::UntilOpen;
    bool m_trying = false;
    bool m_startNow = false;
    int m_attempts = 0;
    double m_sinceTry = 0.0; // since the start of the latest try
};

} // namespace engine
