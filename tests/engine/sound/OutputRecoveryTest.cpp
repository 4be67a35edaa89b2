// A lost sound output, through the real sound manager on an output the test
// controls: noticed at the next update, told once, silent while away, tried
// again on the back-off schedule off the frame thread, and used again, with
// new sources, once it opens. The devices are OpenAL Soft loopback devices,
// so a cue after the return is heard in the mix.
#include "engine/core/SceneObjects.h"
#include "engine/sound/SoundLibrary.h"
#include "engine/sound/SoundManager.h"
#include "engine/sound/SoundOutput.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <vector>

namespace {

using engine::AudioDevice;
using engine::DefaultOutput;
using engine::OutputRecovery;
using engine::Pivot;
using engine::SampleData;
using engine::SoundLibrary;
using engine::SoundManager;
using engine::SoundOutput;
using OutputChange = SoundOutput::Event;

// 1/8 s: an update each time (the manager updates at most every 0.1 s), and
// exact in binary, so the schedule's 2 s are reached exactly.
constexpr double kStep = 0.125;
constexpr auto kGenerous = std::chrono::seconds(10);

// The system's default output as the test decides: whether the manager's
// device still reaches it, whether an open finds it, whether an open hangs
// until the test lets it go, and whether the default just changed.
class TestOutput : public DefaultOutput {
public:
    AudioDevice open() override {
        std::unique_lock lock(m_mutex);
        ++m_opens;
        m_released.wait(lock, [this] { return !m_holding; });
        return m_present ? AudioDevice::openLoopback() : AudioDevice();
    }
    bool isConnected(const AudioDevice& /*device*/) override { return m_connected; }
    bool takeDefaultChanged(const AudioDevice& /*device*/) override {
        return std::exchange(m_defaultChanged, false);
    }

    // The output goes away: the manager's device no longer reaches it and
    // opening finds nothing.
    void unplug() {
        m_connected = false;
        setPresent(false);
    }
    // It is back: opening finds it, and a device opened from now on reaches it.
    void plugIn() {
        setPresent(true);
        m_connected = true;
    }
    void changeDefault() { m_defaultChanged = true; }
    void setPresent(bool present) {
        std::lock_guard lock(m_mutex);
        m_present = present;
    }
    // Opens from now on wait until release().
    void hold() {
        std::lock_guard lock(m_mutex);
        m_holding = true;
    }
    void release() {
        {
            std::lock_guard lock(m_mutex);
            m_holding = false;
        }
        m_released.notify_all();
    }
    int opens() {
        std::lock_guard lock(m_mutex);
        return m_opens;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_present = true;
    bool m_holding = false;
    int m_opens = 0;
    bool m_connected = true;       // read on the manager's thread only
    bool m_defaultChanged = false; // likewise
};

SampleData tone(std::string name, std::size_t frames) {
    return {std::move(name), AudioDevice::kOutputFrequency, 1,
            std::vector<std::int16_t>(frames, 8000)};
}

class LostOutput : public ::testing::Test {
protected:
    void SetUp() override {
        library.add(tone("cue", 2000));
        library.add(tone("long", 5 * AudioDevice::kOutputFrequency));
        manager.setListener(&listener);
        manager.setWarningHandler([this](const std::string& text) { warnings.push_back(text); });
        soundOutput.setEventHandler([this](OutputChange change) { notices.push_back(change); });
        ASSERT_TRUE(soundOutput.start());
    }

    void TearDown() override { output->release(); }

    // One update a step, then, if it started a try, waits for the try to end
    // so that the next update sees how it went.
    void step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            manager.update(kStep);
            seconds += kStep;
            ASSERT_TRUE(soundOutput.recovery().awaitTry(kGenerous));
        }
    }

    // Runs work on a thread of its own while an open hangs; whether it
    // returned within kGenerous. If not, the open is let go, so that the work
    // can end and the test fails rather than hangs.
    bool returnsWhileTheOpenHangs(const std::function<void()>& work) {
        std::future<void> done = std::async(std::launch::async, work);
        const bool returned = done.wait_for(kGenerous) == std::future_status::ready;
        if (!returned) {
            output->release();
        }
        done.get();
        return returned;
    }

    // The peak of the next frames of the manager's current (loopback) mix.
    float peakOfMix(std::size_t frames = 4000) const {
        std::vector<float> stereo(2 * frames);
        soundOutput.device().render(stereo);
        return std::ranges::max(stereo, {}, [](float s) { return std::abs(s); });
    }

