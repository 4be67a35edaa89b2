/*
 * Wraps one OpenAL output device, either the system default or OpenAL Soft's loopback device.
 * m_render is set only on a loopback device and serves as its mark: pause(), resume(),
 * contextAttributes() and render() all branch on it. Extension functions are found at run time
 * through alcGetProcAddress, so a library that lacks one makes the matching call do nothing, or
 * makes openLoopback() throw.
 */
#include "engine/sound/AudioDevice.h"

#include <stdexcept>

namespace engine {

AudioDevice AudioDevice::openDefault() {
    AudioDevice device;
    device.m_device.reset(alcOpenDevice(nullptr));
    // A failed open leaves m_tellsDisconnect false, so isConnected() falls back to isOpen() and
    // reads false.
    if (device.m_device) {
        device.m_tellsDisconnect =
            alcIsExtensionPresent(device.m_device.get(), "ALC_EXT_disconnect") == ALC_TRUE;
    }
    return device;
}

bool AudioDevice::isConnected() const {
    if (!m_tellsDisconnect) {
        return isOpen();
    }
    // The value starts as ALC_TRUE, so a query that writes nothing reads as connected.
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(m_device.get(), ALC_CONNECTED, 1, &connected);
    return connected == ALC_TRUE;
}

namespace {

// The extension's entry point on device, or null where it is not offered.
template <class Function> Function pauseEntry(ALCdevice* device, const char* name) {
    // The extension is checked against this device on each call. With no device the lookup yields
    // null, so pause() and resume() do nothing.
    if (device == nullptr || alcIsExtensionPresent(device, "ALC_SOFT_pause_device") != ALC_TRUE) {
        return nullptr;
    }
    return reinterpret_cast<Function>(alcGetProcAddress(device, name));
}

} // namespace

void AudioDevice::pause() const {
    if (isLoopback()) {
        return;
    }
    if (const auto pauseDevice =
            pauseEntry<LPALCDEVICEPAUSESOFT>(m_device.get(), "alcDevicePauseSOFT")) {
        pauseDevice(m_device.get());
    }
}

void AudioDevice::resume() const {
    if (isLoopback()) {
        return;
    }
    if (const auto resumeDevice =
            pauseEntry<LPALCDEVICERESUMESOFT>(m_device.get(), "alcDeviceResumeSOFT")) {
        resumeDevice(m_device.get());
    }
}

AudioDevice AudioDevice::openLoopback() {
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) {
        throw std::runtime_error("OpenAL loopback device: ALC_SOFT_loopback is not available");
    }
    // Extension entry points are looked up, not linked, as the extension asks.
    const auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    const auto isSupported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    const auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
        alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (open == nullptr || isSupported == nullptr || render == nullptr) {
        throw std::runtime_error("OpenAL loopback device: entry points not found");
    }

    AudioDevice device;
    device.m_device.reset(open(nullptr));
    if (!device.m_device) {
        throw std::runtime_error("OpenAL loopback device: could not be opened");
    }
    if (isSupported(device.m_device.get(), kOutputFrequency, ALC_STEREO_SOFT, ALC_FLOAT_SOFT) !=
        ALC_TRUE) {
        throw std::runtime_error("OpenAL loopback device: float stereo at 44100 Hz unsupported");
    }
    // m_render is set only after every check has passed, so a throw above leaves no half-made
    // loopback device, and the unique_ptr closes the opened device on that throw.
    device.m_render = render;
    return device;
}

AudioDevice::ContextAttributes AudioDevice::contextAttributes() const {
    if (isLoopback()) {
        // Head-related filtering would colour the mix by the listener's
        // config; the loopback mix stays plain panning so it is reproducible.
        return {ALC_FREQUENCY,
                kOutputFrequency,
                ALC_FORMAT_CHANNELS_SOFT,
                ALC_STEREO_SOFT,
                ALC_FORMAT_TYPE_SOFT,
                ALC_FLOAT_SOFT,
                ALC_HRTF_SOFT,
                ALC_FALSE,
                0};
    }
    // For the default output only the frequency is requested. The first zero ends the list, and
    // the rest pad the fixed array of nine.
    return {ALC_FREQUENCY, kOutputFrequency, 0, 0, 0, 0, 0, 0, 0};
}

void AudioDevice::render(std::span<float> stereo) const {
    if (!isLoopback()) {
        throw std::logic_error("AudioDevice::render: not a loopback device");
    }
    // Frames are stereo pairs: 1024 floats give 512 frames, and an odd count leaves its last float
    // unwritten.
    m_render(m_device.get(), stereo.data(),
             static_cast<ALCsizei>(stereo.size() / kLoopbackChannels));
}

} // namespace engine
