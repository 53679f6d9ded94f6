#pragma once

#include <limits>

#include "platform/platform.h"

namespace playhouse {

/// Something that trails after the finger while it is held. A subclass says when it is taken and let go, be
/// that on a drag gesture or on a bare press.
class Draggable : public Component {
public:
    static constexpr float kFar = std::numeric_limits<float>::max();

    /// Where it may be taken, in world units. To keep it off the top buttons, lower `bounds.max.y`.
    Rect bounds{Vec2{-kFar}, Vec2{kFar}};
    /// A marker on it that stays under the top of the bounds, in place of its own position. Optional.
    Ref<Object> TopLimitMove;
    float mouseFollowSpeed = 10;

    bool dragged() const { return bDrag; }

protected:
    /// It keeps the offset that it had from the finger where the finger came down, `pressedAt` on the screen:
    /// the part that was touched stays under the finger, however far the finger went before the drag began.
    void Grab(Vec2 pressedAt);
    /// It comes to lie right under the finger.
    void GrabByCentre();
    /// Says whether it was being held.
    bool LetGo();
    /// At the end of a drag: lets go, and says whether the finger put it down there, so that it may land on
    /// what lies beneath. One whose stroke was cut short was put down nowhere, and is lost as when the app
    /// was away.
    bool Dropped(const PointerEvent& end);

    /// The finger is gone in the middle of a drag: the app was away, or the stroke was cut short. It has been
    /// let go already.
    virtual void OnDragLost() {}
    /// When it is taken, and when it is let go in whatever way.
    virtual void OnHeld(bool /*held*/) {}

    void OnFrame() override;
    void OnFocus(bool focused) override;

private:
    Vec2 WithinBounds(Vec2 place) const;

    bool bDrag = false;
    Vec2 diffPos{0};
    bool appFoucs = true;
};

/// A draggable with a place of its own: it is lifted from there over everything else, and flies back.
class ReturningDraggable : public Draggable {
public:
    /// Lies at its place, and shows only while it is there. Optional.
    Ref<Graphic> Shadow;

    bool movingBack() const { return bMovingBack; }

protected:
    /// Remembers where it is, hangs it under the scene's "ActiveItemHolder" and grabs it.
    void Lift(Vec2 pressedAt);
    /// Lets go of it and flies it back to its place in its old parent, unless it is on its way already.
    Routine MoveBack(float seconds = 0.5f);

    void OnDragLost() override { StartRoutine(MoveBack()); }

    Vec2 StartPosition{0};

private:
    Routine HideShadow();
    void SetShadow(float alpha);

    Ref<Object> ParentOld;
    int placeAmongSiblings = 0;
    bool bMovingBack = false;
};

}  // namespace playhouse
