/*
 * Decodes an in-memory WAVE file to interleaved 16-bit PCM. probeWave walks the chunks first,
 * which refuses incomplete files and yields the fact frame count. libsndfile then opens the same
 * bytes through the virtual-IO callbacks below, which share one MemoryFile cursor, and
 * sf_readf_short reads the frames. For non-PCM data with a fact chunk, the read length is cut to
 * that count.
 */
#include "engine/media/WaveDecoder.h"

#include "engine/media/MediaError.h"
#include "engine/media/WaveInfo.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <sndfile.h>
#include <string>

namespace engine {

namespace {

// libsndfile reads the file through these callbacks from a span in memory.
struct MemoryFile {
    std::span<const std::uint8_t> bytes;
    // Read, seek and tell share this cursor. It stays within 0..bytes.size(), because seeks
    // outside are refused and reads advance by at most what remains.
    sf_count_t position = 0;
};

sf_count_t memoryLength(void* user) {
    return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size());
}

sf_count_t memorySeek(sf_count_t offset, int whence, void* user) {
    auto* const file = static_cast<MemoryFile*>(user);
    const auto length = static_cast<sf_count_t>(file->bytes.size());
    sf_count_t target = offset;
    if (whence == SEEK_CUR) {
        target += file->position;
    } else if (whence == SEEK_END) {
        target += length;
    }
    // A target outside the data fails with -1 and leaves the cursor alone; the end itself is
    // allowed. Example: with 100 bytes and position 40, SEEK_CUR by -50 gives -10, which is
    // refused.
    if (target < 0 || target > length) {
        return -1;
    }
    file->position = target;
    return target;
}

sf_count_t memoryRead(void* destination, sf_count_t count, void* user) {
    auto* const file = static_cast<MemoryFile*>(user);
    const auto length = static_cast<sf_count_t>(file->bytes.size());
    // At the end this is 0, which libsndfile takes as the end of the data; a negative count also
    // reads nothing.
    const sf_count_t n = std::clamp<sf_count_t>(count, 0, length - file->position);
    std::memcpy(destination, file->bytes.data() + file->position, static_cast<std::size_t>(n));
    file->position += n;
    return n;
}

sf_count_t memoryWrite(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t memoryTell(void* user) {
    return static_cast<MemoryFile*>(user)->position;
}

// Deleter for the unique_ptr below, so the handle is closed when damaged() throws after the open.
struct SndfileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

} // namespace

SampleData decodeWave(std::span<const std::uint8_t> data, std::string_view name) {
    const auto damaged = [name](std::string_view why) { throwDamaged("sample", name, why); };
    // The chunk walk refuses incomplete files, which libsndfile would read as
    // far as they go without complaint.
    const WaveInfo info = probeWave(data, name);

    // io and memory are declared before file, so they are destroyed after it and still exist when
    // sf_close runs.
    SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
    MemoryFile memory{data};
    SF_INFO format{};
    const std::unique_ptr<SNDFILE, SndfileCloser> file(
        sf_open_virtual(&io, SFM_READ, &format, &memory));
    if (!file) {
        damaged(sf_strerror(nullptr));
    }
    if (format.channels <= 0 || format.frames < 0) {
        damaged("libsndfile found no sound in it");
    }

    sf_count_t frames = format.frames;
    // Example: ADPCM with a fact count of 1000, where libsndfile reports 1012 frames, reads 1000.
    // For PCM the fact count is ignored.
    if (info.factFrames && info.formatTag != WaveInfo::formatPcm) {
        const auto counted = static_cast<sf_count_t>(*info.factFrames);
        if (counted > frames) {
            damaged("its fact chunk counts " + std::to_string(counted) +
                    " frames, the data holds " + std::to_string(frames));
        }
        frames = counted;
    }

    SampleData sample;
    sample.name = std::string(name);
    sample.sampleRate = format.samplerate;
    sample.channels = format.channels;
    // sf_readf_short fills whole frames, channels interleaved, so the buffer holds frames times
    // channels values.
    sample.pcm.resize(static_cast<std::size_t>(frames) * static_cast<std::size_t>(format.channels));
    const sf_count_t got = sf_readf_short(file.get(), sample.pcm.data(), frames);
    if (got != frames) {
        damaged("only " + std::to_string(got) + " of " + std::to_string(frames) +
                " frames could be read: " + sf_strerror(file.get()));
    }
    return sample;
}

} // namespace engine
