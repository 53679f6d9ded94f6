/*
 * Runs ice making as a chain of numbered phases: the molds parade past, one is tapped, the pitcher
 * fills its cells, and the mold is dragged into the freezer, frozen and shown off. NextPhase is
 * the junction, called from here for the first two steps and reached by the drag items' message
 * for the last two. `phase` guards the choice of a mold, while the gate shared by the drag items
 * decides whether the pitcher or the mold may move.
 */
#include "games/slushy/refill/make_ice_scene.h"

#include "games/common/drag_threshold.h"
#include "games/common/flights.h"

namespace playhouse {
namespace {

/// Generous, so that a wobbly tap on a mold is not taken for a swipe.
constexpr float dragThresholdCM = 0.9f;
constexpr float kArrowSpeed = 0.5f;
/// The pause between one event and the next, in seconds.
constexpr float kBeat = 1;
constexpr float kParadeDelay = 0.7f;
constexpr float kParadeSeconds = 2;
constexpr std::size_t kHolderPrefixLength = 4;
constexpr float kFreezerReach = 1.9f;
constexpr Vec2 kShownOffScale{1.8f};
constexpr float kCelebrationSeconds = 3;

}  // namespace

MakeIceScene::MakeIceScene() {
    Answers("NextPhase", &MakeIceScene::NextPhase);
}

void MakeIceScene::OnStart() {
    // The gate is shared by all drag items, so a number left in it by an earlier visit could let
    // the pitcher move before a mold is chosen.
    DragItem::OneItemEnabledNo() = DragItem::kNoItem;
    SetDragThreshold(dragThresholdCM);
    ArmBackKey();
    StopSoundOnExit(&SoundManager::FreezerOnSound);
    arrows->pace = ArrowScroller::Steady(kArrowSpeed);
    arrows->glides = true;
    ShowArrows(false);
    scrollRect->SetHorizontalPosition(1);
    StartRoutine(Begin());
}

Routine MakeIceScene::Begin() {
    Curtain().ShowScene();
    // Not awaited, so the hint comes after 1 second, while the parade takes 0.7 + 2 = 2.7.
    StartRoutine(NextPhase(kChoosing));
    co_await Seconds(kBeat);
    ShowSlushyHint(kChooseHint);
}

// Numbers without a case, such as 0 and 3, do nothing.
Routine MakeIceScene::NextPhase(int next) {
    switch (next) {
        case kChoosing: co_await ShowMolds(); break;
        case kMoldChosen: PreparePour(); break;
        case kCellsFilled: co_await BringFreezer(); break;
        case kMoldInFreezer: co_await Freeze(); break;
    }
}

Routine MakeIceScene::ShowMolds() {
    co_await Seconds(kParadeDelay);
    co_await Over(kParadeSeconds, [this](float t) { scrollRect->SetHorizontalPosition(1 - t); });
    // Taps on a mold are ignored until this is set, at the end of the parade.
    phase = kChoosing;
    ShowArrows(true);
}

void MakeIceScene::ShowArrows(bool shown) {
    arrows->SetEnabled(shown);
    ButtonScrollPrev->SetActive(shown);
    ButtonScrollNext->SetActive(shown);
}

void MakeIceScene::ScrollRectSelectMold_ButtonUp(const PointerEvent& event) {
    if (phase != kChoosing || event.dragging || event.pressed->name != "Mold") return;
    // A mold in "Slot3" gives "3", which is stored as 2. The name must be read before the mold is
    // moved out of its holder.
    const int number = ParseInt(event.pressed->parent()->name.substr(kHolderPrefixLength)).value();
    SlushyData().selectedMold = number - 1;
    SelectedMold = event.pressed;
    SelectedMold->SetParent(*MoldEndPosition);
    PlaySound(&SoundManager::MoldSelected);
    psMoldChosen->Play();
    ShowArrows(false);
    StartRoutine(NextPhase(kMoldChosen));
}

void MakeIceScene::PreparePour() {
    phase = kMoldChosen;
    StopSlushyHint();
    Log("此处因条件不对，无限循环，待改进");
    // The mold has already left the strip, so it is not hidden with it.
    scrollRect->object().SetActive(false);
    SelectedMold->SetLocalPosition({0, 0});
    PitcherDragItem->TargetPoint = SelectedMold->children();
    DragItem::OneItemEnabledNo() = DragItem::kPitcher;
    ShowSlushyHint(kPourHint);
}

Routine MakeIceScene::BringFreezer() {
    PitcherDragItem->SetEnabled(false);
    co_await ArcMove(PitcherDragItem->object(), PitcherEndPosition->position());
    PitcherDragItem->object().Destroy();
    co_await Seconds(kBeat);

    // This alone lets nothing move: the mold gets its DragItem only once the freezer has arrived.
    DragItem::OneItemEnabledNo() = DragItem::kMold;
    PlaySound(&SoundManager::ShowFreezer);
    co_await ArcMove(Freezer, FreezerEndPosition->position());
    MakeMoldDraggable();
    ShowSlushyHint(kFreezeHint);
}

// A new DragItem starts with the pitcher's settings, so those that differ are set here. The mold
// has a single target, a reach of 1.9 instead of 1.5, and snaps in mid-drag without waiting for
// the release.
void MakeIceScene::MakeMoldDraggable() {
    DragItem& mold = SelectedMold->Add<DragItem>();
    mold.ItemNo = DragItem::kMold;
    mold.animationType = DragItem::Snap::Mold;
    mold.TestPoint = SelectedMold;
    mold.TargetPoint = {MoldEndPosition2};
    mold.testDistance = kFreezerReach;
    mold.bTestOnlyOnEndDrag = false;
}

Routine MakeIceScene::Freeze() {
    SelectedMold->Get<DragItem>()->Remove();
    Freezer->Child(0).Get<Animator>()->SetEnabled(true);
    PlaySound(&SoundManager::FreezerDoorClose);
    co_await Seconds(kDoorShutSeconds);
    PlaySound(&SoundManager::FreezerOnSound);
    co_await Seconds(kFreezingSeconds);

    // The water turns to ice 0.3 + 2.7 = 3 seconds after the door starts to close, and the door is
    // heard opening 2 seconds later.
    for (const Ref<Object>& cell : SelectedMold->children()) {
        cell->Child(kIce).SetActive(true);
        cell->Child(kWater).SetActive(false);
    }
    co_await Seconds(kFrozenSeconds);
    PlaySound(&SoundManager::FreezerDoorOpen);
    co_await Seconds(kBeat);

    SelectedMold->SetParent(*MoldEndPosition3);  // Out in front of the door.
    co_await GlideAndScale(SelectedMold, MoldEndPosition3->position(), kShownOffScale, kBeat);
    co_await LevelCompleted();
}

Routine MakeIceScene::LevelCompleted() {
    Celebrate(*psLevelCompleted);
    return MoveOn("CutFruit", kCelebrationSeconds);
}

}  // namespace playhouse
