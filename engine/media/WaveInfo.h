// The layout of a RIFF WAVE file held in memory, read from its chunks.
//
// The chunk walk checks that the file is whole (every chunk lies inside it)
// and finds the format and the `fact` chunk's frame count, which the wave
// decoder needs: libsndfile does not honour that count for compressed data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace engine {

struct WaveInfo {
    static constexpr int formatPcm = 1;
    static constexpr int formatMsAdpcm = 2;

    int formatTag = 0; // formatPcm, formatMsAdpcm, ...
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;
    std::optional<std::uint32_t> factFrames; // frame count of the `fact` chunk, if any
    std::size_t dataOffset = 0;              // where the `data` chunk's bytes start
    std::size_t dataBytes = 0;
};

// Walks the chunks. Throws std::runtime_error
// ("sample \"<name>\" is damaged: ...") when the file is not a complete RIFF
// WAVE file with a `fmt ` and a `data` chunk.
WaveInfo probeWave(std::span<const std::uint8_t> data, std::string_view name);

} // namespace engine
