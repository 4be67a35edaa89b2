/*
 * Builds the real main window on an injected manual tick counter and seed, and collects requests
 * for error and warning boxes instead of showing them. The cadencer stays disabled except during
 * an explicit step(), and presented frames are counted so that presentFrame() can wait for one.
 */
#include "WindowDriver.h"

#include "app/ViewHost.h"

#include <QTest>

namespace reliability {

namespace {

constexpr int kFrameTimeoutMs = 10000;

// Enables the cadencer for one cycle and disables it again whatever happens.
class OneCycle {
public:
    // Owned for one scope, so an exception thrown from progress() still leaves the cadencer
    // disabled.
    explicit OneCycle(engine::Cadencer& cadencer) : m_cadencer(cadencer) {
        m_cadencer.setEnabled(true);
    }
    ~OneCycle() { m_cadencer.setEnabled(false); }
    OneCycle(const OneCycle&) = delete;
    OneCycle& operator=(const OneCycle&) = delete;

private:
    engine::Cadencer& m_cadencer;
};

} // namespace

WindowDriver::WindowDriver(std::uint32_t startTicks, std::uint32_t seed) : m_ticks(startTicks) {
    app::Platform platform;
    platform.ticks = &m_ticks;
    platform.seed = seed;
    platform.showError = [this](const QString& text) { m_errors << text; };
    platform.showWarning = [this](const QString& text) { m_warnings << text; };
    m_form = std::make_unique<app::MainWindow>(platform);
    // Held before the first frame, so that no presented frame ever steps.
    m_form->cadencer().setEnabled(false);
    // Counting signals lets presentFrame() tell that a frame arrived after its redraw request.
    QObject::connect(&m_form->view(), &app::ViewHost::framePresented, m_form.get(),
                     [this] { ++m_framesPresented; });
    m_form->resize(1280, 1000);
    m_form->show();
    m_exposed = QTest::qWaitForWindowExposed(m_form.get());
}

WindowDriver::~WindowDriver() = default;

// The counter and the cadencer's seconds advance by the same step; for example, 1500 ms adds 1.5 s
// to the running total that progress() receives.
void WindowDriver::step(std::uint32_t milliseconds) {
    m_ticks.advance(milliseconds);
    m_seconds += milliseconds / 1000.0;
    const OneCycle cycle(m_form->cadencer());
    m_form->cadencer().progress(m_seconds);
}

bool WindowDriver::presentFrame() {
    const int before = m_framesPresented;
    m_form->view().redraw();
    // Fails if the count has not risen within 10 s.
    return QTest::qWaitFor([&] { return m_framesPresented > before; }, kFrameTimeoutMs);
}

} // namespace reliability
