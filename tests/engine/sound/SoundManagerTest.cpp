// The sound manager heard through OpenAL Soft's loopback device: what the
// mix holds after cues, where they sound from, and what is freed when.
#include "engine/sound/SoundManager.h"

#include "engine/core/SceneObjects.h"
#include "engine/sound/SoundCues.h"
#include "engine/sound/SoundEmitter.h"
#include "engine/sound/SoundLibrary.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::AudioDevice;
using engine::Pivot;
using engine::SampleData;
using engine::SoundCues;
using engine::SoundEmitter;
using engine::SoundLibrary;
using engine::SoundManager;
using engine::SoundOutput;

constexpr int kRate = AudioDevice::kOutputFrequency;
constexpr float kSilence = 1e-4f;
// How far a sound's start or end may stray in the mix: the few milliseconds
// by which OpenAL Soft's resampler, or its fade when a sound is stopped, may
// smear an edge. Anything further is a cue started late, cut short or played
// on.
constexpr std::size_t kEdgeFrames = kRate * 3 / 1000; // 3 ms

// A 1 kHz tone, a steady sound that is easy to follow in the mix. 882 frames
// at kRate hold exactly 20 of its periods.
SampleData tone(std::string name, std::size_t frames, int sampleRate = kRate) {
    constexpr double kHertz = 1000.0;
    std::vector<std::int16_t> pcm(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const double phase = 2.0 * std::numbers::pi * kHertz * static_cast<double>(i) / sampleRate;
        pcm[i] = static_cast<std::int16_t>(std::lround(8000.0 * std::sin(phase)));
    }
    return {std::move(name), sampleRate, 1, std::move(pcm)};
}

struct Stereo {
    std::vector<float> samples; // left, right, left, right...

    std::size_t frames() const { return samples.size() / 2; }
    float left(std::size_t frame) const { return samples[2 * frame]; }
    float right(std::size_t frame) const { return samples[2 * frame + 1]; }
    bool isSilent() const {
        return std::ranges::all_of(samples, [](float s) { return std::abs(s) < kSilence; });
    }
    // How much the louder channel moved since the frame before (the mix
    // being silent before its first frame): what is heard of a tone, and
    // nothing of a level that stays put. After a sound's last frame, OpenAL
    // Soft 1.24 holds that frame's level to the end of its mixing block (up to
    // 23 ms) and then fades it out, which no one hears.
    float change(std::size_t frame) const {
        if (frame == 0) {
            return std::max(std::abs(left(0)), std::abs(right(0)));
        }
        return std::max(std::abs(left(frame) - left(frame - 1)),
                        std::abs(right(frame) - right(frame - 1)));
    }
    // First and one-past-last frames where the mix moves by at least half its
    // mean change over the frames that move at all: a tone's edges, to a frame
    // or two. A click where a sound is cut off, or the slow fade of a held
    // level, leaves that mean as it was. nullopt when nothing sounds.
    std::optional<std::pair<std::size_t, std::size_t>> sounding() const {
        double sum = 0.0;
        std::size_t moving = 0;
        for (std::size_t f = 0; f < frames(); ++f) {
            if (change(f) >= kSilence) {
                sum += change(f);
                ++moving;
            }
        }
        if (moving == 0) {
            return std::nullopt;
        }
        const auto threshold = static_cast<float>(sum / static_cast<double>(moving) / 2.0);
        std::optional<std::pair<std::size_t, std::size_t>> span;
        for (std::size_t f = 0; f < frames(); ++f) {
            if (change(f) >= threshold) {
                span = {span ? span->first : f, f + 1};
            }
        }
        return span;
    }
    // Whether the mix sounds from frame `start` to frame `end` (one past its
    // last), each edge within kEdgeFrames, and nothing sounds before or after.
    ::testing::AssertionResult soundsFromTo(std::size_t start, std::size_t end) const {
        const auto span = sounding();
        if (!span) {
            return ::testing::AssertionFailure() << "nothing sounds";
        }
        const auto off = [](std::size_t a, std::size_t b) { return a > b ? a - b : b - a; };
        if (off(span->first, start) > kEdgeFrames || off(span->second, end) > kEdgeFrames) {
            return ::testing::AssertionFailure()
                   << "sounds from frame " << span->first << " to " << span->second << ", expected "
                   << start << " to " << end << " within " << kEdgeFrames;
        }
        return ::testing::AssertionSuccess();
    }
    // Whether nothing sounds from frame `start` on.
    ::testing::AssertionResult silentFrom(std::size_t start) const {
        const auto span = sounding();
        if (span && span->second > start) {
            return ::testing::AssertionFailure() << "sounds until frame " << span->second;
        }
        return ::testing::AssertionSuccess();
    }
    // Mean absolute level of one channel over [from, to).
    float meanLeft(std::size_t from, std::size_t to) const { return mean(from, to, 0); }
    float meanRight(std::size_t from, std::size_t to) const { return mean(from, to, 1); }

private:
    float mean(std::size_t from, std::size_t to, std::size_t channel) const {
        double sum = 0.0;
        for (std::size_t f = from; f < to; ++f) {
            sum += std::abs(samples[2 * f + channel]);
        }
        return static_cast<float>(sum / static_cast<double>(to - from));
    }
};

