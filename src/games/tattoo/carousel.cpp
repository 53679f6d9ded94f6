/*
 * Moves a strip of model panels by finger or arrow and lets the centred model be chosen or opened
 * by a video. Gestures and arrows change the motion state and the active panel, and OnPhysicsStep
 * then coasts, stops or eases the strip towards that panel's slot. The active panel changes as
 * soon as a move is decided, before the strip gets there. Choosing a model clears b_Enabled, after
 * which drags, arrows and physics steps do nothing.
 */
#include "games/tattoo/carousel.h"

#include <array>

#include "games/common/drag_threshold.h"
#include "games/tattoo/tattoo_game_data.h"
#include "games/tattoo/tattoo_screen.h"

namespace playhouse {
namespace {

/// A model that a video opens, and what is stored once it has.
struct ModelLock {
    int model;
    VideoOrder order;
    StoredInt stored;
    int opened;
};

constexpr std::array<ModelLock, 3> kLocks{{{1, VideoOrder::TattooModel1, {"player1"}, 11},
                                           {2, VideoOrder::TattooModel2, {"player2"}, 22},
                                           {3, VideoOrder::TattooModel3, {"player3"}, 33}}};

// Model 0 has no lock, so it throws here, as does a model above 3.
const ModelLock& LockOf(int model) {
    return kLocks.at(model - 1);
}

constexpr float dragThresholdCM = 0.5f;

// In world units and seconds.
constexpr float kOvershoot = 0.5f;
constexpr float kDragMargin = 1.5f;
constexpr float kCoastMargin = 2;
constexpr float kSpeedKept = 0.92f;
constexpr float kSlowestCoast = 0.3f;
constexpr float kSnapEagerness = 8;
constexpr float kGrowingRange = 3;
constexpr float kFarScale = 0.7f;

}  // namespace

Carousel::Carousel() {
    Listens(Gesture::BeginDrag, &Carousel::BeginDrag);
    Listens(Gesture::Drag, &Carousel::Drag);
    Listens(Gesture::EndDrag, &Carousel::EndDrag);
}

void Carousel::OnStart() {
    const bool videos = GlobalValue::VideoAppear.Get() == 1;
    for (const ModelLock& lock : kLocks)
        ItemPanels.at(lock.model).videoBadge->SetActive(videos && lock.stored.Get() != lock.opened);

    TattooData().selectedModel = 1;
    // The gap between the first two panels is used for the whole strip, so the panels must be
    // evenly spaced.
    itemDistanceX = ItemPanels[1].panel->position().x - ItemPanels[0].panel->position().x;
    startPos = ContentHolder->position();
    SetDragThreshold(dragThresholdCM);
    ScalePanels();
    EnableButtons();
}

void Carousel::BeginDrag(const PointerEvent& event) {
    if (!b_Enabled) return;
    motion_ = Motion::Dragged;
    // Keeps the strip from jumping so that its origin lies under the finger.
    diffPos = ScreenToWorld(event.position) - ContentHolder->position();
}

void Carousel::Drag(const PointerEvent& event) {
    if (!b_Enabled || motion_ != Motion::Dragged) return;
    prevX = stripX();
    MoveStrip(ScreenToWorld(event.position).x - diffPos.x);
    // A drag that goes far enough turns into a snap, and the rest of the same gesture is then
    // ignored.
    AdvanceBeyond(kDragMargin);
}

void Carousel::EndDrag() {
    if (motion_ != Motion::Dragged) return;
    speedX = Time().delta() > 0 ? (stripX() - prevX) / Time().delta() : 0;
    motion_ = Motion::Coasting;
}

void Carousel::OnPhysicsStep() {
    if (!b_Enabled || motion_ == Motion::Idle) return;
    // These are separate tests, so a coast that ends in this step already begins to snap in it.
    if (motion_ == Motion::Coasting) Coast();
    if (motion_ != Motion::Snapping) StopAtEnds();
    if (motion_ == Motion::Snapping) MoveStrip(Lerp(stripX(), slotX(), kSnapEagerness * kPhysicsStep));
    ScalePanels();
    EnableButtons();
}

void Carousel::Coast() {
    prevX = stripX();
    // Starting at 1 unit per second, the speed falls below kSlowestCoast on the 15th step, since
    // 0.92 to the 15th power is about 0.29.
    speedX *= kSpeedKept;
    if (std::abs(speedX) > kSlowestCoast) {
        MoveStrip(stripX() + speedX * kPhysicsStep);
    } else {
        motion_ = Motion::Snapping;
    }
    AdvanceBeyond(kCoastMargin);
}

void Carousel::StopAtEnds() {
    const float panelX = ItemPanels[ActiveItemNo].panel->position().x;
    // The direction is checked too, so a strip already on its way back is not caught again.
    const bool pastFirst = stripX() > prevX && ActiveItemNo == 0 && panelX > kOvershoot;
    const bool pastLast = stripX() < prevX && ActiveItemNo == lastPanel() && panelX < -kOvershoot;
    if (!pastFirst && !pastLast) return;
    MoveStrip(pastFirst ? kOvershoot : slotX() - kOvershoot);
    motion_ = Motion::Snapping;
}

void Carousel::AdvanceBeyond(float margin) {
    // Measured from half a unit left of the slot. With the slot at x = -5 and a margin of 1.5, the
    // strip goes on to the next panel below -7 and back to the previous one above -4.
    const float offset = stripX() - (slotX() - kOvershoot);
    if (std::abs(offset) > margin) Advance(offset < 0 ? 1 : -1);
}

void Carousel::Advance(int step) {
    const int panel = ActiveItemNo + step;
    if (!b_Enabled || panel < 0 || panel > lastPanel()) return;
    ActiveItemNo = panel;
    motion_ = Motion::Snapping;
    BlockTapsFor(0.4f);
    RestartSound(&TattooSoundManager::ButtonClick2);
}

void Carousel::ScalePanels() {
    // A panel at x = 0 has full size, and one 1.5 units to either side has scale 0.85.
    for (const ModelPanel& item : ItemPanels)
        item.panel->scale = Vec2{Lerp(1.f, kFarScale, std::abs(item.panel->position().x) / kGrowingRange)};
}

void Carousel::EnableButtons() {
    Next->interactable = ActiveItemNo < lastPanel();
    Prev->interactable = ActiveItemNo > 0;
    // Only the centred panel can be pressed, which is why SelectPanel can take ActiveItemNo
    // without being told the model.
    for (int i = 0; i <= lastPanel(); ++i) ItemPanels[i].select->interactable = i == ActiveItemNo;
}

void Carousel::UnlockPlayer(int model) {
    const Ref<Object> badge = ItemPanels.at(model).videoBadge;
    if (badge && badge->activeSelf()) {
        PlayClick();
        Service::OfScene()->CallVideo(LockOf(model).order);
    } else {
        SelectPanel();
    }
}

void Carousel::OpenForGood(int model) {
    ItemPanels.at(model).videoBadge->SetActive(false);
    // OnStart compares the stored number with this one, so the badge stays away the next time the
    // strip is shown.
    LockOf(model).stored.Set(LockOf(model).opened);
    // If the strip has moved on meanwhile, the model in the middle may be one that is still locked.
    if (model == ActiveItemNo) SelectPanel();
}

void Carousel::SelectPanel() {
    // Clearing the flag while testing it lets only the first call choose a model and load the next
    // scene.
    if (!std::exchange(b_Enabled, false)) return;
    Log("Selected MODEL:   {}", ActiveItemNo);
    TattooData().selectedModel = ActiveItemNo;
    TattooData().ClearTattoos();

    const ModelPanel& chosen = ItemPanels[ActiveItemNo];
    chosen.frame->sprite = FrameSelected;
    chosen.frame->SetNativeSize();
    chosen.panel->Get<Animator>()->SetBool("bSelected", true);
    BlockTaps();
    PlaySound(&TattooSoundManager::CheckButton);
    StartRoutine(LoadNext("Hospital"));
}

void AddModelVideoEffects() {
    for (const ModelLock& lock : kLocks) {
        // The model number is copied into the hook, which looks for the strip when the video is
        // answered. Without a strip it returns false and stores nothing.
        Shared<GameHooks>().videoEffects[lock.order] = [model = lock.model](Object&) {
            const Ref<Carousel> picker = Find<Carousel>();
            if (picker) picker->OpenForGood(model);
            return static_cast<bool>(picker);
        };
    }
}

}  // namespace playhouse
