#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace playhouse {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger in this frame. The mouse is one too.
struct Touch {
    int finger = 0;  ///< The lowest number that was free when it came down.
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0};
    /// Lifted because the window lost the focus or something covered the scene, not by the finger: its press
    /// clicks nothing, and its drag drops nothing.
    bool cancelled = false;
};

/// The fingers and the back key, as they stand for the whole of a frame.
class InputState {
public:
    /// While off, further fingers (a child's resting hand) are ignored.
    bool multiTouch = false;

    /// In the order in which they came down. One that was lifted is listed for that last frame.
    const std::vector<Touch>& touches() const { return touches_; }

    // The pointer is the first finger. It stays where it was last seen.
    bool pointerPressed() const { return PointerIs(TouchPhase::Began); }
    bool pointerReleased() const { return PointerIs(TouchPhase::Ended); }
    bool pointerHeld() const { return pointer() && !pointerReleased(); }
    Vec2 pointerPosition() const { return pointerPosition_; }
    Vec2 pointerInWorld() const;

    bool backPressed() const { return backPressed_; }
    bool backHeld() const { return backHeld_; }

    // What the window or the driver reports, by the device's own number for the finger. However quickly
    // they come, a press and its release are seen in different frames.
    void FingerDown(long device, Vec2 position);
    void FingerMove(long device, Vec2 position);
    void FingerUp(long device);
    void BackKey(bool down);

    /// Lifts every finger and the back key, as when the window loses the focus.
    void ReleaseAll();
    /// Lifts every finger, `cancelled`. One that is still down is then ignored until it comes down again.
    void CancelFingers();
    /// While the host shows something of its own, the game is given no new presses.
    void SetWithheld(bool withheld);

    void BeginFrame();

private:
    struct Report {
        enum class Kind { Down, Move, Up, BackDown, BackUp, AllUp, FingersCancelled } kind;
        long device = 0;
        Vec2 position{0};
    };

    const Touch* pointer() const;
    bool PointerIs(TouchPhase phase) const { return pointer() && pointer()->phase == phase; }
    /// False when the report must wait for the next frame.
    bool Apply(const Report& report);
    bool Press(const Report& report);
    bool Lift(Touch& touch);
    Touch* TouchOf(long device);

    std::deque<Report> reports_;
    std::vector<Touch> touches_;
    std::vector<long> devices_;  ///< By finger number.
    Vec2 pointerPosition_{0};
    bool backPressed_ = false;
    bool backHeld_ = false;
    bool withheld_ = false;
};

InputState& Input();

}  // namespace playhouse
