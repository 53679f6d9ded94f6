/*
 * Drags a decoration by steering its rigid body towards the finger. A drag's start wakes the body,
 * each movement sets a confined target, and `OnFrame` turns the distance to it into a velocity
 * until the drag's end puts the body to rest. `AfterMoving` keeps the gizmo on the decoration
 * throughout.
 */
#include "framework/widgets/decoration.h"

#include "framework/sound/sound_managers.h"
#include "framework/widgets/decoration_transform.h"

namespace playhouse {
namespace {

// Half a unit away gives a speed of 5; from one unit on, `kTopSpeed` holds it at 10.
constexpr float sens = 10;  ///< The pull: units a second, for each unit between it and the finger.
constexpr float kTopSpeed = 10;
constexpr Rect kToysArea{{-1.6f, -1.1f}, {1.6f, 2.2f}};
constexpr float kTopOfCandy = 2.2f;
constexpr std::string_view kPickedUpSound = "common/pop", kPutDownSound = "common/tick";

struct FlowerDragSwitch {
    bool on = true;
};

}  // namespace

Decoration::Decoration() {
    Listens(Gesture::BeginDrag, &Decoration::OnBeginDrag);
    Listens(Gesture::Drag, &Decoration::OnDrag);
    Listens(Gesture::EndDrag, &Decoration::OnEndDrag);
}

void Decoration::DeactivateDecoration() {
    bMove = false;
    rigdbody().Sleep();
    rigdbody().kinematic = true;
    collider().trigger = true;
}

void Decoration::Resize(Vec2 size) {
    if (auto* circle = std::get_if<CircleShape>(&collider().shape))
        circle->radius *= size.x / object().size().x;
    // Set after the collider, whose factor needs the old width: going from 2 to 3 multiplies the
    // radius by 1.5.
    object().sizeDelta = size;
}

bool Decoration::IsRaycastLocationValid(Vec2 screenPoint) const {
    const auto touched = Physics().OverlapCircle(ScreenToWorld(screenPoint), kReach, kLayer);
    return !touched.empty() && &touched.front()->object() == &object();
}

void Decoration::OnBeginDrag(const PointerEvent& event) {
    if (!decorationTransform) return;
    // Keeps the grabbed point under the finger, so the decoration does not jump to centre itself
    // there.
    dragOffset = ScreenToWorld(event.position) - object().position();
    rigdbody().WakeUp();
    rigdbody().kinematic = false;
    collider().trigger = false;
    PlayEffect(kPickedUpSound);
}

void Decoration::OnDrag(const PointerEvent& event) {
    if (!event.moving() || !decorationTransform || decorationTransform->bDecorationTransformButtonDown)
        return;
    bMove = true;
    destintaion = Confine(ScreenToWorld(event.position) - dragOffset);
}

void Decoration::OnEndDrag() {
    // Read before the next call clears it, so a drag that never moved ends silently.
    if (bMove) PlayEffect(kPutDownSound);
    DeactivateDecoration();
    AfterMoving();
}

void Decoration::OnFrame() {
    if (!bMove) return;
    rigdbody().velocity = ClampLength((destintaion - object().position()) * sens, kTopSpeed);
    AfterMoving();
}

void Decoration::AfterMoving() {
    if (decorationTransform) decorationTransform->object().SetPosition(object().position());
}

bool& DecorationFlower::bEnableDrag() {
    return Shared<FlowerDragSwitch>().on;
}

void DecorationFlower::OnBeginDrag(const PointerEvent& event) {
    if (bEnableDrag()) Decoration::OnBeginDrag(event);
}

Vec2 DecorationFlower::Confine(Vec2 target) const {
    // A toy pulled towards (3, -2) gets the target (1.6, -1.1).
    return isToy() ? glm::clamp(target, kToysArea.min, kToysArea.max) : target;
}

void DecorationFlower::AfterMoving() {
    // The height is corrected before the base class moves the gizmo, so both end at the same
    // place.
    if (const Vec2 place = object().position(); place.y > kTopOfCandy)
        object().SetPosition({place.x, kTopOfCandy});
    Decoration::AfterMoving();
}

}  // namespace playhouse
