// Decoding of RIFF WAVE samples held in memory, with libsndfile.
//
// Any format libsndfile reads is accepted (the game uses 8-bit PCM and
// Microsoft ADPCM); the result is 16-bit PCM. For compressed data the length
// is the `fact` chunk's frame count: the last ADPCM block is padded, and
// libsndfile would return its padding as sound.
#pragma once

#include "engine/media/SampleData.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace engine {

// Decodes a complete WAVE file. `name` names the sample in the result and in
// errors. Throws std::runtime_error ("sample \"<name>\" is damaged: ...") when
// the file is incomplete or libsndfile cannot read all of it.
SampleData decodeWave(std::span<const std::uint8_t> data, std::string_view name);

} // namespace engine