// The game's layout: the listener pivot at (0, 0, 2) facing +Z with up +Y,
// the object cues sound from at (-4.4, 2.7, 3.1), both directly in the scene.
class LoopbackSound : public ::testing::Test {
protected:
    void SetUp() override {
        listener.setPosition({0.0f, 0.0f, 2.0f});
        title.setPosition({-4.4f, 2.7f, 3.1f});
        ASSERT_TRUE(output.start(AudioDevice::openLoopback()));
        manager.setListener(&listener);
        manager.setWarningHandler([this](const std::string& text) { warnings.push_back(text); });
    }

    Stereo render(std::size_t frames) const {
        Stereo out{std::vector<float>(frames * 2)};
        output.device().render(out.samples);
        return out;
    }

    SoundEmitter& handMadeEmitter(const std::string& name, int frequency = -1) {
        auto& emitter = static_cast<SoundEmitter&>(
            title.addBehaviour(std::make_unique<SoundEmitter>(title, manager)));
        emitter.source().soundLibrary = &library;
        emitter.source().soundName = name;
        emitter.source().frequency = frequency;
        return emitter;
    }

    Pivot scene;
    Pivot& listener = scene.addNew<Pivot>("listener");
    Pivot& title = scene.addNew<Pivot>("title");
    SoundLibrary library;
    std::vector<std::string> warnings;
    SoundOutput output;
    SoundManager manager{output};
};

TEST_F(LoopbackSound, OneCueIsOnePlaybackOfTheSampleStartingAtOnce) {
    library.add(tone("click", 3000));
    const SoundEmitter& emitter = manager.playOnce(title, library, "CLICK");
    EXPECT_TRUE(emitter.isPlaying());
    EXPECT_EQ(manager.liveSources(), 1u);

    // No update has run yet: the cue started when it was asked for.
    const Stereo out = render(5000);
    EXPECT_TRUE(out.soundsFromTo(0, 3000));
    // One steady playback: as loud over its last 20 periods as over its first.
    const float first = out.meanRight(kEdgeFrames, kEdgeFrames + 882);
    EXPECT_NEAR(out.meanRight(3000 - kEdgeFrames - 882, 3000 - kEdgeFrames), first, 0.01f * first);
}

TEST_F(LoopbackSound, PlaybackLengthFollowsTheSampleRateAndTheFrequency) {
    struct Case {
        int sampleRate;
        int frequency;
        std::size_t mixedFrames;
    };
    for (const Case c : {Case{kRate, -1, 2000}, Case{kRate / 2, -1, 4000},
                         Case{kRate, 2 * kRate, 1000}, Case{kRate / 2, kRate, 2000}}) {
        const std::string name =
            "tone" + std::to_string(c.sampleRate) + "_" + std::to_string(c.frequency);
        library.add(tone(name, 2000, c.sampleRate));
        handMadeEmitter(name, c.frequency).setPlaying(true);
        EXPECT_TRUE(render(6000).soundsFromTo(0, c.mixedFrames)) << name;
    }
}

