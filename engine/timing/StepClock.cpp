#include "engine/timing/StepClock.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A display within this of 60 Hz takes a step on every blank.
constexpr double kSixtyHzLow = 59.0;
constexpr double kSixtyHzHigh = 61.0;
// How far from a whole number of blanks a frame's time may be and still be
// taken for it, in blanks.
constexpr double kSnapTolerance = 0.25;
// How far the blanks' grid moves toward a frame's time at each frame.
constexpr double kGridFollow = 0.1;

} // namespace

void StepClock::setDisplay(double refreshRate, bool verticalSync) {
    m_blank = verticalSync && refreshRate > 0.0 ? 1.0 / refreshRate : 0.0;
}

double StepClock::frameWorth(double now) {
    const double elapsed = now - m_frameTime;
    if (m_blank > 0.0) {
        const double blanks = std::round(elapsed / m_blank);
        const double off = elapsed - blanks * m_blank;
        if (blanks >= 1.0 && std::abs(off) <= kSnapTolerance * m_blank) {
            // On the blanks' grid, drawn a little toward where the frames
            // come, so that it settles on their mean rather than on the
            // jitter of the frame it started from.
            m_frameTime += blanks * m_blank + kGridFollow * off;
            const double rate = 1.0 / m_blank;
            const bool sixtyHz = rate >= kSixtyHzLow && rate <= kSixtyHzHigh;
            return blanks * (sixtyHz ? kStepPeriod : m_blank) + kGridFollow * off;
        }
    }
    m_frameTime = now;
    return elapsed;
}

int StepClock::stepsDue(double now) {
    int steps = 1;
    if (!m_started) {
        m_started = true;
        m_frameTime = now;
        m_owed = 0.0;
    } else {
        m_owed += frameWorth(now);
        // The nearest whole number of steps; what is left stays within half
        // a step either way.
        steps = std::max(0, static_cast<int>(std::floor(m_owed / kStepPeriod + 0.5)));
        if (steps > kMostStepsPerFrame) {
            // A slow machine or a stall: what the frame cannot take is dropped.
            steps = kMostStepsPerFrame;
            m_owed = 0.0;
        } else {
            m_owed -= steps * kStepPeriod;
        }
    }
    m_stepsTaken += steps;
    m_stepTime = m_frameTime - m_owed;
    return steps;
}

} // namespace engine
