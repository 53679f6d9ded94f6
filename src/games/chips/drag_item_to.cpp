/*
 * An item is lifted if the shared gate admits its number, and is then tested against its targets
 * either repeatedly while held or once when dropped. A hit leads to SnapToTarget, which closes the
 * gate, runs the landing for its animationType and finally invokes onLanded; the landing itself
 * sends the scene its message. A miss on dropping leads to StartMoveBack.
 */
#include "games/chips/drag_item_to.h"

#include "games/chips/chips_scene.h"
#include "games/common/flights.h"
#include "games/common/targets.h"

namespace playhouse {
namespace {

constexpr float kTestPeriod = 0.1f;
constexpr float kSnapSeconds = 0.2f;
constexpr float kHookSeconds = 0.5f;

// One number shared by all items. It starts at 0, so an item numbered 1 stays put until the gate
// is opened.
struct Gate {
    int itemNo = 0;
};

}  // namespace

std::optional<int> NearestEmptyTarget(Vec2 point, const std::vector<Ref<Object>>& targets, float reach) {
    return NearestFreeTarget(point, targets, reach,
                             [](const Object& target) { return target.childCount() == 0; });
}

int& DragItem_to::OneItemEnabledNo() {
    return Shared<Gate>().itemNo;
}

DragItem_to::DragItem_to() {
    Listens(Gesture::BeginDrag, &DragItem_to::BeginDrag);
    Listens(Gesture::Drag, [](const PointerEvent&) {});
    Listens(Gesture::EndDrag, &DragItem_to::EndDrag);
}

void DragItem_to::BeginDrag(const PointerEvent& event) {
    const bool admitted = OneItemEnabledNo() < 0 || OneItemEnabledNo() == ItemNo;
    // Also refuses an item that is used up, still flying back or already being dragged.
    if (!admitted || bIskoriscen || movingBack() || dragged()) return;
    Lift(event.pressPosition);
    if (!bTestOnlyOnEndDrag) CallEvery("TestTarget", 0, kTestPeriod, [this] { TestTarget(); });
    if (Shadow) StopChipsHint();
    if (animationType == Snap::Potato) PlaySound(&SoundManager_to::PickPotatoSound);
}

void DragItem_to::EndDrag(const PointerEvent& end) {
    // An item tested while held has met no target by the time it is dropped, so it goes straight
    // back.
    if (Dropped(end)) bTestOnlyOnEndDrag ? TestTarget() : StartMoveBack();
}

void DragItem_to::OnHeld(bool held) {
    HoldChipsHint(held);
}

void DragItem_to::StartMoveBack() {
    // Otherwise the repeated test could snap the item to a target on its way back.
    CancelCall("TestTarget");
    StartRoutine(MoveBack());
}

void DragItem_to::TestTarget() {
    if (const auto targetPointIndex = NearestEmptyTarget(testPosition(), TargetPoint, testDistance)) {
        StartRoutine(SnapToTarget(TargetPoint[*targetPointIndex]));
    } else if (bTestOnlyOnEndDrag) {
        StartMoveBack();
    }
}

Routine DragItem_to::SnapToTarget(Ref<Object> target) {
    // The gate closes and the drag ends before the first wait, so no second item numbered 1 can be
    // lifted while this one lands. It stays closed until something opens it.
    CloseGate();
    LetGo();
    CancelCall("TestTarget");
    // The peeler can be picked up again after landing; the other kinds are used once.
    bIskoriscen = animationType != Snap::Peeler;
    switch (animationType) {
        case Snap::Potato: co_await LandInBasket(target); break;
        case Snap::PotatoHook: co_await LandOnHook(target); break;
        case Snap::Peeler: co_await LandOnPeel(target); break;
        case Snap::ChipsShelve: co_await LandOnShelf(target); break;
    }
    onLanded.Invoke();
}

Routine DragItem_to::LandInBasket(Ref<Object> target) {
    co_await Glide(object(), target->position(), kSnapSeconds);
    // Becoming a child is what marks the target as taken for NearestEmptyTarget.
    object().SetParent(*target);
    StopChipsHint();
    SceneMessage("NextPotato");
    SetEnabled(false);
}

Routine DragItem_to::LandOnHook(Ref<Object> target) {
    PlaySound(&SoundManager_to::PickPotatoSound);
    co_await GlideAndScale(object(), target->position(), Vec2{1}, kHookSeconds);
    object().SetParent(*target);
    SceneMessage("NextPotato");
    SetEnabled(false);
}

Routine DragItem_to::LandOnPeel(Ref<Object> target) {
    // Brings the test point, not the centre, onto the target: with the point at (0.5, 1) from the
    // centre and a target at (3, 2), the peeler goes to (2.5, 1).
    const Vec2 blade = testPosition() - object().position();
    co_await Glide(object(), target->position() - blade, kSnapSeconds);
    animator->Play("peel", 0);
    StartPosition = Find("PeelerStartPosition")->position();
    SceneMessage("PeelingSlice");
}

Routine DragItem_to::LandOnShelf(Ref<Object> target) {
    PlaySound(&SoundManager_to::PotatoBagSound);
    co_await Glide(object(), target->position(), kSnapSeconds);
    object().SetParent(*target);
    SceneMessage("ChipsShelve");
    Remove();
}

}  // namespace playhouse
