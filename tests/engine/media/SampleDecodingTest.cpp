/*
 * Reads the three embedded WAV samples with probeWave and decodeWave. The header check covers
 * format tag, channels, rate, bit depth, block alignment and, for ADPCM, the fact chunk's frame
 * count. The decode check wants the exact frame count of mono PCM at 22050 Hz, loud enough not to
 * be silence. Damaged files must throw through expectRejected with "sample "<name>" is damaged: "
 * and a detail naming what was found wrong.
 */
#include "DamageMatchers.h"
#include "assets/EmbeddedAssets.h"
#include "engine/media/WaveDecoder.h"
#include "engine/media/WaveInfo.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// frames is the decoded length; for the ADPCM sample it is also what the fact chunk must state.
struct Sample {
    const char* file;
    const char* name;
    std::size_t frames;
    int formatTag;
    int bitsPerSample;
    int blockAlign;
};

// One ADPCM sample with 4-bit codes in 512-byte blocks, and two 8-bit PCM samples with one byte
// per mono frame.
constexpr Sample samples[] = {
    {"spinStart.wav", "spinStart", 13920, engine::WaveInfo::formatMsAdpcm, 4, 512},
    {"reelSpin.wav", "reelSpin", 52416, engine::WaveInfo::formatPcm, 8, 1},
    {"lineWon.wav", "lineWon", 33984, engine::WaveInfo::formatPcm, 8, 1},
};

class EverySample : public testing::TestWithParam<Sample> {};

TEST_P(EverySample, IsStoredInItsFormat) {
    const Sample& s = GetParam();
    const engine::WaveInfo info = engine::probeWave(embeddedAsset(s.file), s.name);
    EXPECT_EQ(info.formatTag, s.formatTag);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.sampleRate, 22050);
    EXPECT_EQ(info.bitsPerSample, s.bitsPerSample);
    EXPECT_EQ(info.blockAlign, s.blockAlign);
    // Only the ADPCM file is required to carry a fact chunk; its frame count can't be worked out
    // from the data length alone.
    if (s.formatTag == engine::WaveInfo::formatMsAdpcm) {
        ASSERT_TRUE(info.factFrames.has_value());
        EXPECT_EQ(*info.factFrames, s.frames);
    }
}

TEST_P(EverySample, DecodesToItsExactLengthOfAudibleMonoPcm) {
    const Sample& s = GetParam();
    const engine::SampleData data = engine::decodeWave(embeddedAsset(s.file), s.name);
    EXPECT_EQ(data.name, s.name);
    EXPECT_EQ(data.sampleRate, 22050);
    EXPECT_EQ(data.channels, 1);
    EXPECT_EQ(data.frames(), s.frames);
    ASSERT_FALSE(data.pcm.empty());
    const auto [low, high] = std::minmax_element(data.pcm.begin(), data.pcm.end());
    // The peak magnitude, taken from either the lowest or the highest value, must pass 16000.
    EXPECT_GT(std::max(-int(*low), int(*high)), 16000) << "near full scale, not silence";
}

INSTANTIATE_TEST_SUITE_P(Assets, EverySample, testing::ValuesIn(samples),
                         [](const auto& info) { return std::string(info.param.name); });

// Owned copy of an embedded file, so tests can cut or patch it.
std::vector<std::uint8_t> bytesOf(const char* file) {
    const auto span = embeddedAsset(file);
    return {span.begin(), span.end()};
}

TEST(DamagedSample, IsRejectedWithItsName) {
    const std::vector<std::uint8_t> whole = bytesOf("reelSpin.wav");
    const std::vector<std::uint8_t> garbage(500, 0x5A);
    // The first 12 bytes: the RIFF header with no chunks after it, while its length still claims
    // the whole file, so the decode reports it cut short.
    const std::vector<std::uint8_t> headerOnly(whole.begin(), whole.begin() + 12);
    // A RIFF length of 4 covers only the "WAVE" tag, so the file is complete but holds no format
    // chunk.
    const std::vector<std::uint8_t> noChunks = {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'};
    // Cutting 1000 bytes leaves the RIFF length claiming more than the file holds.
    const std::vector<std::uint8_t> cut(whole.begin(), whole.end() - 1000);
    const auto decodeAs = [](const std::vector<std::uint8_t>& bytes) {
        return [&bytes] { engine::decodeWave(bytes, "reelSpin"); };
    };
    expectRejected(decodeAs(garbage), "sample \"reelSpin\" is damaged: ", "not a RIFF WAVE");
    expectRejected(decodeAs({}), "sample \"reelSpin\" is damaged: ", "empty");
    expectRejected(decodeAs(headerOnly), "sample \"reelSpin\" is damaged: ", "cut short");
    expectRejected(decodeAs(noChunks), "sample \"reelSpin\" is damaged: ", "no format chunk");
    expectRejected(decodeAs(cut), "sample \"reelSpin\" is damaged: ", "cut short");
}

TEST(DamagedSample, DataChunkLongerThanTheFileIsRejected) {
    // A file cut inside its data chunk whose RIFF length was rewritten to
    // match: only the data chunk's own length shows the loss.
    std::vector<std::uint8_t> bytes = bytesOf("lineWon.wav");
    bytes.resize(bytes.size() - 1000);
    // A RIFF length counts everything after its first 8 bytes.
    const std::uint32_t riff = std::uint32_t(bytes.size() - 8);
    for (int i = 0; i < 4; ++i) {
        // Written little-endian into bytes 4 to 7: the shift by 8 x i picks byte i.
        bytes[4 + std::size_t(i)] = std::uint8_t(riff >> (8 * i));
    }
    expectRejected([&] { engine::decodeWave(bytes, "lineWon"); },
                   "sample \"lineWon\" is damaged: ", "\"data\" chunk runs past the end");
}

TEST(DamagedSample, FactCountBeyondTheAdpcmDataIsRejected) {
    std::vector<std::uint8_t> bytes = bytesOf("spinStart.wav");
    const engine::WaveInfo info = engine::probeWave(bytes, "spinStart");
    ASSERT_TRUE(info.factFrames.has_value());
    // Find the fact chunk and claim more frames than the blocks hold.
    const auto fact =
        std::search(bytes.begin(), bytes.end(), std::begin("fact"), std::end("fact") - 1);
    ASSERT_NE(fact, bytes.end());
    // Skips the 4-byte chunk id and 4-byte chunk length to reach the frame count.
    const std::size_t at = std::size_t(fact - bytes.begin()) + 8;
    // More than the 13920 frames the blocks actually decode to.
    const std::uint32_t tooMany = 20000;
    for (int i = 0; i < 4; ++i) {
        bytes[at + std::size_t(i)] = std::uint8_t(tooMany >> (8 * i));
    }
    expectRejected([&] { engine::decodeWave(bytes, "spinStart"); },
                   "sample \"spinStart\" is damaged: ", "fact chunk");
}

} // namespace
