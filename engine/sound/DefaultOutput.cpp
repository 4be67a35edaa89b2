#include "engine/sound/DefaultOutput.h"

#include <AL/alext.h>
#include <atomic>

// Debian 12's OpenAL Soft (1.19) predates system events, and so do its
// headers; the extension is looked up at run time, so that one build uses
// it wherever the library offers it.
#ifndef ALC_SOFT_system_events
#define ALC_SOFT_system_events 1
#define ALC_PLAYBACK_DEVICE_SOFT 0x19D4
#define ALC_EVENT_TYPE_DEFAULT_DEVICE_CHANGED_SOFT 0x19D6
typedef void(ALC_APIENTRY* ALCEVENTPROCTYPESOFT)(ALCenum eventType, ALCenum deviceType,
                                                 ALCdevice* device, ALCsizei length,
                                                 const ALCchar* message, void* userParam);
typedef ALCboolean(ALC_APIENTRY* LPALCEVENTCONTROLSOFT)(ALCsizei count, const ALCenum* events,
                                                        ALCboolean enable);
typedef void(ALC_APIENTRY* LPALCEVENTCALLBACKSOFT)(ALCEVENTPROCTYPESOFT callback, void* userParam);
#endif

namespace engine {

namespace {

// Set by the library's event thread, taken by the manager's. Static storage
// with no destructor: the library may call back until the process ends.
std::atomic<bool> g_defaultChanged{false};

void ALC_APIENTRY onSystemEvent(ALCenum eventType, ALCenum deviceType, ALCdevice* /*device*/,
                                ALCsizei /*length*/, const ALCchar* /*message*/,
                                void* /*userParam*/) noexcept {
    if (eventType == ALC_EVENT_TYPE_DEFAULT_DEVICE_CHANGED_SOFT &&
        deviceType == ALC_PLAYBACK_DEVICE_SOFT) {
        g_defaultChanged.store(true, std::memory_order_relaxed);
    }
}

// Asks the library for default-output events, once, if it has them.
void listenForDefaultChanges() {
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_system_events") != ALC_TRUE) {
        return;
    }
    const auto control =
        reinterpret_cast<LPALCEVENTCONTROLSOFT>(alcGetProcAddress(nullptr, "alcEventControlSOFT"));
    const auto setCallback = reinterpret_cast<LPALCEVENTCALLBACKSOFT>(
        alcGetProcAddress(nullptr, "alcEventCallbackSOFT"));
    if (control == nullptr || setCallback == nullptr) {
        return;
    }
    setCallback(onSystemEvent, nullptr);
    const ALCenum events[] = {ALC_EVENT_TYPE_DEFAULT_DEVICE_CHANGED_SOFT};
    control(1, events, ALC_TRUE);
}

class OpenAlDefaultOutput final : public DefaultOutput {
public:
    AudioDevice open() override { return AudioDevice::openDefault(); }

    bool isConnected(const AudioDevice& device) override { return device.isConnected(); }

    bool takeDefaultChanged(const AudioDevice& device) override {
        // Subscribed at the first question, when a device is open and so the
        // library has started: asking earlier would start it on this thread.
        if (!m_listening) {
            m_listening = true;
            listenForDefaultChanges();
        }
        return g_defaultChanged.exchange(false, std::memory_order_relaxed) && !device.isLoopback();
    }

private:
    bool m_listening = false;
};

} // namespace

std::shared_ptr<DefaultOutput> systemDefaultOutput() {
    static const auto output = std::make_shared<OpenAlDefaultOutput>();
    return output;
}

} // namespace engine
