/*
 * Alternates digging and collecting: a found potato switches the shovel off, and putting it away
 * switches the shovel on again. A tick once a second counts towards the next digging hint and is
 * stopped while a potato waits to be collected.
 */
#include "games/chips/garden/potato_garden_scene.h"

#include "games/chips/chips_scene.h"
#include "games/chips/drag_item_to.h"

namespace playhouse {
namespace {

constexpr int kEnoughPotatoes = 3;
constexpr int kFullBasket = 6;
constexpr int kBasketHint = 0;
constexpr int kHintRestSeconds = 2;

}  // namespace

Routine PotatoGardenScene::Begin() {
    BeginChipsScene(*animButtonNext);
    PotatoesCollected() = 0;
    Curtain().ShowScene();
    co_await Seconds(kChipsCurtainSeconds);
    StartShovelHints();
    UnblockTaps();
    DragItem_to::OneItemEnabledNo() = 0;
}

void PotatoGardenScene::FoundPotato(const Object& potato) {
    Log(" Enable Drag Potato");
    Shovel->DisableMoving();
    CancelCall("TestTutorial_to");
    ShowChipsHintAt(potato, kBasketHint);
}

void PotatoGardenScene::NextPotato() {
    Log("NEXT POTATO");
    const int collected = ++PotatoesCollected();
    StartShovelHints();
    Log("potatoes collected {}", collected);
    // Equality shows the button once, at the third potato, while digging may go on. The sixth
    // leaves the shovel off.
    if (collected == kEnoughPotatoes) animButtonNext->SetActive(true);
    if (collected < kFullBasket) Shovel->EnableMoving();
}

void PotatoGardenScene::ButtonNextClicked() {
    LeaveChipsScene("PeelPotato");
}

void PotatoGardenScene::StartShovelHints() {
    // Cancelled first, since two running ticks would count each second twice.
    CancelCall("TestTutorial_to");
    CallEvery("TestTutorial_to", 1, 1, [this] { TestTutorial_to(); });
}

void PotatoGardenScene::TestTutorial_to() {
    // With the count at 4 and a period of 8, the second tick reaches 6 and ends the digging pose,
    // and the fourth reaches 8 and shows the hint. From then on the count starts at 0.
    if (++timeTutorial == periodTutorial - kHintRestSeconds) animShovelTutorial->SetBool("digging", false);
    // A player who is digging when the hint falls due needs no more of them.
    if (timeTutorial != periodTutorial || Shovel->dragged()) return;
    if (const Ref<PotatoPlant> plant = PlantToHint()) {
        animShovelTutorial->object().parent()->SetPosition(plant->object().position());
        timeTutorial = 0;
        animShovelTutorial->Play("tutorial", 0);
    }
}

// A plant already begun wins over the untouched ones, which are drawn at random. Null means that
// all are found.
Ref<PotatoPlant> PotatoGardenScene::PlantToHint() const {
    std::vector<Ref<PotatoPlant>> untouched;
    for (const Ref<PotatoPlant>& plant : PotatoPositions) {
        if (plant->found()) continue;
        if (plant->partlyDug()) return plant;
        untouched.push_back(plant);
    }
    return untouched.empty() ? nullptr : Random().Pick(untouched);
}

}  // namespace playhouse
