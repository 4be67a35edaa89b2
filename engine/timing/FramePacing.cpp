#include "engine/timing/FramePacing.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double kStepPeriod = 1.0 / FramePacing::kStepsPerSecond;
// Where a step falls as near to one blank as to the other, it takes the
// earlier; rounding must not decide.
constexpr double kTie = 1e-9;

} // namespace

void FramePacing::setDisplay(double refreshRate, bool verticalSync) {
    if (refreshRate == m_refreshRate && verticalSync == m_verticalSync) {
        return;
    }
    m_refreshRate = refreshRate;
    m_verticalSync = verticalSync;
    m_scheduled = false;
}

bool FramePacing::isPacing() const {
    return m_verticalSync && m_refreshRate > kFastestUnpacedRate;
}

double FramePacing::nextFrameAt(double now) {
    if (!isPacing()) {
        return now;
    }
    if (!m_scheduled) {
        m_scheduled = true;
        m_carry = 0.0;
        m_askedAt = now;
        return now;
    }
    const double due = m_askedAt + blanksToNextStep() / m_refreshRate;
    if (now - due > kStepPeriod) {
        // More than a step behind: the schedule starts again from here.
        m_carry = 0.0;
        m_askedAt = now;
        return now;
    }
    m_askedAt = due;
    return std::max(due, now);
}

int FramePacing::blanksToNextStep() {
    const double blank = 1.0 / m_refreshRate;
    // The first blank at which the display time since the last step, with
    // the carry, reaches the step period less half a blank.
    const double wanted = kStepPeriod - 0.5 * blank - m_carry;
    const int blanks = std::max(1, static_cast<int>(std::ceil(wanted / blank - kTie)));
    m_carry += blanks * blank - kStepPeriod;
    return blanks;
}

} // namespace engine
