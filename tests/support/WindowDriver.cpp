#include "WindowDriver.h"

#include "app/view/ViewHost.h"

#include <QTest>

namespace testsupport {

namespace {

constexpr int kFrameTimeoutMs = 10000;

// Enables the frame clock for one cycle and disables it again whatever happens.
class OneCycle {
public:
    explicit OneCycle(engine::FrameClock& clock) : m_frameClock(clock) {
        m_frameClock.setEnabled(true);
    }
    ~OneCycle() { m_frameClock.setEnabled(false); }
    OneCycle(const OneCycle&) = delete;
    OneCycle& operator=(const OneCycle&) = delete;

private:
    engine::FrameClock& m_frameClock;
};

} // namespace

WindowDriver::WindowDriver(std::uint32_t startTicks, std::uint32_t seed) : m_ticks(startTicks) {
    app::WindowServices services;
    services.ticks = &m_ticks;
    services.seed = seed;
    // The way of presenting frames a test run asks for, as the game reads it.
    services.present = app::presentModeNamed(qEnvironmentVariable("QUORVELS_PRESENT"))
                           .value_or(app::PresentMode::Auto);
    services.showError = [this](const QString& text) { m_errors << text; };
    services.showWarning = [this](const QString& text) { m_warnings << text; };
    m_mainWindow = std::make_unique<app::MainWindow>(services);
    // Held before the first frame, so that no presented frame ever steps.
    m_mainWindow->frameClock().setEnabled(false);
    QObject::connect(&m_mainWindow->view(), &app::ViewHost::framePresented, m_mainWindow.get(),
                     [this] { ++m_framesPresented; });
    m_mainWindow->resize(1280, 1000);
    m_mainWindow->show();
    m_exposed = QTest::qWaitForWindowExposed(m_mainWindow.get());
}

WindowDriver::~WindowDriver() = default;

void WindowDriver::step(std::uint32_t milliseconds, int steps) {
    m_ticks.advance(milliseconds);
    m_seconds += milliseconds / 1000.0;
    const OneCycle cycle(m_mainWindow->frameClock());
    m_mainWindow->frameClock().progress(m_seconds, steps);
}

bool WindowDriver::presentFrame() {
    const int before = m_framesPresented;
    m_mainWindow->view().redraw();
    return QTest::qWaitFor([&] { return m_framesPresented > before; }, kFrameTimeoutMs);
}

} // namespace testsupport
