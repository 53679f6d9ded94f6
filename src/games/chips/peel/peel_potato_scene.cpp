/*
 * Opens the sink scene, runs the hooking, and moves the holder and the tools for the other phases.
 * Each hooked potato arrives as "NextPotato", which either fetches the holder for the next one or
 * begins the washing.
 */
#include "games/chips/peel/peel_potato_scene.h"

#include "games/chips/chips_scene.h"
#include "games/common/flights.h"

namespace playhouse {
namespace {

constexpr float kHolderSeconds = 2;
constexpr float kHintPatience = 2;
constexpr Vec2 kToolWaits{5, 0};
constexpr int kHookHint = 0;

}  // namespace

PeelPotatoScene::PeelPotatoScene() {
    Answers("NextPotato", &PeelPotatoScene::NextPotato);
    Answers("PeelingSlice", &PeelPotatoScene::WPeelingSlice);
}

Routine PeelPotatoScene::Begin() {
    BeginChipsScene(*animButtonNext);
    DragItem_to::CloseGate();
    // Shows as many potatoes as were dug up: with 4 collected, indices 0 to 3.
    for (int i = 0; const Ref<Object>& potato : BasketPotatoes) potato->SetActive(i++ < PotatoesCollected());
    Curtain().ShowScene();
    co_await Seconds(kChipsCurtainSeconds);

    Basket->Play("Show");
    co_await ShowHolder();
    DragItem_to::OpenGate();
    phase = Phase::Hooking;
    UnblockTaps();
    co_await Seconds(kHintPatience);
    // The hint is only for a player who has hooked nothing after 2 seconds.
    if (potatosPhase1Count == 0) ShowChipsHint(kHookHint);
}

void PeelPotatoScene::NextPotato() {
    if (phase != Phase::Hooking) return;
    // Stays closed while the holder is away, so that no potato can be hooked meanwhile; CHideHook
    // opens it again.
    DragItem_to::CloseGate();
    StartRoutine(++potatosPhase1Count < PotatoesCollected() ? CHideHook() : BeginWashing());
    StopChipsHint();
}

Routine PeelPotatoScene::CHideHook() {
    co_await HideHolder();
    // Removed between hiding and showing, so the hook comes back empty.
    potatoParent->Child(0).Destroy();
    co_await ShowHolder();
    DragItem_to::OpenGate();
}

void PeelPotatoScene::ButtonNextClicked() {
    LeaveChipsScene("CutPotato");
}

Routine PeelPotatoScene::HideHolder() {
    animPotatoHolder->Play("Hide");
    co_await SecondsAndPause(kHolderSeconds);
}

Routine PeelPotatoScene::ShowHolder() {
    animPotatoHolder->Play("Show");
    co_await Seconds(kHolderSeconds);
}

Routine PeelPotatoScene::FlyIn(Ref<Component> tool) {
    const Ref<Object> object = tool->object();
    // The tool's placed position is its goal, so it must be read before the move: a rest at (1, 2)
    // starts from (6, 2).
    const Vec2 rest = object->position();
    sPos = rest + kToolWaits;
    object->SetPosition(sPos);
    // It cannot be caught in the air.
    tool->SetEnabled(false);
    object->SetActive(true);
    co_await ArcMove(object, rest, kLowArc);
    tool->SetEnabled(true);
}

Routine PeelPotatoScene::FlyOut(Ref<Object> tool, Vec2 to) {
    co_await ArcMove(tool, to, kLowArc);
    tool->Destroy();
}

}  // namespace playhouse
