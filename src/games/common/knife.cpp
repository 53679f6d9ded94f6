#include "games/common/knife.h"

namespace playhouse {
namespace {

/// The knife travels further than the finger, so that a short stroke will do.
constexpr float kLeverage = 1.4f;

}  // namespace

Knife::Knife() {
    Listens(Gesture::BeginDrag, &Knife::BeginDrag);
    Listens(Gesture::Drag, &Knife::Drag);
    Listens(Gesture::EndDrag, &Knife::EndDrag);
}

void Knife::BeginDrag(const PointerEvent& event) {
    bDrag = bEnableDrag;
    // From where the finger came down: a drag begins only some way into the stroke, and a sparse finger's
    // first move may be far into it, so the knife would cut only what is left. The leverage works on the
    // finger's way from there, not on its height: a finger on the handle, higher up, would otherwise first
    // have to come down as far as a finger on the blade before the knife moved.
    diffPos = object().position() - kLeverage * ScreenToWorld(event.pressPosition);
}

void Knife::Drag(const PointerEvent& event) {
    if (!bEnableDrag) bDrag = false;
    if (bDrag) onMoved(diffPos.y + kLeverage * ScreenToWorld(event.position).y);
}

}  // namespace playhouse
