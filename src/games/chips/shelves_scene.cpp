/*
 * Shuffles the bags and offers them two at a time until all are in place. Begin mixes the list and
 * starts ShowChipsBag; ChipsShelve then counts each landing in BagsInPlace and, after a full pair,
 * starts ShowChipsBag again. BagsInPlace is thus also the index of the next bag to offer.
 */
#include "games/chips/shelves_scene.h"

#include "framework/tutorial/pointer_tutorial.h"
#include "games/chips/chips_scene.h"
#include "games/common/flights.h"

namespace playhouse {
namespace {

constexpr int kShuffleSwaps = 20;
constexpr int kShelfHint = 0;
constexpr float kHintDelay = 1;

}  // namespace

Routine ShelvesScene::Begin() {
    BeginChipsScene(*animButtonNext);
    const int last = static_cast<int>(ChipsBags.size()) - 1;
    for (int swap = 0; swap < kShuffleSwaps; ++swap) {
        const int one = Random().Int(0, last);
        std::swap(ChipsBags[one], ChipsBags[Random().Int(0, last)]);
    }
    Curtain().ShowScene();
    co_await Seconds(kChipsCurtainSeconds);
    StartRoutine(ShowChipsBag());
    UnblockTaps();
}

Routine ShelvesScene::ShowChipsBag() {
    Log("Show{}", BagsInPlace);
    DragItem_to::CloseGate();
    // The number of bags has to be even: with five, the third pair would ask for index 5 and at()
    // would throw.
    const Ref<DragItem_to> first = ChipsBags.at(BagsInPlace);
    const Ref<DragItem_to> second = ChipsBags.at(BagsInPlace + 1);
    // Both flights last one second, so waiting for the second covers the first as well.
    StartRoutine(ArcMove(first->object(), EndPos[0]->position()));
    co_await ArcMove(second->object(), EndPos[1]->position());
    first->SetEnabled(true);
    second->SetEnabled(true);
    DragItem_to::OpenGate();

    co_await Seconds(kHintDelay);
    // Only the first landing stops the hint, so it must not begin after that.
    if (BagsInPlace > 0) co_return;
    Tutorial_to::Instance()->tutEndPos.at(0)->SetPosition(first->TargetPoint.at(0)->position());
    ShowChipsHint(kShelfHint);
}

void ShelvesScene::ChipsShelve() {
    if (BagsInPlace++ == 0) StopChipsHint();
    DragItem_to::OpenGate();
    // Tested before the parity, since a full count is even too: of six bags, 2 and 4 bring a new
    // pair and 6 shows the button.
    if (BagsInPlace == std::ssize(ChipsBags)) {
        Log("Kraj");
        animButtonNext->SetActive(true);
    } else if (BagsInPlace % 2 == 0) {
        Log("Show{}", BagsInPlace);
        StartRoutine(ShowChipsBag());
    }
}

void ShelvesScene::ButtonNextClicked() {
    LeaveChipsScene("HomeScene_to");
}

}  // namespace playhouse
