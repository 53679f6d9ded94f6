/*
 * Moves the shovel with the drag and turns contact with a plant into digs. While it is held, a
 * test every 0.1 seconds looks under the blade's tip, and bDigging keeps further tests out until
 * the dig is over. Each end of a drag goes through StartMoveBack.
 */
#include "games/chips/garden/shovel_drag_script.h"

#include "games/chips/chips_scene.h"
#include "games/chips/garden/potato_plant.h"
#include "games/common/flights.h"

namespace playhouse {
namespace {

constexpr float kTestPeriod = 0.1f;
constexpr float kSwingSeconds = 0.1f;
constexpr float kFollowThroughSeconds = 0.8f;
constexpr float kMoveBackSeconds = 0.5f;

}  // namespace

ShovelDragScript::ShovelDragScript() {
    Listens(Gesture::BeginDrag, &ShovelDragScript::BeginDrag);
    Listens(Gesture::Drag, [](const PointerEvent&) {});
    Listens(Gesture::EndDrag, &ShovelDragScript::EndDrag);
}

void ShovelDragScript::OnFrame() {
    // Skipping the base class during a dig keeps the shovel on the plant instead of following the
    // pointer.
    if (!dragged() || bDigging) return;
    Log("IZVRSAVAM UPDATE");
    Draggable::OnFrame();
}

void ShovelDragScript::BeginDrag(const PointerEvent& event) {
    if (bIskoriscen || dragged()) return;
    // A shovel caught on its way home would otherwise still be pulled there.
    StopRoutine("MoveBack");
    Grab(event.pressPosition);
    CallEvery("TestTarget", 0, kTestPeriod, [this] { TestTarget(); });
}

void ShovelDragScript::EndDrag() {
    if (LetGo()) StartMoveBack();
}

void ShovelDragScript::DisableMoving() {
    LetGo();
    bIskoriscen = true;
    // A potato is reported about 0.33 seconds after its last dig, within the 0.8 of
    // follow-through. StopAllRoutines then ends the dig before it can clear this flag, so it is
    // cleared here. The flight home must start after that call, or it would be stopped too.
    bDigging = false;
    StopAllRoutines();
    StartMoveBack();
}

void ShovelDragScript::TestTarget() {
    if (bDigging) return;
    if (const Ref<Object> plant = PotatoAt(TestPoint->position())) {
        StartRoutine(TestShovelDigPotato(plant));
        Log("HIT Potato");
    }
}

Routine ShovelDragScript::TestShovelDigPotato(Ref<Object> plant) {
    // Touching the collider is not enough; the tip must also be near the plant's centre. Leaving
    // before bDigging is set lets the next test try again.
    if (Distance(TestPoint->position(), plant->position()) >= testDistance) co_return;
    bDigging = true;
    animator->Play("digg", 0);
    co_await Seconds(kSwingSeconds);
    Log("Dig Potato");
    plant->Get<PotatoPlant>()->DigPotato();
    PlaySound(&SoundManager_to::DigSound);
    co_await Seconds(kFollowThroughSeconds);
    bDigging = false;
}

void ShovelDragScript::StartMoveBack() {
    CancelCall("TestTarget");
    StartRoutine("MoveBack", MoveBack());
}

Routine ShovelDragScript::MoveBack() {
    Log("{}", animator->state());
    while (animator->state() == "digg") co_await NextFrame();
    co_await Glide(object(), StartPosition, kMoveBackSeconds);
    Log("MOVING BACK FALSE");
}

}  // namespace playhouse
