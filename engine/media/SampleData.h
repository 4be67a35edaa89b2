// A decoded sound sample: 16-bit signed PCM, channels interleaved.
//
// Samples are decoded once at start-up and then only read, by the sound
// output when it hands them to the audio device.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct SampleData {
    std::string name;
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> pcm; // interleaved

    std::size_t frames() const {
        return channels > 0 ? pcm.size() / static_cast<std::size_t>(channels) : 0;
    }
};

} // namespace engine
