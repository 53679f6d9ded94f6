/*
 * Drags the things used to make ice: one that pours water into the cells of a mold, and the mold
 * that slides into the freezer. A gate shared by the items says whose turn it is; snapping to a
 * target shuts it for all. Pouring runs in stages, as Pour starts the animation and the messages
 * "PitcherFillMold" and "AnimationFinished" carry it on. After each cell the pitcher goes back for
 * another turn, until no cell is left and the scene is told.
 */
#include "games/slushy/refill/drag_item.h"

#include "games/common/flights.h"
#include "games/common/targets.h"
#include "games/slushy/refill/make_ice_scene.h"

namespace playhouse {
namespace {

constexpr float kTopLimit = 3.7f;
constexpr float kTestPeriod = 0.1f;
constexpr float kSnapSeconds = 1.f / 3;
constexpr float kTippingSeconds = 0.5f;
constexpr float kFillSeconds = 1;
constexpr float kSettleSeconds = 0.1f;
constexpr Vec2 kMoldScaleInFreezer{0.7f, 0.35f};

struct DragGate {
    DragItem::Number open = DragItem::kAnyItem;
};

}  // namespace

DragItem::Number& DragItem::OneItemEnabledNo() {
    return Shared<DragGate>().open;
}

DragItem::DragItem() {
    bounds.max.y = kTopLimit;
    Listens(Gesture::BeginDrag, &DragItem::BeginDrag);
    Listens(Gesture::EndDrag, &DragItem::EndDrag);
    Answers("PitcherFillMold", &DragItem::WPitcherFillMold);
    Answers("AnimationFinished", &DragItem::AnimationFinished);
}

void DragItem::BeginDrag(const PointerEvent& event) {
    const bool itsTurn = OneItemEnabledNo() == kAnyItem || OneItemEnabledNo() == ItemNo;
    if (!itsTurn || bIskoriscen || movingBack() || dragged()) return;
    Lift(event.pressPosition);
    StopSlushyHint();
    // Tested ten times a second while dragged, so the item can snap before the finger lets go.
    if (!bTestOnlyOnEndDrag) CallEvery("TestTarget", 0, kTestPeriod, [this] { TestTarget(); });
}

void DragItem::EndDrag(const PointerEvent& end) {
    if (!Dropped(end)) return;
    if (bTestOnlyOnEndDrag) TestTarget();
    // With a target found, SnapToTarget already moves the item, and a way back would pull against
    // it.
    if (!targetPointIndex) StartMoveBack();
}

void DragItem::StartMoveBack() {
    // A test still running could snap the item to a target on its way back.
    CancelCall("TestTarget");
    StartRoutine(MoveBack());
}

void DragItem::TestTarget() {
    targetPointIndex = NearestFreeTarget(TestPoint->position(), TargetPoint, testDistance);
    if (targetPointIndex) StartRoutine(SnapToTarget(TargetPoint[*targetPointIndex]));
}

Routine DragItem::SnapToTarget(Ref<Object> target) {
    OneItemEnabledNo() = kNoItem;
    LetGo();
    CancelCall("TestTarget");
    return animationType == Snap::Mold ? SlideIntoFreezer(target) : Pour(target);
}

Routine DragItem::Pour(Ref<Object> cell) {
    co_await Glide(object(), cell->position(), kSnapSeconds);
    animator->SetEnabled(true);
    animator->Play("PitcherFillMold");
    co_await Seconds(kTippingSeconds);
    PlaySound(&SoundManager::WaterSound);
}

Routine DragItem::SlideIntoFreezer(Ref<Object> slot) {
    // The mold is used up by one trip, whereas the pitcher stays in use until its last cell is
    // full.
    bIskoriscen = true;
    object().SetParent(*Find("MoldHolder2"));
    co_await GlideAndScale(object(), slot->position(), kMoldScaleInFreezer, kSnapSeconds);
    co_await Seconds(kSettleSeconds);
    SceneMessage("NextPhase", MakeIceScene::kMoldInFreezer);
}

Routine DragItem::WPitcherFillMold() {
    if (!targetPointIndex) co_return;
    Object& water = TargetPoint[*targetPointIndex]->Child(MakeIceScene::kWater);
    water.SetActive(true);
    co_await Over(kFillSeconds, [&](float t) { water.scale = Vec2{t}; });
}

void DragItem::AnimationFinished() {
    // An emptied entry counts as filled, so the next search passes over it.
    if (targetPointIndex) TargetPoint[*targetPointIndex] = nullptr;
    targetPointIndex.reset();

    // With two cells, the first filling leaves one entry and the pitcher returns; the second
    // leaves none, so "NextPhase" goes out and the gate stays shut.
    bIskoriscen = std::ranges::none_of(TargetPoint, &Ref<Object>::get);
    if (bIskoriscen) return SceneMessage("NextPhase", MakeIceScene::kCellsFilled);
    StartMoveBack();
    // Opens the gate for the pitcher alone, so the mold cannot be taken away half filled.
    OneItemEnabledNo() = kPitcher;
}

}  // namespace playhouse