TEST_F(LoopbackSound, CuesInConsecutiveUpdatesOverlapAndBothPlayInFull) {
    constexpr std::size_t kLength = 8820; // 0.2 s
    constexpr std::size_t kStep = 4851;   // 0.11 s, one update apart
    library.add(tone("spinStart", kLength));

    manager.playOnce(title, library, "spinStart");
    const Stereo first = render(kStep);
    manager.update(0.11);
    manager.playOnce(title, library, "spinStart");
    const Stereo rest = render(2 * kLength);
    EXPECT_EQ(manager.liveSources(), 2u);

    Stereo all{first.samples};
    all.samples.insert(all.samples.end(), rest.samples.begin(), rest.samples.end());
    EXPECT_TRUE(all.soundsFromTo(0, kStep + kLength));
    // One playback alone, then both, then the second alone, each level taken
    // clear of the edges. The second starts 110 periods after the first, in
    // phase with it, so where both sound the level doubles.
    const float single = all.meanRight(kEdgeFrames, kStep - kEdgeFrames);
    EXPECT_NEAR(all.meanRight(kStep + kEdgeFrames, kLength - kEdgeFrames), 2.0f * single,
                0.01f * single);
    EXPECT_NEAR(all.meanRight(kLength + kEdgeFrames, kStep + kLength - kEdgeFrames), single,
                0.01f * single);
}

TEST_F(LoopbackSound, TitleIsHeardOnTheRightAtStartAndOnTheLeftAfterAHalfTurn) {
    // Facing +Z with up +Y, the listener's right is at x up = -X, where the
    // title stands.
    library.add(tone("lineWon", 3 * kRate));
    manager.playOnce(title, library, "lineWon");
    const Stereo before = render(4096);
    EXPECT_GT(before.meanRight(0, 4096), 4.0f * before.meanLeft(0, 4096));

    listener.turn(180.0f);
    manager.update(0.2);
    const Stereo after = render(8192);
    // Skip the short glide OpenAL makes between the old and the new gains.
    EXPECT_GT(after.meanLeft(4096, 8192), 4.0f * after.meanRight(4096, 8192));
}

TEST_F(LoopbackSound, OriginsAreFollowedOnlyAtUpdatesAtMostTenTimesASecond) {
    library.add(tone("lineWon", 3 * kRate));
    manager.playOnce(title, library, "lineWon");
    render(1024);
    title.setPosition({4.4f, 2.7f, 3.1f}); // over to the listener's left

    manager.update(0.05);
    Stereo out = render(4096);
    EXPECT_GT(out.meanRight(2048, 4096), out.meanLeft(2048, 4096)) << "not refreshed yet";

    manager.update(0.06); // 0.11 s since the last update
    out = render(4096);
    EXPECT_GT(out.meanLeft(2048, 4096), out.meanRight(2048, 4096)) << "refreshed";
}

TEST_F(LoopbackSound, FinishedCueIsFreedWithItsEmitterAtTheUpdateAfterItsEnd) {
    library.add(tone("reelSpin", 1000));
    manager.playOnce(title, library, "reelSpin");
    EXPECT_EQ(title.behaviours().size(), 1u);
    EXPECT_EQ(manager.liveEmitters(), 1u);
    EXPECT_EQ(manager.liveBuffers(), 1u);

    manager.update(0.11); // still sounding: nothing is freed
    EXPECT_EQ(manager.liveSources(), 1u);
    render(2000);
    EXPECT_EQ(manager.liveSources(), 1u) << "freed only by an update";

    manager.update(0.11);
    EXPECT_EQ(manager.liveSources(), 0u);
    EXPECT_EQ(manager.liveBuffers(), 0u);
    EXPECT_EQ(manager.liveEmitters(), 0u);
    EXPECT_TRUE(title.behaviours().empty());
}