    std::shared_ptr<TestOutput> output = std::make_shared<TestOutput>();
    Pivot scene;
    Pivot& listener = scene.addNew<Pivot>("listener");
    Pivot& title = scene.addNew<Pivot>("title");
    SoundLibrary library;
    std::vector<std::string> warnings;
    std::vector<OutputChange> notices;
    SoundOutput soundOutput{output};
    SoundManager manager{soundOutput};
    double seconds = 0.0;
};

TEST_F(LostOutput, IsToldOnceAndCuesPlayNothingAndSayNothingWhileItIsAway) {
    manager.playOnce(title, library, "long");
    ASSERT_EQ(manager.liveSources(), 1u);

    output->unplug();
    step();
    EXPECT_TRUE(soundOutput.isLost());
    EXPECT_FALSE(soundOutput.isStarted());
    EXPECT_EQ(notices, std::vector{OutputChange::Lost});
    EXPECT_EQ(manager.liveSources(), 0u) << "what played is freed";
    EXPECT_EQ(manager.liveBuffers(), 0u);
    EXPECT_TRUE(title.behaviours().empty()) << "and its emitter let go";

    for (int i = 0; i < 10; ++i) {
        manager.playOnce(title, library, "cue");
        step(8); // a second of frames between cues
    }
    EXPECT_TRUE(warnings.empty()) << "no box for each cue, as there is for an output never started";
    EXPECT_EQ(notices, std::vector{OutputChange::Lost}) << "told once only";
    EXPECT_EQ(manager.liveSources(), 0u);
    EXPECT_EQ(manager.liveEmitters(), 0u);
}

TEST_F(LostOutput, IsTriedAgainEvery2SecondsAtFirstAndLessOftenLater) {
    output->unplug();
    std::vector<double> tries; // seconds after the loss was noticed
    step();
    const double lostAt = seconds;
    tries.push_back(0.0);
    while (seconds - lostAt < 120.0) {
        const int before = soundOutput.recovery().attempts();
        step();
        if (soundOutput.recovery().attempts() > before) {
            tries.push_back(seconds - lostAt);
        }
    }
    const std::vector<double> expected{0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 24, 32, 48, 78, 108};
    EXPECT_EQ(tries, expected);
    EXPECT_EQ(output->opens(), 1 + static_cast<int>(expected.size())) << "the start, then each try";
    EXPECT_EQ(notices, std::vector{OutputChange::Lost});
}

TEST_F(LostOutput, ThatReturnsIsOpenedAgainToldOnceAndTheNextCueIsHeard) {
    output->unplug();
    step(40); // 5 s: three tries failed
    ASSERT_EQ(soundOutput.recovery().attempts(), 3);

    output->plugIn();
    step(9); // the fourth try, 6 s after the loss
    step();  // and the update that takes its device
    EXPECT_TRUE(soundOutput.isStarted());
    EXPECT_FALSE(soundOutput.isLost());
    EXPECT_EQ(notices, (std::vector{OutputChange::Lost, OutputChange::Restored}));

    manager.playOnce(title, library, "cue");
    EXPECT_EQ(manager.liveSources(), 1u) << "a new source on the new context";
    EXPECT_GT(peakOfMix(), 0.05f) << "and it is heard";
    step(2);
    EXPECT_EQ(manager.liveEmitters(), 0u) << "and freed when done, as before";
    EXPECT_TRUE(warnings.empty());

    // Lost again, back again: told again, once each.
    output->unplug();
    step();
    output->plugIn();
    step(17);
    EXPECT_TRUE(soundOutput.isStarted());
    EXPECT_EQ(notices, (std::vector{OutputChange::Lost, OutputChange::Restored, OutputChange::Lost,
                                    OutputChange::Restored}));
}

TEST_F(LostOutput, AnOpenThatHangsHoldsUpNoUpdateAndIsNeverOverlapped) {
    output->hold();
    output->unplug();
    // 60 s of updates while the first try hangs: they all return, and no
    // second try starts.
    ASSERT_TRUE(returnsWhileTheOpenHangs([&] {
        for (int i = 0; i < 480; ++i) {
            manager.update(kStep);
            if (i % 8 == 0) {
                manager.playOnce(title, library, "cue");
            }
        }
    })) << "an update waited for the hanging open";
    EXPECT_EQ(soundOutput.recovery().attempts(), 1);
    EXPECT_TRUE(soundOutput.isLost());
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(manager.liveEmitters(), 0u) << "the silent cues were let go";

    // The hanging try ends with the output found; the next update uses it.
    output->plugIn();
    output->release();
    ASSERT_TRUE(soundOutput.recovery().awaitTry(kGenerous));
    step();
    EXPECT_TRUE(soundOutput.isStarted());
    EXPECT_EQ(notices, (std::vector{OutputChange::Lost, OutputChange::Restored}));
}

