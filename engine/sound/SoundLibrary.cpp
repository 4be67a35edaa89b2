/*
 * Looks up samples by name with ASCII-only case folding; the first match is returned unless it has
 * no frames.
 */
#include "engine/sound/SoundLibrary.h"

#include <algorithm>

namespace engine {

namespace {

// Only A to Z fold; other bytes, including non-ASCII ones, compare as they are.
constexpr char lowered(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return lowered(x) == lowered(y); });
}

} // namespace

const SampleData* SoundLibrary::find(std::string_view name) const {
    const auto match = std::ranges::find_if(
        m_samples, [name](const SampleData& s) { return equalIgnoringCase(s.name, name); });
    if (match == m_samples.end() || match->frames() == 0) {
        return nullptr;
    }
    return &*match;
}

} // namespace engine
