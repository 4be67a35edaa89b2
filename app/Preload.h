// Start-up work that needs no window, begun at the top of main on threads of
// its own so that it runs while Qt starts and the window is made: decoding the
// pictures (with their mipmap levels) and the sound samples, and opening the
// sound output. The window takes the results as it is built, waiting for them
// if they are not ready yet.
//
// Both jobs touch nothing shared: decoding reads only the stored files and
// fills its own result, and an OpenAL device may be opened on any thread. The
// sound output is then started with the device on the window's thread.
#pragma once

#include "engine/sound/AudioDevice.h"
#include "scene/GameMedia.h"

#include <future>

namespace app {

class Preload {
public:
    // Starts decoding the media and opening the default sound output. The
    // media are the game's own, or read from another store when one is given
    // (tests hand in damaged copies). Throws std::system_error when no
    // thread can be started.
    explicit Preload(scene::AssetSource assets = {});

    Preload(const Preload&) = delete;
    Preload& operator=(const Preload&) = delete;
    ~Preload(); // waits for a job still running; what it made is let go

    // The decoded media. Rethrows the decoding's error (std::runtime_error
    // naming a damaged asset). Once only: afterwards std::logic_error.
    scene::GameMedia takeMedia();
    // The default sound output, which holds no device when output cannot
    // start (no sound card). Once only: afterwards std::logic_error.
    engine::AudioDevice takeAudioDevice();

private:
    std::future<scene::GameMedia> m_media;
    std::future<engine::AudioDevice> m_audio;
};

} // namespace app
