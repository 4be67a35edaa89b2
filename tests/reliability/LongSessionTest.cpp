// A long session of sound: 10,000 cues through the game's own path (the
// window's HUD, its sound manager, the title's emitters), each
// played to its end and freed, while the live sources, sample copies and
// emitters stay bounded and the resident memory stays flat.
//
// The window's manager starts on ALSOFT_DRIVERS=null like in every window
// test, but that device mixes in real time, and 10,000 cues heard in full
// would take many minutes. So the manager is moved onto OpenAL Soft's
// loopback device, where sound time passes as fast as the test mixes it:
// every cue really plays from start to end.
#include "engine/core/SceneObjects.h"
#include "engine/sound/AudioDevice.h"
#include "scene/GameMedia.h"
#include "scene/GameScene.h"
#include "tests/support/WindowDriver.h"
#include "ui/Hud.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <string>
#include <vector>

namespace reliability {
namespace {

using testsupport::WindowDriver;

constexpr int kCues = 10'000;
constexpr int kWarmUpCues = 1'000;
constexpr double kSecondsBetweenCues = 0.05;
constexpr double kSilenceAfter = 3.0; // longer than the longest sample
constexpr long kAllowedGrowthKb = 2 * 1024;

// The resident set of this process in kB, from /proc/self/status.
long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS:")) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

struct LiveCounts {
    std::size_t sources = 0;
    std::size_t buffers = 0;
    std::size_t emitters = 0;
};

TEST(LongSession, TenThousandCuesStayBoundedAndLeaveMemoryFlat) {
    WindowDriver driver(1000, 1);
    app::MainWindow& mainWindow = driver.mainWindow();
    engine::SoundManager& manager = mainWindow.scene().soundManager;
    engine::SoundOutput& output = mainWindow.scene().soundOutput;
    ASSERT_TRUE(output.isStarted()) << "the sound output did not start: run with "
                                       "ALSOFT_DRIVERS=null";
    ASSERT_TRUE(output.start(engine::AudioDevice::openLoopback()));

    const auto framesBetweenCues =
        static_cast<std::size_t>(engine::AudioDevice::kOutputFrequency * kSecondsBetweenCues);
    std::vector<float> mix(engine::AudioDevice::kLoopbackChannels * framesBetweenCues);
    const auto passTime = [&](double seconds) {
        for (double t = 0; t < seconds; t += kSecondsBetweenCues) {
            output.device().render(mix);
            manager.update(kSecondsBetweenCues);
        }
    };

    LiveCounts most;
    long residentAfterWarmUp = 0;
    float loudest = 0.0f;
    for (int cue = 0; cue < kCues; ++cue) {
        const std::size_t copiesBefore = manager.liveBuffers();
        mainWindow.hud().playSoundCue(scene::kSampleNames[cue % scene::kSampleNames.size()]);
        ASSERT_EQ(manager.liveBuffers(), copiesBefore + 1) << "cue " << cue << " did not play";

        output.device().render(mix);
        manager.update(kSecondsBetweenCues);
        loudest = std::max(loudest, std::ranges::max(mix, {}, [](float s) { return std::abs(s); }));
        most.sources = std::max(most.sources, manager.liveSources());
        most.buffers = std::max(most.buffers, manager.liveBuffers());
        most.emitters = std::max(most.emitters, manager.liveEmitters());
        if (cue + 1 == kWarmUpCues) {
            residentAfterWarmUp = residentKb();
        }
    }
    const long residentAtEnd = residentKb();
    passTime(kSilenceAfter);

    std::cout << "Long session: " << kCues << " cues, at most " << most.sources << " sources, "
              << most.buffers << " sample copies, " << most.emitters
              << " emitters at once; resident " << residentAfterWarmUp << " kB after "
              << kWarmUpCues << " cues, " << residentAtEnd << " kB after " << kCues << std::endl;

    EXPECT_GT(loudest, 0.01f) << "the cues were not heard";
    // One cue in every 0.05 s, the longest sample 2.4 s: some fifty at once.
    constexpr std::size_t kBound = 64;
    EXPECT_LE(most.sources, kBound);
    EXPECT_LE(most.buffers, kBound);
    EXPECT_LE(most.emitters, kBound);
    EXPECT_EQ(manager.liveSources(), 0u);
    EXPECT_EQ(manager.liveBuffers(), 0u);
    EXPECT_EQ(manager.liveEmitters(), 0u);
    EXPECT_TRUE(mainWindow.scene().title->behaviours().empty())
        << "spent emitters stay on the title";
    EXPECT_TRUE(driver.warnings().isEmpty()) << driver.warnings().join('\n').toStdString();
#if defined(__SANITIZE_ADDRESS__)
    std::cout << "(the sanitizers hold freed memory back, so resident memory is not compared)\n";
#else
    EXPECT_LT(residentAtEnd - residentAfterWarmUp, kAllowedGrowthKb);
#endif
}

} // namespace
} // namespace reliability
