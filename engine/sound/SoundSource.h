// The settings of one sound to play: which sample, how loud, how it fades
// with distance, its cone, its loops and its pitch. An emitter holds one and
// hands a copy to the sound manager each time it starts playing.
#pragma once

#include <string>

namespace engine {

class SoundLibrary;

struct SoundSource {
    const SoundLibrary* soundLibrary = nullptr;
    std::string soundName;
    float volume = 1.0f;
    float minDistance = 1.0f;   // full volume up to here
    float maxDistance = 100.0f; // no further fading beyond here
    float insideConeAngle = 360.0f;
    float outsideConeAngle = 360.0f;
    float coneOutsideVolume = 0.0f;
    int nbLoops = 1;    // 2 or more loops until stopped
    int frequency = -1; // playback rate in Hz; 0 or below: the sample's own rate
};

} // namespace engine
