/*
 * Drives a scripted finger through the potato chips game, one step per stage of play, and takes
 * screenshots on the way when a name for them is set. Steps poll the live scene for a button, an
 * open gate or a changed task before they act, so they follow the game's pace more than fixed
 * delays. They must run in the game's order, since each starts in the state that the last one
 * left. The potato count set on the road drives the digging, hooking, peeling and cutting loops
 * alike.
 */
#include "tests/support/chips_road.h"

#include "games/chips/chips_scene.h"
#include "games/chips/fry/fry_chips.h"
#include "games/chips/garden/potato_garden_scene.h"
#include "games/chips/machines/chips_machine_scene.h"
#include "games/chips/peel/peel_potato_scene.h"
#include "games/common/cutting_board.h"
#include "tests/support/doors.h"

namespace playhouse::chips {
namespace {

constexpr Vec2 kPotatoOnHook{400, 800};
constexpr int kStrokes = 5;
/// Up and away from the sink, for a thing that is already where it is to go.
constexpr Vec2 kLift{0, 60};

void UntilGateOpens(Playthrough& player) {
    player.Until("something to drag", [] { return DragItem_to::gateOpen(); });
}

/// The bags that wait on the mats.
std::vector<Ref<Object>> OfferedBags() {
    // Filters a copy of the child list, so the scene keeps its bags. Every child must carry a
    // `DragItem_to`, as it is dereferenced unchecked.
    std::vector<Ref<Object>> bags = Find("Bags")->children();
    std::erase_if(bags, [](const Ref<Object>& bag) { return !bag->Get<DragItem_to>()->enabled(); });
    return bags;
}

}  // namespace

Vec2 IntoTheBasket() {
    return Spot("Basket").pixel() + Vec2{0, 110};
}

// Tasks count from 0 and buttons from 1: task 0 gives "MachineButtons/Button01".
std::string MachineButton(int task) {
    return fmt::format("MachineButtons/Button0{}", task + 1);
}

// Hooking, washing, drying and peeling share one scene, so Next is pressed only after the last of
// them.
void Road::Play() {
    Enter();
    Dig();
    Next("PeelPotato");
    Hook();
    Wash();
    Dry();
    Peel();
    Next("CutPotato");
    Cut();
    Next("FryChips");
    StartFrying();
    SwitchOffAt(0.5f);
    FillPlate();
    Next("AddSpices");
    RunMachine("spices");
    Next("PackingMachine");
    RunMachine("packing");
    Next("ShelvesScene");
    StockShelves();
    Next("HomeScene_to");
    LeaveGame(player);
}

void Road::Enter() {
    EnterGame(player, kChipsDoor);
    player.Press("ButtonPlay");
    player.Until("Garden");
}

void Road::Next(std::string_view scene) {
    player.UntilTouchable("ButtonNext");
    Shot(Scenes().active() + "_done", 0.5f);
    player.Press("ButtonNext");
    player.Until(scene);
}

void Road::Dig() {
    player.UntilTouchable("Shovel");
    Shot("garden_hint", 5);
    for (int n = 1; n <= potatoes; ++n) {
        const std::string plant = fmt::format("Plant{}", n);
        player.Down("Shovel");
        player.Move(0.5f, Spot(plant).pixel() + Vec2{0, 110});
        if (n == 2) Shot("garden_dig", 1.5f);
        // The finger stays down until the shovel switches itself off; lifting it sooner would end
        // the hold before the potato is out.
        player.Until("a potato", [] { return Find<ShovelDragScript>()->switchedOff(); });
        player.Up();
        player.Wait(1.2f);
        if (n == 2) Shot("garden_found", 1.5f);
        // On its way, the shovel may have stopped at another plant.
        for (const Ref<Object>& dug : Find("Bed")->children()) {
            // Looks at each plant in the bed, not just the nth, and passes over those whose potato
            // is missing or still inactive.
            if (const Ref<Object> potato = dug->FindChild("Potato"); potato && potato->active())
                player.Drag(*potato, IntoTheBasket());
        }
        player.Until("a potato in the basket", [n] { return PotatoesCollected() == n; });
    }
}

void Road::Hook() {
    for (int n = 0; n < potatoes; ++n) {
        player.UntilTouchable("ButtonSettings");
        UntilGateOpens(player);
        if (n == 0) Shot("peel_hook", 2.8f);
        player.Drag(*Find<PeelPotatoScene>()->BasketPotatoes[n], kPotatoOnHook);
        player.Wait(1);
    }
}

// Returns with the finger still down, so the caller has to lift it once the tool's work is over.
void Road::HoldToPotato(const std::string& tool) {
    // Looks the tool up first, so that a tool not there yet counts as not ready instead of being
    // dereferenced.
    player.Until("the tool", [&] { return Find(tool) && Find<PotatoTool>(tool)->enabled(); });
    player.Down(tool);
    // A tool left at the potato is lifted a little first, since a finger that does not move drags nothing.
    player.Move(0.1f, Spot(tool).pixel() + kLift);
    player.Move(0.4f, kToolByPotato);
}

void Road::Wash() {
    HoldToPotato("Hose");
    Shot("peel_wash", 2);
    // The hose going away is the sign that the washing is over; one hold serves all the potatoes.
    player.Until(
        "clean potatoes", [] { return !Find("Hose"); }, 90);
    player.Up();
}

void Road::Dry() {
    HoldToPotato("Blower");
    Shot("peel_dry", 1.2f);
    player.Until(
        "dry potatoes", [] { return !Find("Blower"); }, 90);
    player.Up();
}

void Road::Peel() {
    for (int slice = 0; slice < potatoes * PeelPotatoScene::kSlicesPerPotato; ++slice) {
        UntilGateOpens(player);
        if (slice == 2) Shot("peel_next", 0.8f);
        // The three test points are used in turn: slice 4 peels at point 1.
        const Object& place = *Find<PeelPotatoScene>()->peelerTestPoints[slice % 3];
        player.Drag("Peeler", Spot(place).pixel() - Vec2{0, 100});
        player.Wait(0.5f);
        if (slice == 1) Shot("peel_peel", 1.1f);
    }
}

void Road::Cut() {
    // With 3 potatoes this makes 15 strokes, each waiting until the board is armed again.
    for (int stroke = 0; stroke < potatoes * kStrokes; ++stroke) {
        player.Until("the knife", [] { return Find<CuttingBoard>()->armed(); });
        player.UntilTouchable("Knife");
        if (stroke == 0 || stroke == 3) Shot(fmt::format("cut_{}", stroke), 0.5f);
        player.Drag("Knife", Spot("Knife").pixel() - Vec2{0, 600}, 1);
    }
}

void Road::StartFrying() {
    player.UntilTouchable("Plug");
    Shot("fry_start", 2);
    player.Tap("Plug");
    // The fryer's button answers only once the plug has brought power, so the tap waits for it.
    player.Until("the power", [] { return Find<FryChips>()->ButtonFryer->interactable; });
    player.Tap("ButtonFryer");
    Shot("fry_heating", 4.5f);
    player.Until("frying", [] { return Find<FryChips>()->bFrying; });
}

void Road::SwitchOffAt(float fryLevel) {
    // Compares with >=, since a level that rises between two looks may never be seen at exactly
    // the wanted value.
    player.Until("the fry level", [=] { return Find<FryChips>()->fryLevel() >= fryLevel; });
    Shot("fry_frying");
    player.Tap("ButtonFryer");
}

void Road::AwaitPlate() {
    player.Until("the plate", [] { return bool(Find("Plate")); });
    player.Wait(1);
}

void Road::FillPlate() {
    AwaitPlate();
    Shot("fry_golden");
    for (int n = 1; n <= 4; ++n) player.Drag(fmt::format("Chip{}", n), fmt::format("Plate/Place{}", n));
    Shot("fry_plate", 1.9f);
}

void Road::RunMachine(const std::string& name) {
    const Ref<ChipsMachineScene> machine = Find<ChipsMachineScene>();
    player.UntilTouchable(MachineButton(0));
    Shot(name + "_task", 3.6f);
    for (int run = 0; machine->task() != ChipsMachineScene::kNoTask; ++run) {
        // Keeps the task from before the tap, so the wait below can tell when the machine has
        // moved on, be it to another task or to `kNoTask`, which ends the loop.
        const int task = machine->task();
        player.Tap(MachineButton(task));
        if (run == 1) Shot(name + "_running", 5.5f);
        player.Until("the next task", [&] { return machine->task() != task; });
        EXPECT_FALSE(machine->machineOn()) << "A task shows before the machine is free";
    }
}

void Road::StockShelves() {
    for (int n = 1; n <= 16; ++n) {
        AwaitBag();
        if (n == 1 || n == 11) Shot(fmt::format("shelves_{}", n), 1.6f);
        ShelveBag(n);
        player.Wait(0.4f);
    }
}

void Road::AwaitBag() {
    player.Until("a bag", [] { return !OfferedBags().empty(); });
}

// Call `AwaitBag` first: with no bag on offer, `front()` would read an empty list.
void Road::ShelveBag(int place, float seconds) {
    player.Drag(*OfferedBags().front(), fmt::format("Shelves/Place{}", place), seconds);
}

void Road::AskForHome() {
    // Settings are pressed only if the home button can't be touched yet, so a panel already
    // unfolded is left alone.
    if (!IsTouchable(*Find("ButtonHome"))) {
        player.Press("ButtonSettings");
        player.Wait(0.5f);
    }
    player.Press("ButtonHome");
}

void Road::Shot(const std::string& name, float after) {
    // Returns before the wait, so a run without screenshots also skips these pauses; no step may
    // count on them for its timing.
    if (shots.empty()) return;
    player.Wait(after);
    player.Shot(fmt::format("chips/{}_{}", shots, name));
}

}  // namespace playhouse::chips
