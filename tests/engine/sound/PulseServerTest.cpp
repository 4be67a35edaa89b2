// The sound manager on a real sound server: a private PulseAudio with a null
// sink (with_pulseaudio.sh), played through OpenAL Soft's PulseAudio backend
// and recorded from the sink's monitor with parec. The game's side is
// stood in for by a frame loop at 60 frames a second that updates the
// manager as the frame clock does, and asks for cues as the game does.
//
// The server is killed as a crash would, and started again; a sink is
// removed while another is there. Each time the frames go on, cues are
// silent and said nothing of, and sound comes back by itself.
#include "engine/core/SceneObjects.h"
#include "engine/sound/SoundLibrary.h"
#include "engine/sound/SoundManager.h"
#include "engine/sound/SoundOutput.h"
#include "tests/support/PulseRecording.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <numbers>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using engine::AudioDevice;
using engine::Pivot;
using engine::SampleData;
using engine::SoundLibrary;
using engine::SoundManager;
using engine::SoundOutput;
using testsupport::Recording;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kFrame = std::chrono::microseconds(16667);
// Far above anything the server or the schedule should take: a bound that
// catches "never", not a timing goal.
constexpr auto kGenerous = 30s;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A 440 Hz tone at half of full scale, 0.3 s unless told.
SampleData beep(const char* name = "beep", int tenthsOfASecond = 3) {
    constexpr int kRate = AudioDevice::kOutputFrequency;
    std::vector<std::int16_t> pcm(static_cast<std::size_t>(kRate * tenthsOfASecond / 10));
    for (std::size_t i = 0; i < pcm.size(); ++i) {
        pcm[i] = static_cast<std::int16_t>(
            16000.0 * std::sin(2.0 * std::numbers::pi * 440.0 * static_cast<double>(i) / kRate));
    }
    return {name, kRate, 1, std::move(pcm)};
}

int shell(const std::string& command) {
    return std::system(command.c_str());
}

std::string control(const char* what) {
    const char* command = std::getenv("QUORVELS_PULSE_CONTROL");
    return command ? std::string(command) + " " + what : std::string();
}

// The game's side: frames at 60 a second, each updating the manager.
class PulseServer : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("QUORVELS_PULSE_CONTROL") == nullptr) {
            GTEST_SKIP() << "runs under with_pulseaudio.sh, which starts the server";
        }
        library.add(beep());
        library.add(beep("tone", 40));
        manager.setListener(&listener);
        title.setPosition({0.0f, 0.0f, -2.0f});
        manager.setWarningHandler([this](const std::string& text) { warnings.push_back(text); });
        output.setEventHandler([this](SoundOutput::Event event) { notices.push_back(event); });
        ASSERT_TRUE(output.start()) << "no output on the private server";
    }

    // One frame: waits for its time as a display's refresh would, then
    // updates the manager with the time since the last frame.
    void frame() {
        std::this_thread::sleep_until(m_lastFrame + kFrame);
        const Clock::time_point now = Clock::now();
        const double elapsed = std::chrono::duration<double>(now - m_lastFrame).count();
        m_lastFrame = now;
        const Clock::time_point before = Clock::now();
        manager.update(std::min(elapsed, 0.25));
        longestUpdate = std::max(longestUpdate, secondsSince(before));
        ++frames;
    }
    // Frames until done() holds, or kGenerous has passed; whether it held.
    bool framesUntil(const std::function<bool()>& done) {
        const Clock::time_point start = Clock::now();
        while (!done()) {
            if (Clock::now() - start > kGenerous) {
                return false;
            }
            frame();
        }
        return true;
    }
    void framesFor(double seconds) {
        const Clock::time_point start = Clock::now();
        framesUntil([&] { return secondsSince(start) >= seconds; });
    }

    // Records the sink while one cue plays; the loudest sample heard.
    int cueHeardOn(const std::string& sink) {
        Recording recording(sink);
        EXPECT_TRUE(recording.isRunning()) << "parec did not start";
        EXPECT_TRUE(framesUntil([&] { return recording.bytes() > 0; })) << "nothing recorded";
        const std::uintmax_t atCue = recording.bytes();
        manager.playOnce(title, library, "beep");
        // A second of sound recorded: the cue and the server's latency.
        EXPECT_TRUE(framesUntil([&] { return recording.hasRecorded(1.0, atCue); }));
        return recording.stopAndPeak();
    }

    Pivot scene;
    Pivot& listener = scene.addNew<Pivot>("listener");
    Pivot& title = scene.addNew<Pivot>("title");
    SoundLibrary library;
    SoundOutput output;
    SoundManager manager{output};
    std::vector<std::string> warnings;
    std::vector<SoundOutput::Event> notices;
    double longestUpdate = 0.0;
    long frames = 0;

private:
    Clock::time_point m_lastFrame = Clock::now();
};

constexpr int kHeard = 2000; // of 32767; the tone peaks near 16000

