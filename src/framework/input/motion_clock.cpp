/*
 * One time stamp answers everything here: `moving` compares it with the real time now, and minus
 * infinity stands for no move.
 */
#include "framework/input/motion_clock.h"

namespace playhouse {

void MotionClock::Moved() {
    lastMove_ = Time().realElapsed();
}

void MotionClock::Stopped() {
    lastMove_ = -std::numeric_limits<double>::infinity();
}

bool MotionClock::moving() const {
    return Time().realElapsed() - lastMove_ < kStillAfter;
}

float MotionClock::thisFrame() const {
    return moving() ? Time().delta() : 0;
}

}  // namespace playhouse
