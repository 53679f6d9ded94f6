/*
 * Makes a pressed object shrink and spring back, and runs a button's actions on a click. Gestures
 * set `looksPressed_` through `ShowPressed`, which wakes the spring; `OnAnimate` then moves the
 * object's `drawScale` towards its goal until it rests.
 */
#include "platform/ui/button.h"

#include "platform/ui/canvas.h"

namespace playhouse {
namespace {

// A quick spring that overshoots once or twice.
constexpr float kStiffness = 900;
constexpr float kFriction = 22;
/// A longer step would make the spring fly apart.
constexpr float kLongestSpringStep = 1.f / 120;
constexpr float kRestingDistance = 0.001f;
constexpr float kRestingSpeed = 0.02f;

}  // namespace

void Actions::Invoke() const {
    // A copy, because an action may change the list.
    for (const auto& action : std::vector(actions_)) action();
}

Pressable::Pressable() {
    Listens(Gesture::Down, &Pressable::OnPointerDown);
    Listens(Gesture::Up, &Pressable::OnPointerUp);
    Listens(Gesture::Enter, [this](const PointerEvent&) { ShowPressed(held_); });
    Listens(Gesture::Exit, [this](const PointerEvent&) { ShowPressed(false); });
}

bool Pressable::IsInteractable() const {
    if (!running() || !interactable) return false;
    // The walk starts at the object itself, so a group on it counts too; a disabled group is
    // passed over.
    for (Ref<Object> above = object(); above; above = above->parent()) {
        const Ref<CanvasGroup> group = above->Get<CanvasGroup>();
        if (group && group->enabled() && !group->interactable) return false;
    }
    return true;
}

void Pressable::OnPointerDown(const PointerEvent&) {
    // Kept until the finger lifts or this is disabled, so that `Enter` shows the press again only
    // if it began while interactable.
    held_ = IsInteractable();
    ShowPressed(held_);
}

void Pressable::OnPointerUp(const PointerEvent&) {
    held_ = false;
    ShowPressed(false);
}

void Pressable::ShowPressed(bool pressed) {
    if (std::exchange(looksPressed_, pressed) != pressed) springing_ = true;
}

void Pressable::OnAnimate() {
    if (!springing_) return;
    float& scale = object().drawScale;
    const float goal = looksPressed_ ? pressedScale : 1;
    for (float left = Time().realDelta(); left > 0; left -= kLongestSpringStep) {
        const float step = std::min(left, kLongestSpringStep);
        // From rest at scale 1 with goal 0.9, a full step of 1/120 s gives speed -0.75 and scale
        // 0.99375.
        springSpeed_ += ((goal - scale) * kStiffness - springSpeed_ * kFriction) * step;
        scale += springSpeed_ * step;
    }
    // Both must be small: the scale passes its goal at speed, and stands still for a moment where
    // it turns.
    springing_ = std::abs(goal - scale) > kRestingDistance || std::abs(springSpeed_) > kRestingSpeed;
    if (!springing_) scale = goal;
}

void Pressable::OnDisable() {
    held_ = looksPressed_ = springing_ = false;
    springSpeed_ = 0;
    object().drawScale = 1;
}

Button::Button() {
    Listens(Gesture::Click, [this](const PointerEvent&) {
        if (IsInteractable()) onClick.Invoke();
    });
}

}  // namespace playhouse
