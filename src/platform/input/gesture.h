#pragma once

#include <functional>

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace playhouse {

class Object;

/// What a finger does to an object. A press (Down, Up, Click) goes to the nearest object, from the graphic
/// that was hit upwards, that listens for any of the three; a drag likewise. Release delivers Up, Click and
/// EndDrag in that order. A drag taken by another object ends the press with an Up and no Click. A stroke
/// that is cut short (the focus lost, a popup over the scene, the scene changed) ends with an Up and, if it
/// was dragging, an EndDrag, both `cancelled`: only a Click completes a press, and a cancelled drag drops
/// nothing.
enum class Gesture { Down, Up, Click, BeginDrag, Drag, EndDrag, Enter, Exit };

struct PointerEvent {
    int finger = 0;
    Vec2 position{0};  ///< In screen pixels, like the next two.
    Vec2 delta{0};     ///< Since the last frame.
    Vec2 pressPosition{0};
    Ref<Object> pressed;    ///< The object whose graphic the press hit.
    Ref<Object> hovered;    ///< The object whose graphic is under the finger now.
    Ref<Object> dragged;    ///< The object that has the drag, or would take it.
    bool dragging = false;  ///< The drag threshold has been passed.
    /// The stroke ends because it was cut short, not because the finger lifted: whatever it carried is let go
    /// where it is, and put on nothing.
    bool cancelled = false;

    bool moving() const { return delta != Vec2{0}; }
};

using GestureHandler = std::function<void(const PointerEvent&)>;

}  // namespace playhouse
