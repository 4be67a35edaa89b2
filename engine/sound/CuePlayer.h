// What plays a short sound by its name: the way a game's HUD asks
// for its cues. SoundCues plays them on the sound manager; tests and
// benchmarks put in their own.
#pragma once

#include <string_view>

namespace engine {

class CuePlayer {
public:
    // Plays the sample called name once.
    virtual void playCue(std::string_view name) = 0;

protected:
    ~CuePlayer() = default;
};

} // namespace engine
