/*
 * Connects the cutting board's events to sounds, hints and the end of the level, with taps blocked
 * while the scene opens and while it finishes.
 */
#include "games/chips/cut_potato_scene.h"

#include "games/chips/chips_scene.h"
#include "games/common/flights.h"

namespace playhouse {
namespace {

constexpr int kStrokeHint = 0;
constexpr float kLingerSeconds = 1;
constexpr float kButtonSeconds = 0.2f;

}  // namespace

void CutPotatoScene::OnStart() {
    // Handlers are attached before Begin serves the potatoes, so that no cut goes unanswered.
    board->onKnifeMoved.Add(StopChipsHint);
    board->onCut.Add([] { PlaySound(&SoundManager_to::KnifeCutSound); });
    board->onAllCut.Add([this] { StartRoutine(LevelCompleted()); });
    StartRoutine(Begin());
}

Routine CutPotatoScene::Begin() {
    BeginChipsScene(*animButtonNext);
    Curtain().ShowScene();
    co_await Seconds(kChipsCurtainSeconds);
    // Serving is awaited, so the hint and the taps come after it.
    co_await board->Serve(Fruit, PotatoesCollected());
    ShowChipsHint(kStrokeHint);
    UnblockTaps();
}

Routine CutPotatoScene::LevelCompleted() {
    Log("Kraj");
    BlockTaps();
    // The knife leaves the board before the next button appears.
    co_await Glide(board->knife->object(), board->fruitHidePosition->position(), kLingerSeconds);
    animButtonNext->SetActive(true);
    psLevelCompleted->Play();
    co_await Seconds(kButtonSeconds);
    UnblockTaps();
}

void CutPotatoScene::ButtonNextClicked() {
    LeaveChipsScene("FryChips");
}

}  // namespace playhouse
