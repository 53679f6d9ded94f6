/*
 * Moves the strip through a cycle of drag, coasting at the scroll view's own speed, snapping to a
 * container, and rest. `selectedFlavor` names the container being snapped to, and its handle takes
 * hits only when it is almost in place. EnableMove(false) suspends all this without changing the
 * state, so a snap goes on when moving is allowed again.
 */
#include "games/slushy/slushy_flavors_slider.h"

#include "games/slushy/slushy_scene.h"

// How the strip moves. What its containers do is in slushy_flavors_slider_containers.cpp.

namespace playhouse {
namespace {

constexpr int kFirstVisitFlavor = 2;
constexpr float kWakeSeconds = 2;
constexpr float kSlowPixelsPerSecond = 100;
constexpr float kSnapRate = 2;

// In scroll positions, which run from 0 to 1.
constexpr float kEndZone = 0.02f;
constexpr float kWithinReach = 0.01f;
constexpr float kInPlace = 0.001f;

}  // namespace

void SlushyFlavorsSlider::OnStart() {
    childCount = scrollRect->content->childCount();
    // With five containers a step is 0.2, and the third has its place at (3 - 0.5) * 0.2 = 0.5.
    horizontalStep = 1.f / childCount;
    SetFlavorContainers();

    selectedFlavor = SlushyData().selectedFlavor;
    if (selectedFlavor == GameData::kNoFlavor) selectedFlavor = kFirstVisitFlavor;
    scrollRect->SetHorizontalPosition(PlaceOf(selectedFlavor));
    StartRoutine(WakeUp());
}

Routine SlushyFlavorsSlider::WakeUp() {
    co_await Seconds(kWakeSeconds);
    // A drag begun in the meantime keeps its own motion. Otherwise the strip already stands in
    // place, and the snap is needed to activate the handle.
    if (motion_ == Motion::Resting) motion_ = Motion::Snapping;
}

std::optional<int> SlushyFlavorsSlider::centred() const {
    if (!bEnableMove || !activeHandle) return {};
    return selectedFlavor;
}

void SlushyFlavorsSlider::EnableMove(bool enable) {
    bEnableMove = enable;
    scrollRect->SetEnabled(enable);
}

void SlushyFlavorsSlider::BeginDrag() {
    if (!bEnableMove) return;
    StopSlushyHint();
    // The handle is let go while it is still the active one.
    HandleUp();
    SetActiveHandle({});
    motion_ = Motion::Dragged;
}

void SlushyFlavorsSlider::EndDrag() {
    if (bEnableMove) motion_ = Motion::Coasting;
}

void SlushyFlavorsSlider::OnFrame() {
    if (!bEnableMove) return;
    if (motion_ == Motion::Coasting) {
        Coast();
    } else if (motion_ == Motion::Snapping) {
        Snap();
    }
}

void SlushyFlavorsSlider::Coast() {
    const float position = scrollRect->horizontalPosition();
    const bool slow = std::abs(scrollRect->velocity.x) < kSlowPixelsPerSecond;
    const bool atAnEnd = position <= kEndZone || position >= 1 - kEndZone;
    if (!slow && !atAnEnd) return;

    // With five containers, 0.47 / 0.2 = 2.35 gives container 3. Position 1 gives 6, which the
    // clamp brings back to 5.
    const int nearest = static_cast<int>(std::floor(position / horizontalStep)) + 1;
    SnapTo(std::clamp(nearest, 1, childCount));
}

void SlushyFlavorsSlider::SnapTo(int number) {
    SetActiveHandle({});
    selectedFlavor = number;
    motion_ = Motion::Snapping;
}

void SlushyFlavorsSlider::Snap() {
    const float target = PlaceOf(selectedFlavor);
    // Each frame covers a share of the distance left, 4 percent for a frame of 0.02 seconds, so
    // the strip slows down as it arrives.
    const float position = Lerp(scrollRect->horizontalPosition(), target, kSnapRate * Time().delta());
    scrollRect->SetHorizontalPosition(position);

    const float distance = std::abs(position - target);
    // The handle wakes before the motion ends, as easing from 0.01 to 0.001 takes about another
    // second.
    if (distance < kWithinReach) SetActiveHandle(Container(selectedFlavor).Child("HandleBG").Get<Graphic>());
    if (distance < kInPlace) motion_ = Motion::Resting;
}

void SlushyFlavorsSlider::SetActiveHandle(Ref<Graphic> handle) {
    // The old handle is switched off first, so that at most one takes hits; an empty argument
    // leaves none.
    if (activeHandle) activeHandle->takesHits = false;
    activeHandle = handle;
    if (activeHandle) activeHandle->takesHits = true;
}

}  // namespace playhouse
