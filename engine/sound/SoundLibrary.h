// A library of named sound samples, kept in the order they were added.
//
// Cues name a sample; the name is looked up ignoring letter case and the
// first match wins, so a later sample of the same name is never heard.
#pragma once

#include "engine/media/SampleData.h"

#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class SoundLibrary {
public:
    void add(SampleData sample) { m_samples.push_back(std::move(sample)); }

    // The first sample whose name matches ignoring ASCII letter case, or
    // nullptr when none matches or the match holds no sound to play.
    const SampleData* find(std::string_view name) const;

    std::span<const SampleData> samples() const { return m_samples; }

private:
    std::vector<SampleData> m_samples;
};

} // namespace engine