TEST_F(LoopbackSound, EmitterSetUpByHandStaysAndReadsStoppedAfterItsEnd) {
    library.add(tone("reelSpin", 1000));
    SoundEmitter& emitter = handMadeEmitter("reelSpin");
    emitter.setPlaying(true);
    render(2000);
    manager.update(0.11);
    EXPECT_EQ(manager.liveSources(), 0u);
    EXPECT_FALSE(emitter.isPlaying());
    ASSERT_EQ(title.behaviours().size(), 1u);

    emitter.setPlaying(true); // and it can play again
    EXPECT_TRUE(emitter.isPlaying());
    EXPECT_TRUE(render(2000).soundsFromTo(0, 1000));
}

TEST_F(LoopbackSound, StoppingOrDestroyingAPlayingEmitterSilencesAndFreesItsPlayback) {
    library.add(tone("long", 3 * kRate));
    SoundEmitter& stopped = handMadeEmitter("long");
    stopped.setPlaying(true);
    const SoundEmitter& cue = manager.playOnce(title, library, "long");
    EXPECT_TRUE(render(1000).soundsFromTo(0, 1000));

    stopped.setPlaying(false);
    EXPECT_FALSE(stopped.isPlaying());
    title.removeBehaviour(cue);
    EXPECT_EQ(manager.liveSources(), 0u);
    EXPECT_EQ(manager.liveEmitters(), 1u);
    EXPECT_TRUE(render(4096).silentFrom(kEdgeFrames));
    manager.update(0.11);
    EXPECT_EQ(title.behaviours().size(), 1u) << "only the hand-made emitter is left";
}

TEST_F(LoopbackSound, StoppingTheOutputFreesWhatPlaysAndLaterCuesWarn) {
    library.add(tone("long", 3 * kRate));
    manager.playOnce(title, library, "long");
    output.stop();
    EXPECT_FALSE(output.isStarted());
    EXPECT_EQ(manager.liveSources(), 0u);
    EXPECT_EQ(manager.liveBuffers(), 0u);

    manager.playOnce(title, library, "long");
    EXPECT_EQ(warnings.size(), 1u);
    manager.update(0.11);
    EXPECT_EQ(manager.liveEmitters(), 0u);
    EXPECT_TRUE(title.behaviours().empty());
}

TEST_F(LoopbackSound, UnknownNamePlaysNothingAndIsReleasedAtTheNextUpdate) {
    library.add(tone("spinStart", 1000));
    const SoundEmitter& emitter = manager.playOnce(title, library, "sound3");
    EXPECT_TRUE(emitter.isPlaying()) << "the manager holds the request until the next update";
    EXPECT_EQ(manager.liveSources(), 0u);
    EXPECT_TRUE(render(2000).isSilent());

    manager.update(0.11);
    EXPECT_EQ(manager.liveEmitters(), 0u);
    EXPECT_TRUE(title.behaviours().empty());
    EXPECT_TRUE(warnings.empty());
}

TEST_F(LoopbackSound, RequestsBeyondMaxChannelsOfOneSampleAreDropped) {
    manager.setMaxChannels(2);
    library.add(tone("spinStart", 1000));
    library.add(tone("lineWon", 1000));
    for (int i = 0; i < 3; ++i) {
        manager.playOnce(title, library, "spinStart");
    }
    manager.playOnce(title, library, "lineWon"); // another sample has channels of its own
    EXPECT_EQ(manager.liveSources(), 3u);
    EXPECT_TRUE(render(2000).soundsFromTo(0, 1000));

    manager.update(0.11);
    EXPECT_EQ(manager.liveEmitters(), 0u);
    manager.playOnce(title, library, "spinStart"); // the finished ones no longer count
    EXPECT_EQ(manager.liveSources(), 1u);
}

