#include "engine/sound/OutputRecovery.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <utility>

namespace engine {

namespace {

constexpr int kQuickTries = 10;
constexpr double kQuickDelay = 2.0;
constexpr double kLongestDelay = 30.0;

bool hasEnded(const std::future<OutputRecovery::Output>& running) {
    return running.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

OutputRecovery::OutputRecovery(std::shared_ptr<DefaultOutput> output)
    : m_output(std::move(output)) {}

OutputRecovery::~OutputRecovery() = default;

double OutputRecovery::delayAfterTry(int attempt) {
    if (attempt <= kQuickTries) {
        return kQuickDelay;
    }
    double delay = kQuickDelay;
    for (int i = kQuickTries; i < attempt && delay < kLongestDelay; ++i) {
        delay *= 2.0;
    }
    return std::min(delay, kLongestDelay);
}

void OutputRecovery::start(Mode mode) {
    if (m_trying) {
        if (mode == Mode::UntilOpen) {
            m_mode = mode; // a lost output outranks a change of the default
        }
        return;
    }
    m_trying = true;
    m_mode = mode;
    m_attempts = 0;
    m_startNow = true;
    m_sinceTry = 0.0;
}

void OutputRecovery::stop() {
    m_trying = false;
    m_running = {};
}

OutputRecovery::Output OutputRecovery::poll(double elapsed) {
    if (!m_trying) {
        return {};
    }
    m_sinceTry += elapsed;
    if (m_running.valid()) {
        if (!hasEnded(m_running)) {
            return {};
        }
        Output output = m_running.get();
        if (output.isOpen()) {
            m_trying = false;
            return output;
        }
        if (m_mode == Mode::Once) {
            m_trying = false;
            return {};
        }
    }
    if (m_startNow || m_sinceTry >= delayAfterTry(m_attempts)) {
        startTry();
    }
    return {};
}

bool OutputRecovery::awaitTry(std::chrono::milliseconds limit) const {
    return !m_running.valid() || m_running.wait_for(limit) == std::future_status::ready;
}

void OutputRecovery::startTry() {
    m_startNow = false;
    m_sinceTry = 0.0;
    ++m_attempts;
    // A detached thread, not std::async: an open that hangs (a sound server
    // that accepts and never answers) must not hold up the game's exit.
    std::promise<Output> result;
    std::future<Output> running = result.get_future();
    try {
        std::thread([output = m_output, result = std::move(result)]() mutable {
            Output opened;
            try {
                opened.device = output->open();
            } catch (...) {
                // A library that throws has not opened anything: a failed try.
            }
            if (opened.device.isOpen()) {
                const AudioDevice::ContextAttributes attributes = opened.device.contextAttributes();
                opened.context.reset(alcCreateContext(opened.device.handle(), attributes.data()));
                if (!opened.context) {
                    opened.device = AudioDevice(); // closed here too, not on the game's thread
                }
            }
            result.set_value(std::move(opened));
        }).detach();
    } catch (const std::system_error&) {
        return; // no thread to be had now: this try failed; the next follows the schedule
    }
    m_running = std::move(running);
}

} // namespace engine
