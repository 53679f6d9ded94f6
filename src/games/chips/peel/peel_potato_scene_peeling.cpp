/*
 * Runs the peeling stage, from the dried potatoes to the next button. BeginPeeling brings in the
 * peeler, then WPeelingSlice takes off one slice per run and either reopens the drag gate or moves
 * on to PeelNextPotato or FinishPeeling. They share peelingPhase, the slices off the current
 * potato, and potatosPhase4Count, the potatoes done.
 */
#include "games/chips/chips_scene.h"
#include "games/chips/peel/peel_potato_scene.h"

namespace playhouse {
namespace {

constexpr float kBiteSeconds = 0.5f;
constexpr float kSliceSeconds = 1;
constexpr float kAdmireSeconds = 0.8f;
constexpr float kSwapSeconds = 1.8f;
constexpr Vec2 kPeelerLeavesBy{7, 0};
constexpr int kPeelerHint = 2;

}  // namespace

Routine PeelPotatoScene::BeginPeeling() {
    potatoParentWash->Destroy();
    co_await FlyOut(airBlower->object(), sPos);
    phase = Phase::Peeling;
    Log("Ljustilica");
    potatoParentPeel->SetActive(true);
    animPeeledPotato->Play("default");
    AimPeeler();
    co_await FlyIn(potatoPeeler);
    co_await ShowHolder();
    DragItem_to::OpenGate();
    ShowChipsHint(kPeelerHint);
}

Routine PeelPotatoScene::WPeelingSlice() {
    // The count stays at its limit until the next potato is set up, so a surplus call in between
    // changes nothing.
    if (peelingPhase >= kSlicesPerPotato) co_return;
    StopChipsHint();
    ++peelingPhase;
    co_await Seconds(kBiteSeconds);
    PlaySound(&SoundManager_to::PeelPotatoSound);
    co_await Seconds(kBiteSeconds);
    animPeeledPotato->Play(fmt::format("peel{}", peelingPhase));
    co_await Seconds(kSliceSeconds);

    if (peelingPhase < kSlicesPerPotato) {
        AimPeeler();
        DragItem_to::OpenGate();
        co_return;
    }
    onPotatoDone.Invoke();
    // With three potatoes collected, counts 1 and 2 bring another and count 3 finishes.
    StartRoutine(++potatosPhase4Count < PotatoesCollected() ? PeelNextPotato() : FinishPeeling());
}

Routine PeelPotatoScene::PeelNextPotato() {
    potatoPeeler->StartMoveBack();
    co_await Seconds(kAdmireSeconds);
    animPotatoHolder->Play("Hide");
    co_await SecondsAndPause(kSwapSeconds);
    animPeeledPotato->Play("default");
    // Must be zero before the gate opens, or WPeelingSlice would return at once for the new
    // potato.
    peelingPhase = 0;
    AimPeeler();
    co_await ShowHolder();
    DragItem_to::OpenGate();
}

Routine PeelPotatoScene::FinishPeeling() {
    Log("KRAJ");
    potatoPeeler->SetEnabled(false);
    co_await Seconds(kAdmireSeconds);
    animPotatoHolder->Play("Hide");
    co_await FlyOut(potatoPeeler->object(), potatoPeeler->object().position() + kPeelerLeavesBy);
    animButtonNext->SetActive(true);
}

}  // namespace playhouse