TEST_F(LostOutput, OutputGoneWhileAnOpenHangsDoesNotWaitForIt) {
    auto doomed = std::make_unique<SoundOutput>(output);
    ASSERT_TRUE(doomed->start());
    output->hold();
    output->unplug();
    doomed->watch(kStep);
    ASSERT_EQ(doomed->recovery().attempts(), 1);
    EXPECT_TRUE(returnsWhileTheOpenHangs([&] { doomed.reset(); }))
        << "the output's end waited for the hanging open";
    output->release();
}

TEST_F(LostOutput, ChangedDefaultIsFollowedQuietlyWithANewContext) {
    const ALCdevice* before = soundOutput.device().handle();
    output->changeDefault();
    step(2);
    EXPECT_TRUE(soundOutput.isStarted());
    EXPECT_NE(soundOutput.device().handle(), before) << "moved to a newly opened output";
    EXPECT_TRUE(notices.empty()) << "nothing was lost: nothing to tell";
    manager.playOnce(title, library, "cue");
    EXPECT_GT(peakOfMix(), 0.05f);

    // A new default that cannot be opened leaves the sound where it is,
    // without trying again.
    before = soundOutput.device().handle();
    output->setPresent(false);
    output->changeDefault();
    step(40);
    EXPECT_EQ(soundOutput.device().handle(), before);
    EXPECT_EQ(soundOutput.recovery().attempts(), 1);
    EXPECT_FALSE(soundOutput.recovery().isTrying());
    EXPECT_TRUE(notices.empty());
}

TEST(OutputRecoverySchedule, WaitsDoubleAfterTenQuickTriesUpTo30Seconds) {
    const double expected[] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 8, 16, 30, 30, 30};
    for (int attempt = 1; attempt <= 16; ++attempt) {
        EXPECT_EQ(OutputRecovery::delayAfterTry(attempt), expected[attempt - 1]) << attempt;
    }
    EXPECT_EQ(OutputRecovery::delayAfterTry(1000), 30.0);
}

// No output when the output is started: as if lost at once, told so,
// silent, and opened by itself once one appears.
TEST(OutputNeverStarted, IsToldOnceCuesSaySomethingNoMoreAndItOpensWhenOneAppears) {
    auto output = std::make_shared<TestOutput>();
    output->setPresent(false);
    SoundOutput soundOutput(output);
    SoundManager manager(soundOutput);
    std::vector<std::string> warnings;
    std::vector<OutputChange> notices;
    manager.setWarningHandler([&warnings](const std::string& text) { warnings.push_back(text); });
    soundOutput.setEventHandler([&notices](OutputChange change) { notices.push_back(change); });
    EXPECT_FALSE(soundOutput.start());
    EXPECT_TRUE(soundOutput.isLost());
    EXPECT_EQ(notices, std::vector{OutputChange::Unavailable});

    Pivot title;
    SoundLibrary library;
    library.add(tone("cue", 2000));
    const auto step = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            manager.update(kStep);
            ASSERT_TRUE(soundOutput.recovery().awaitTry(kGenerous));
        }
    };
    for (int i = 0; i < 3; ++i) {
        manager.playOnce(title, library, "cue");
        step(8);
    }
    EXPECT_TRUE(warnings.empty()) << "no box for a cue";
    EXPECT_EQ(manager.liveEmitters(), 0u);
    EXPECT_EQ(notices, std::vector{OutputChange::Unavailable}) << "told once only";
    EXPECT_GE(output->opens(), 3) << "tried again while it is missing";

    output->setPresent(true);
    step(17); // past the next try, 2 s on, and the update that takes its device
    ASSERT_TRUE(soundOutput.isStarted());
    EXPECT_FALSE(soundOutput.isLost());
    EXPECT_EQ(notices, (std::vector{OutputChange::Unavailable, OutputChange::Restored}));
    manager.playOnce(title, library, "cue");
    std::vector<float> stereo(2 * 1000);
    soundOutput.device().render(stereo);
    EXPECT_GT(std::ranges::max(stereo, {}, [](float s) { return std::abs(s); }), 0.05f)
        << "the next cue is heard";
}

} // namespace
