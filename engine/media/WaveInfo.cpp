/*
 * Walks the chunks of a RIFF WAVE file in memory, reading little-endian fields, and collects the
 * format, the fact frame count and where the data lies. Every read is bounds-checked first: the
 * 12-byte header against the data, the RIFF chunk's length against the data, and each chunk
 * against the RIFF chunk's end. After the walk, a fmt and a data chunk with positive channels,
 * rate and block align are required.
 */
#include "engine/media/WaveInfo.h"

#include "engine/media/MediaError.h"

#include <string>

namespace engine {

namespace {

constexpr std::size_t chunkHeaderBytes = 8;
// Covers every field read from the format chunk, the last being bitsPerSample at bytes 14 and 15.
constexpr std::size_t fmtMinBytes = 16;
constexpr std::size_t factMinBytes = 4;

// Little-endian: bytes 0x34 0x12 give 0x1234.
std::uint32_t readU16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8;
}

std::uint32_t readU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return readU16(bytes, at) | readU16(bytes, at + 2) << 16;
}

std::string_view fourCc(std::span<const std::uint8_t> bytes, std::size_t at) {
    return {reinterpret_cast<const char*>(bytes.data() + at), 4};
}

} // namespace

WaveInfo probeWave(std::span<const std::uint8_t> data, std::string_view name) {
    const auto damaged = [name](std::string_view why) { throwDamaged("sample", name, why); };
    if (data.empty()) {
        damaged("it is empty");
    }
    // The size check comes first, so fourCc never reads past a short file.
    if (data.size() < 12 || fourCc(data, 0) != "RIFF" || fourCc(data, 8) != "WAVE") {
        damaged("it is not a RIFF WAVE file");
    }
    // Bytes past the RIFF chunk are tolerated; a RIFF chunk longer than the
    // data means the file was cut short.
    const std::size_t riffEnd = std::size_t{readU32(data, 4)} + chunkHeaderBytes;
    if (riffEnd > data.size()) {
        damaged("it is cut short: " + std::to_string(data.size()) + " of " +
                std::to_string(riffEnd) + " bytes are there");
    }

    WaveInfo info;
    bool sawFormat = false;
    bool sawData = false;
    std::size_t at = 12;
    // Fewer than 8 bytes left before riffEnd cannot hold a chunk header, so they end the walk.
    while (at + chunkHeaderBytes <= riffEnd) {
        const std::string_view id = fourCc(data, at);
        const std::size_t size = readU32(data, at + 4);
        const std::size_t body = at + chunkHeaderBytes;
        // Written as a subtraction so that a huge size cannot overflow body + size; the loop
        // condition keeps body <= riffEnd.
        if (size > riffEnd - body) {
            damaged("its \"" + std::string(id) + "\" chunk runs past the end of the file");
        }
        // A later chunk of the same kind overwrites an earlier one. Unknown chunks and a fact
        // chunk under 4 bytes are skipped.
        if (id == "fmt ") {
            if (size < fmtMinBytes) {
                damaged("its format chunk is too short");
            }
            info.formatTag = static_cast<int>(readU16(data, body));
            info.channels = static_cast<int>(readU16(data, body + 2));
            info.sampleRate = static_cast<int>(readU32(data, body + 4));
            info.blockAlign = static_cast<int>(readU16(data, body + 12));
            info.bitsPerSample = static_cast<int>(readU16(data, body + 14));
            sawFormat = true;
        } else if (id == "fact" && size >= factMinBytes) {
            info.factFrames = readU32(data, body);
        } else if (id == "data") {
            info.dataOffset = body;
            info.dataBytes = size;
            sawData = true;
        }
        // Example: a 5-byte chunk at 12 puts the next one at 12 + 8 + 5 + 1 = 26. A padding byte
        // past riffEnd just ends the loop.
        at = body + size + (size & 1); // chunks are padded to even lengths
    }

    if (!sawFormat) {
        damaged("it has no format chunk");
    }
    if (!sawData) {
        damaged("it has no data chunk");
    }
    // formatTag and bitsPerSample are not checked here.
    if (info.channels <= 0 || info.sampleRate <= 0 || info.blockAlign <= 0) {
        damaged("its format chunk is invalid");
    }
    return info;
}

} // namespace engine
