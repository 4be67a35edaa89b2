// The game's pictures and sound samples, built into the executable.
//
// Each is a complete file (JPEG or RIFF WAVE) stored as it is, uncompressed,
// in a Qt resource under ":/assets/". The bytes live in the program image for
// as long as it runs, so the spans handed out here never dangle.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The stored bytes of one file, by its file name ("clover.jpg",
// "spinStart.wav", ...), without copying. Throws std::runtime_error naming the
// file when the program holds no such file.
std::span<const std::uint8_t> embeddedAsset(std::string_view fileName);
