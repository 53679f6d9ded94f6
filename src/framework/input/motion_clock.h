#pragma once

#include <limits>

#include "platform/platform.h"

namespace playhouse {

/// How long a finger has kept something moving, whatever the rate at which its moves are reported: a screen
/// reports one a frame, a mouse or a slow tablet a dozen a second. Something that grew by a frame's time at
/// each move would grow five times as slowly with those; one that grows by `thisFrame()` every frame does
/// not.
class MotionClock {
public:
    /// A finger that reports no move for this long has stopped.
    static constexpr float kStillAfter = 0.25f;

    /// The finger moved it: the time runs from now on, until the finger stops or `Stopped` is called.
    void Moved();
    /// The finger was lifted, or left what it moved: the time stands still at once.
    void Stopped();

    bool moving() const;
    /// The game time of this frame for which the finger was moving it: the whole frame, or nothing.
    float thisFrame() const;

private:
    /// In real time, so that a finger is not thought to move for as long as time stands still.
    double lastMove_ = -std::numeric_limits<double>::infinity();
};

}  // namespace playhouse
