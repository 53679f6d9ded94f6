#include "games/common/draggable.h"

#include "games/common/flights.h"

namespace playhouse {
namespace {

constexpr float kShadowFadeSeconds = 0.1f;
/// How much of the way back is flown before the shadow begins to show.
constexpr float kShadowReturnsAt = 0.8f;

}  // namespace

void Draggable::Grab(Vec2 pressedAt) {
    diffPos = object().position() - ScreenToWorld(pressedAt);
    if (!std::exchange(bDrag, true)) OnHeld(true);
}

void Draggable::GrabByCentre() {
    diffPos = Vec2{0};
    if (!std::exchange(bDrag, true)) OnHeld(true);
}

bool Draggable::LetGo() {
    if (!std::exchange(bDrag, false)) return false;
    OnHeld(false);
    return true;
}

bool Draggable::Dropped(const PointerEvent& end) {
    if (!LetGo()) return false;
    if (end.cancelled) OnDragLost();
    return !end.cancelled;
}

void Draggable::OnFrame() {
    if (bDrag) Trail(object(), WithinBounds(Input().pointerInWorld() + diffPos), mouseFollowSpeed);
}

void Draggable::OnFocus(bool focused) {
    const bool regained = focused && !appFoucs;
    appFoucs = focused;
    if (regained && LetGo()) OnDragLost();
}

Vec2 Draggable::WithinBounds(Vec2 place) const {
    const float headroom = TopLimitMove ? TopLimitMove->position().y - object().position().y : 0;
    return {std::clamp(place.x, bounds.min.x, bounds.max.x),
            std::clamp(place.y, bounds.min.y, bounds.max.y - headroom)};
}

void ReturningDraggable::Lift(Vec2 pressedAt) {
    StartPosition = object().position();
    // An item that snapped somewhere may be taken again without having been back.
    const Ref<Object> DragItemParent = Find("ActiveItemHolder");
    if (object().parent() != DragItemParent) {
        ParentOld = object().parent();
        placeAmongSiblings = object().siblingIndex();
    }
    object().SetParent(*DragItemParent);
    Grab(pressedAt);
    StartRoutine(HideShadow());
}

Routine ReturningDraggable::MoveBack(float seconds) {
    if (std::exchange(bMovingBack, true)) co_return;
    LetGo();
    const Vec2 from = object().position();
    const auto fly = [&](float t) {
        object().SetPosition(Lerp(from, StartPosition, t));
        SetShadow((t - kShadowReturnsAt) / (1 - kShadowReturnsAt));
    };
    co_await Over(seconds, fly);
    if (ParentOld) {
        // Where it was among them, and not in front of all: a popup or a curtain that came later still covers
        // it, dims it and takes the touches meant for what lies under it.
        object().SetParent(*ParentOld);
        object().SetSiblingIndex(placeAmongSiblings);
    }
    bMovingBack = false;
}

Routine ReturningDraggable::HideShadow() {
    co_await Over(kShadowFadeSeconds, [&](float t) { SetShadow(1 - t); });
}

void ReturningDraggable::SetShadow(float alpha) {
    if (Shadow) Shadow->color.a = Clamp01(alpha);
}

}  // namespace playhouse
