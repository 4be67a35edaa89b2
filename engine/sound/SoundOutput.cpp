#include "engine/sound/SoundOutput.h"

#include <iostream>
#include <system_error>
#include <utility>

namespace engine {

SoundOutput::SoundOutput(std::shared_ptr<DefaultOutput> output)
    : m_default(std::move(output)), m_recovery(m_default) {}

SoundOutput::~SoundOutput() {
    stop();
    if (m_closing.joinable()) {
        m_closing.join();
    }
}

bool SoundOutput::start() {
    return start(m_default->open());
}

bool SoundOutput::start(AudioDevice device) {
    stop();
    if (!device.isOpen()) {
        return startedWithoutOutput();
    }
    const AudioDevice::ContextAttributes attributes = device.contextAttributes();
    AlContextPtr context(alcCreateContext(device.handle(), attributes.data()));
    if (!context) {
        return startedWithoutOutput();
    }
    install(std::move(device), std::move(context));
    return true;
}

// No output to start on: the same as one lost at once, told as such.
bool SoundOutput::startedWithoutOutput() {
    m_lost = true;
    m_recovery.start(OutputRecovery::Mode::UntilOpen);
    report(Event::Unavailable);
    return false;
}

void SoundOutput::stop() {
    m_deferred = nullptr;
    m_recovery.stop();
    m_lost = false;
    release();
}

void SoundOutput::deferStart(std::function<AudioDevice()> openedAhead) {
    m_deferred = std::move(openedAhead);
}

void SoundOutput::startDeferred() {
    if (const std::function<AudioDevice()> openedAhead = std::exchange(m_deferred, nullptr)) {
        start(openedAhead());
    }
}

// Moves onto a context on device; what played on the output before ends
// there.
void SoundOutput::install(AudioDevice device, AlContextPtr context) {
    release();
    m_device = std::move(device);
    m_context = std::move(context);
    makeCurrent();
    if (m_player != nullptr) {
        m_player->outputStarted();
    }
}

void SoundOutput::release() {
    makeCurrent();
    if (m_player != nullptr) {
        m_player->outputClosing();
    }
    if (!m_context) {
        m_device = AudioDevice();
        return;
    }
    alcMakeContextCurrent(nullptr);
    // Closing stops the output's stream (a round trip to a sound server
    // that is still there) and ends the library's threads for it: tens of
    // milliseconds, so not on the frame thread. Sources and buffers are
    // gone already; nothing else of the context is used again.
    if (m_closing.joinable()) {
        m_closing.join(); // the one before, long done
    }
    // Handed over whole: the context is destroyed before its device.
    OutputRecovery::Output leaving{std::move(m_device), std::move(m_context)};
    try {
        m_closing = std::thread([leaving = std::move(leaving)] {});
    } catch (const std::system_error&) {
        // No thread to be had: the output was closed here, as the thread's
        // callable went.
    }
}

void SoundOutput::setPaused(bool paused) {
    if (paused == m_paused) {
        return;
    }
    m_paused = paused;
    if (paused) {
        m_device.pause();
    } else {
        m_device.resume();
    }
}

void SoundOutput::makeCurrent() const {
    if (m_context && alcGetCurrentContext() != m_context.get()) {
        alcMakeContextCurrent(m_context.get());
    }
}

void SoundOutput::watch(double elapsed) {
    if (isStarted()) {
        if (!m_default->isConnected(m_device)) {
            release();
            m_lost = true;
            m_recovery.start(OutputRecovery::Mode::UntilOpen);
            report(Event::Lost);
        } else if (m_default->takeDefaultChanged(m_device)) {
            m_recovery.start(OutputRecovery::Mode::Once);
        }
    }
    if (!m_recovery.isTrying()) {
        return;
    }
    OutputRecovery::Output output = m_recovery.poll(elapsed);
    if (!output.isOpen()) {
        return;
    }
    install(std::move(output.device), std::move(output.context));
    if (m_lost) {
        m_lost = false;
        report(Event::Restored);
    }
}

void SoundOutput::report(Event event) const {
    if (m_eventHandler) {
        m_eventHandler(event);
        return;
    }
    switch (event) {
    case Event::Unavailable:
        std::cerr << "Sound output: none could be started; trying again.\n";
        break;
    case Event::Lost:
        std::cerr << "Sound output: lost; trying again.\n";
        break;
    case Event::Restored:
        std::cerr << "Sound output: started again.\n";
        break;
    }
}

} // namespace engine
