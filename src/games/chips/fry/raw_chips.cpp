/*
 * Takes a fried chip from the drag to a place on the plate. While the chip is held, a repeating
 * test looks for an empty place near it; a find ends the drag and reports "NextPhase" to the
 * scene, while a chip let go earlier flies back.
 */
#include "games/chips/fry/raw_chips.h"

#include "games/chips/chips_scene.h"
#include "games/chips/drag_item_to.h"
#include "games/common/flights.h"

namespace playhouse {
namespace {

constexpr float kTestPeriod = 0.1f;
constexpr float kSnapSeconds = 0.2f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kMoveBackSeconds = 0.6f;

struct ChipsGate {
    bool open = false;
};

}  // namespace

// Returns a reference to state that the chips share, so one assignment opens or closes them all.
bool& RawChips::bEnabled() {
    return Shared<ChipsGate>().open;
}

RawChips::RawChips() {
    Listens(Gesture::BeginDrag, &RawChips::BeginDrag);
    Listens(Gesture::Drag, [](const PointerEvent&) {});
    Listens(Gesture::EndDrag, &RawChips::EndDrag);
}

void RawChips::BeginDrag(const PointerEvent& event) {
    if (!bEnabled() || movingBack() || bIskoriscen || dragged()) return;
    Lift(event.pressPosition);
    CallEvery("TestTarget", 0, kTestPeriod, [this] { TestTarget(); });
    StopChipsHint();
}

void RawChips::EndDrag() {
    if (LetGo()) OnDragLost();
}

void RawChips::OnDragLost() {
    CancelCall("TestTarget");
    StartRoutine(MoveBack(kMoveBackSeconds));
}

void RawChips::TestTarget() {
    if (const auto targetPointIndex = NearestEmptyTarget(object().position(), TargetPoint, testDistance))
        StartRoutine(SnapToTarget(TargetPoint[*targetPointIndex]));
}

Routine RawChips::SnapToTarget(Ref<Object> place) {
    // Set before the first wait, so that BeginDrag refuses a chip that is still gliding.
    bIskoriscen = true;
    LetGo();
    // The test fires every 0.1 seconds and the glide takes 0.2, so left running it could start a
    // second snap.
    CancelCall("TestTarget");
    object().SetParent(*place);
    co_await Glide(object(), place->position(), kSnapSeconds);
    onLanded.Invoke();
    co_await Seconds(kSettleSeconds);
    const Argument landed = std::string("Chips");
    SceneMessage("NextPhase", landed);
    SetEnabled(false);
}

void ItemAction::Touched() {
    if (gamePhaseState != "Plug") return;
    SceneMessage("NextPhase", gamePhaseState, Receiver::Required);
    SetEnabled(false);
}

}  // namespace playhouse