TEST_F(PulseServer, KilledServerIsSurvivedAndSoundComesBackWhenItReturns) {
    const int first = cueHeardOn("game_sink");
    EXPECT_GT(first, kHeard) << "a cue is heard";

    ASSERT_EQ(shell(control("stop")), 0);
    const Clock::time_point killed = Clock::now();
    ASSERT_TRUE(framesUntil([&] { return output.isLost(); }));
    std::cout << "loss noticed " << secondsSince(killed) << " s after the kill\n";

    // Server gone: the frames go on, cues play nothing and say nothing. Two
    // seconds' worth of frames, each update returning as if the server were
    // there (a blocked one would take the server's time-outs, seconds).
    const double longestBefore = std::exchange(longestUpdate, 0.0);
    for (int i = 0; i < 4; ++i) {
        manager.playOnce(title, library, "beep");
        for (int f = 0; f < 30; ++f) {
            frame();
        }
    }
    EXPECT_LT(longestUpdate, 1.0) << "an update waited for the server that is gone";
    longestUpdate = std::max(longestUpdate, longestBefore);
    EXPECT_EQ(manager.liveSources(), 0u);
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(notices, std::vector{SoundOutput::Event::Lost});

    // The server comes back while the frames go on.
    std::atomic<bool> started = false;
    std::atomic<int> startCode = -1;
    std::thread starter([&] {
        startCode = shell(control("start"));
        started = true;
    });
    const bool startedInTime = framesUntil([&] { return started.load(); });
    starter.join();
    ASSERT_TRUE(startedInTime);
    ASSERT_EQ(startCode, 0);
    const Clock::time_point back = Clock::now();
    ASSERT_TRUE(framesUntil([&] { return output.isStarted(); })) << "sound never came back";
    const double recovered = secondsSince(back);
    std::cout << "output open again " << recovered << " s after the server answered\n";

    const int again = cueHeardOn("game_sink");
    EXPECT_GT(again, kHeard) << "a cue is heard again, without a restart";
    EXPECT_EQ(notices, (std::vector{SoundOutput::Event::Lost, SoundOutput::Event::Restored}));
    EXPECT_TRUE(warnings.empty());
    std::cout << frames << " frames; the longest update took " << longestUpdate * 1000.0 << " ms\n";
}

// Paused while nobody looks, the output is silent and takes no update; resumed,
// the sound that was playing goes on from where it was.
TEST_F(PulseServer, PausedOutputIsSilentAndGoesOnWhereItWas) {
    Recording before("game_sink");
    ASSERT_TRUE(framesUntil([&] { return before.bytes() > 0; })) << "nothing recorded";
    const std::uintmax_t atTone = before.bytes();
    manager.playOnce(title, library, "tone");
    ASSERT_TRUE(framesUntil([&] { return before.hasRecorded(0.5, atTone); }));
    EXPECT_GT(before.stopAndPeak(), kHeard) << "the tone is heard";

    // Paused, the output takes no update. What the server had buffered plays
    // out in the first 0.3 s of the recording; the second after it is the
    // pause's own.
    output.setPaused(true);
    constexpr double kDrain = 0.3;
    Recording paused("game_sink");
    const Clock::time_point start = Clock::now();
    while (!paused.hasRecorded(kDrain + 1.0) && Clock::now() - start < kGenerous) {
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_TRUE(paused.hasRecorded(kDrain + 1.0)) << "nothing recorded while paused";
    const int peakPaused = paused.stopAndPeak(Recording::bytesFor(kDrain));
    EXPECT_LT(peakPaused, kHeard) << "silent while paused";

    output.setPaused(false);
    EXPECT_EQ(manager.liveSources(), 1u) << "the tone was kept";
    Recording after("game_sink");
    ASSERT_TRUE(framesUntil([&] { return after.bytes() > 0; })) << "nothing recorded";
    const std::uintmax_t atResume = after.bytes();
    // The 4 s tone had 3.5 s left: it sounds on through a second recorded.
    ASSERT_TRUE(framesUntil([&] { return after.hasRecorded(1.0, atResume); }));
    EXPECT_GT(after.stopAndPeak(), kHeard) << "the tone goes on once resumed";
    EXPECT_TRUE(warnings.empty());
    EXPECT_TRUE(notices.empty());
}

TEST_F(PulseServer, RemovedSinkIsLeftForTheDefaultThatRemains) {
    framesFor(0.5); // playing a while, as a player does before plugging in headphones
    ASSERT_EQ(shell("pactl load-module module-null-sink sink_name=other_sink >/dev/null"), 0);
    ASSERT_EQ(shell("pactl set-default-sink other_sink"), 0);
    // Where a cue sounds after the default changed depends on the library:
    // OpenAL Soft 1.19 keeps its stream where it is unless the player allows
    // moves; later versions follow the default. Either is shown, not pinned.
    const int onGame = cueHeardOn("game_sink");
    const int onOther = cueHeardOn("other_sink");
    std::cout << "after the default changed, a cue peaks at " << onGame << " on game_sink and "
              << onOther << " on other_sink; the manager tried " << output.recovery().attempts()
              << " time(s) to follow it\n";

    ASSERT_EQ(shell("pactl unload-module $(pactl list short modules | "
                    "awk '/sink_name=game_sink/ {print $1; exit}')"),
              0);
    const Clock::time_point removed = Clock::now();
    int peak = 0;
    const bool heard = framesUntil([&] {
        peak = cueHeardOn("other_sink");
        return peak > kHeard;
    });
    EXPECT_TRUE(heard) << "no cue heard on the sink that remains";
    std::cout << "a cue heard on other_sink " << secondsSince(removed)
              << " s after game_sink was removed (peak " << peak << ")\n";
    EXPECT_TRUE(warnings.empty());
    if (!notices.empty()) { // the stream had stayed on the removed sink
        EXPECT_EQ(notices, (std::vector{SoundOutput::Event::Lost, SoundOutput::Event::Restored}));
    }
}

} // namespace
