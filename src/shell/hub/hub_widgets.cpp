/*
 * Drives a button's size frame by frame, from a clock and from the pointer. The pointer is
 * answered after the breath, so its scale wins when both set one. Resets go to a scale of 1, which
 * is therefore the button's resting size.
 */
#include "shell/hub/hub_widgets.h"

namespace playhouse {
namespace {

constexpr float kQuarterBreath = 0.5f;
constexpr float kFullestBreath = 1.15f;
constexpr Vec2 kPointedAtScale{1.2f};
constexpr Vec2 kPressedScale{0.8f};

}  // namespace

void ButtonEffect::OnFrame() {
    if (object().tag == "Button0") Breathe();
    AnswerPointer();
}

void ButtonEffect::Breathe() {
    timer1 += Time().delta();
    // Quarters of half a second: at 1.2 s, ceil(2.4) - 1 = 2, so the height (axis 1) grows. Past 2
    // s the quarter is 4 and the clock starts again.
    const int quarter = static_cast<int>(std::ceil(timer1 / kQuarterBreath)) - 1;
    if (quarter < 0 || quarter > 3) {
        timer1 = 0;
        return;
    }
    const int axis = quarter / 2;
    const bool in = quarter % 2 == 0;
    Vec2& scale = object().scale;
    scale[axis] *= in ? 1 + scaleSpeed1 : 1 - scaleSpeed1;
    if (in ? scale[axis] > kFullestBreath : scale[axis] < 1) {
        scale = Vec2{1};
        if (in) scale[axis] = kFullestBreath;
    }
}

void ButtonEffect::Throb(float& clock, float halfPeriod, float speed) {
    clock += Time().delta();
    Vec2& scale = object().scale;
    scale *= clock <= halfPeriod ? 1 + speed : 1 - speed;
    const bool over = clock > 2 * halfPeriod;
    if (over) clock = 0;
    // A step up and a step down do not cancel out (1.015 * 0.985 = 0.9998), so the size is set
    // back to exactly 1.
    if (over || scale.x < 1) scale = Vec2{1};
}

void ButtonEffect::AnswerPointer() {
    const Ref<Collider> collider = object().Get<Collider>();
    if (!collider) return;
    const bool over = std::ranges::count(Physics().OverlapPoint(Input().pointerInWorld()), collider) > 0;
    // Set only when the pointer enters or leaves, which leaves the breath alone in between.
    if (over != std::exchange(pointedAt_, over)) object().scale = over ? kPointedAtScale : Vec2{1};
    if (over && Input().pointerPressed()) object().scale = kPressedScale;
    if (over && Input().pointerReleased()) object().scale = kPointedAtScale;
}

}  // namespace playhouse
