// When the frame loop asks for its next frame, so that a display refreshing
// faster than 60 Hz still gets about 60 steps a second.
//
// The loop takes one step per frame it presents. Where frames wait for the
// display's vertical blank and the display refreshes faster than about
// 60 Hz, a step is due at the blank nearest to 1/60 s after the last one:
// what is left over carries into the next, so that on 144 Hz steps come
// after 2, 3, 2, 3, 2 blanks in turn, 60 steps a second. The next frame is
// asked for a whole number of blanks after the last one was, and the swap
// then waits for the blank it is due on. The schedule runs on the times the
// frames were due to be asked for, so a late timer or a slow frame does not
// move the steps after it: a frame that is overdue is asked for at once, and
// a machine slower than the pace is never kept waiting. Once the loop falls
// more than a step behind, the schedule starts again from the step just
// taken, so that the lost time is never made up with a burst of steps.
//
// The schedule starts with a frame asked for at once: at the first step,
// after the display changes, and after falling behind. At 60 Hz and below,
// where the rate is unknown, and without vertical sync, every frame is asked
// for as soon as the last step is taken.
//
// Times are seconds on the loop's own clock, passed in, so that the
// decision can be followed exactly in tests.
#pragma once

namespace engine {

class FramePacing {
public:
    static constexpr double kStepsPerSecond = 60.0;
    // Displays up to this rate take a step on every blank (a 60 Hz display
    // may report a little more than 60).
    static constexpr double kFastestUnpacedRate = 61.0;

    // The display's refresh rate in Hz (0 where unknown) and whether the
    // loop's frames wait for its blanks. A change starts the schedule anew.
    void setDisplay(double refreshRate, bool verticalSync);
    double refreshRate() const { return m_refreshRate; }
    // Whether frames are asked for on the designed pace rather than at once.
    bool isPacing() const;

    // The loop's step was taken at now, just after its frame was presented.
    // Returns when to ask for the next frame: now, or a later time.
    double nextFrameAt(double now);

private:
    // Blanks from the last asked frame to the next step, given the carry.
    int blanksToNextStep();

    double m_refreshRate = 0.0;
    bool m_verticalSync = false;
    bool m_scheduled = false; // m_askedAt holds when the last frame was due to be asked for
    double m_askedAt = 0.0;
    double m_carry = 0.0; // display time run ahead of the designed pace
};

} // namespace engine
