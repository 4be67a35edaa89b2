// The game's step clock: game time follows the wall clock in whole steps of
// 1/60 s, and a frame shows the latest step.
//
// At each frame the game takes as many steps as whole step periods have
// passed since its last, what is left over carried into the next: over any
// second it takes 60 steps whatever the frame rate. A frame takes at most
// kMostStepsPerFrame steps, and what it could not take is dropped, so that a
// machine slower than about 15 frames a second slows the game down rather
// than making it jump, and a frame that comes long after the last (a window
// dragged, a machine resumed) does not make up the time lost in a burst.
//
// Where frames wait for the display's blanks, the time between two frames
// is snapped to the whole number of blanks it is nearest to, when it lies
// within a quarter of a blank of it, and the frame's time taken on the
// blanks' grid: the presentation times a frame loop reads jitter around the
// blanks, and that jitter must not turn a 60 Hz display's one step a blank
// into frames of no step and of two. On a display refreshing at about 60 Hz
// each blank is one step. A display faster than that is paced by
// FramePacing to a frame a step, on the blank nearest to each step's time;
// the step clock rounds to the nearest step, so that a frame presented on
// that blank takes exactly one step.
//
// Times are seconds on the loop's own clock (the time the loop was paused
// left out), passed in, so that tests can follow every decision exactly.
#pragma once

namespace engine {

class StepClock {
public:
    static constexpr double kStepsPerSecond = 60.0;
    static constexpr double kStepPeriod = 1.0 / kStepsPerSecond;
    static constexpr int kMostStepsPerFrame = 4;

    // The display's refresh rate in Hz (0 where unknown) and whether the
    // loop's frames wait for its blanks.
    void setDisplay(double refreshRate, bool verticalSync);

    // A frame presented at now: how many steps the game takes in it. The
    // first frame takes one.
    int stepsDue(double now);

    long long stepsTaken() const { return m_stepsTaken; }
    // The time on the loop's clock that step number step (counted from 1)
    // stands for: the time it fell due. Exact for the steps of the latest
    // frame; the steps of a frame are a period apart.
    double timeOfStep(long long step) const {
        return m_stepTime - static_cast<double>(m_stepsTaken - step) * kStepPeriod;
    }

private:
    // Moves the frame time on to now, snapped to the blanks, and returns the
    // game time the frame is worth.
    double frameWorth(double now);

    double m_blank = 0.0; // the display's blank where frames wait for it, else 0
    bool m_started = false;
    double m_frameTime = 0.0; // the latest frame's time, on the blanks' grid where it lay on it
    double m_owed = 0.0;      // game time still to be stepped, within half a step
    double m_stepTime = 0.0;  // the time the latest step stands for
    long long m_stepsTaken = 0;
};

} // namespace engine
