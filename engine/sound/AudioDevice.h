// Where the sound manager's mix goes: the default output device (the sound
// card), or OpenAL Soft's loopback device, which mixes into memory only when
// asked to and so plays deterministically without any sound card. The
// loopback device serves tests and any off-line recording of the mix.
#pragma once

#include "engine/sound/AlHandles.h"

#include <AL/alext.h>
#include <array>
#include <span>

namespace engine {

class AudioDevice {
public:
    static constexpr int kOutputFrequency = 44100;
    static constexpr int kLoopbackChannels = 2; // interleaved left, right

    // No device at all: an output started on it is unavailable.
    AudioDevice() = default;

    // The system's default output. When output cannot start (no sound card),
    // the result holds no device; that is not an error.
    static AudioDevice openDefault();
    // A loopback device mixing 32-bit float stereo at kOutputFrequency.
    // Throws std::runtime_error naming what is missing when OpenAL cannot
    // provide one.
    static AudioDevice openLoopback();

    bool isOpen() const { return m_device != nullptr; }
    bool isLoopback() const { return m_render != nullptr; }
    // Whether the device still reaches its output: false once the sound
    // server has gone away or the output was removed. A device whose library
    // cannot tell (no ALC_EXT_disconnect) reads as connected while open. One query of
    // the library, no allocation.
    bool isConnected() const;
    ALCdevice* handle() const { return m_device.get(); }

    // Stops the output's mixing, every sound kept where it is, and starts it
    // again (ALC_SOFT_pause_device, OpenAL Soft 1.19 and later). Where the
    // library lacks it they do nothing; so they do on a loopback device, which
    // mixes only when asked, and on no device.
    void pause() const;
    void resume() const;

    // The zero-terminated attribute list for a context on this device.
    using ContextAttributes = std::array<ALCint, 9>;
    ContextAttributes contextAttributes() const;

    // Loopback only: mixes the next stereo.size() / 2 frames of output into
    // stereo (left, right, left, right...). Time passes for the sounds only
    // here, frame by frame. Throws std::logic_error on a device that is not a
    // loopback one.
    void render(std::span<float> stereo) const;

private:
    AlDevicePtr m_device;
    LPALCRENDERSAMPLESSOFT m_render = nullptr;
    bool m_tellsDisconnect = false; // ALC_EXT_disconnect, looked up once at opening
};

} // namespace engine