TEST_F(LoopbackSound, RefusedSampleDataRaisesTheOpenAlErrorCode) {
    struct Case {
        SampleData sample;
        const char* message;
    };
    const Case cases[] = {
        {{"norate", 0, 1, std::vector<std::int16_t>(100, 1)},
         "OpenAL Error 40963"}, // AL_INVALID_VALUE
        {{"threechannels", kRate, 3, std::vector<std::int16_t>(300, 1)},
         "OpenAL Error 40962"}, // AL_INVALID_ENUM
    };
    for (const Case& c : cases) {
        library.add(c.sample);
        try {
            manager.playOnce(title, library, c.sample.name);
            ADD_FAILURE() << c.sample.name << " was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.message) << c.sample.name;
        }
        EXPECT_EQ(manager.liveBuffers(), 0u) << c.sample.name;
        manager.update(0.11);
        EXPECT_EQ(manager.liveEmitters(), 0u) << c.sample.name << " left behind";
    }
}

TEST_F(LoopbackSound, TenThousandCuesLeaveNothingBehind) {
    library.add(tone("click", 64));
    std::size_t most = 0;
    for (int i = 0; i < 10000; ++i) {
        manager.playOnce(title, library, "click");
        render(128);
        manager.update(0.11);
        most = std::max({most, manager.liveSources(), manager.liveBuffers(), manager.liveEmitters(),
                         title.behaviours().size()});
    }
    EXPECT_LE(most, 1u);
    EXPECT_EQ(manager.liveEmitters(), 0u);
    EXPECT_TRUE(title.behaviours().empty());
}

// A manager that was never given an output: each cue asks for the message
// box, as the game's design has it for a cue played before the sound starts.
TEST(InactiveSoundManager, CueAsksForTheMessageBoxAndPlaysNothing) {
    SoundOutput output;
    SoundManager manager{output};
    std::vector<std::string> warnings;
    manager.setWarningHandler([&warnings](const std::string& text) { warnings.push_back(text); });

    SoundLibrary library;
    library.add(tone("spinStart", 1000));
    Pivot title;
    manager.playOnce(title, library, "spinStart");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "No Active Sound Manager.\nMake sure manager is created before emitter");
    EXPECT_EQ(manager.liveSources(), 0u);
    EXPECT_EQ(title.behaviours().size(), 1u) << "the emitter is added all the same";

    manager.update(0.11);
    EXPECT_TRUE(title.behaviours().empty());
}

// An output opened ahead starts at the first sound asked for, which plays
// at once; a muted cue asks nothing of it, and a stop drops the start.
TEST(DeferredOutput, StartsAtTheFirstCueThatPlaysAndOnlyOnce) {
    SoundOutput output;
    SoundManager manager{output};
    SoundLibrary library;
    library.add(tone("cue", 2000));
    Pivot title;
    SoundCues cues{manager, title, library};
    int opens = 0;
    const auto openedAhead = [&opens] {
        ++opens;
        return AudioDevice::openLoopback();
    };

    output.deferStart(openedAhead);
    cues.setMuted(true);
    cues.playCue("cue");
    EXPECT_EQ(opens, 0) << "a muted cue starts nothing";
    EXPECT_TRUE(title.behaviours().empty()) << "and plays nothing";

    cues.setMuted(false);
    cues.playCue("cue");
    ASSERT_EQ(opens, 1);
    ASSERT_TRUE(output.isStarted());
    EXPECT_EQ(manager.liveSources(), 1u) << "the cue that started it plays";
    Stereo out{std::vector<float>(2 * 3000)};
    output.device().render(out.samples);
    EXPECT_TRUE(out.soundsFromTo(0, 2000));

    output.startDeferred(); // the first frame, later
    EXPECT_EQ(opens, 1) << "started once only";

    output.deferStart(openedAhead);
    output.stop();
    output.startDeferred();
    EXPECT_EQ(opens, 1) << "a stop drops a start still waiting";
    EXPECT_FALSE(output.isStarted());
}

TEST(SoundEmitter, OutlivingItsManagerRefusesToPlay) {
    Pivot title;
    SoundOutput output;
    auto manager = std::make_unique<SoundManager>(output);
    auto& emitter = static_cast<SoundEmitter&>(
        title.addBehaviour(std::make_unique<SoundEmitter>(title, *manager)));
    manager.reset();
    EXPECT_THROW(emitter.setPlaying(true), std::logic_error);
}

} // namespace
