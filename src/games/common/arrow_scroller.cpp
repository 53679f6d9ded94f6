/*
 * Moves a row's horizontal position, between 0 and 1, while an arrow is held and, if glides is
 * set, a little longer. A press asks pace for the speed and drops any earlier motion, OnFrame
 * applies it, and the release hands it to inertia to fade out.
 */
#include "games/common/arrow_scroller.h"

namespace playhouse {
namespace {

constexpr float kGlideKeptEachFrame = 0.95f;
constexpr float kSlowestGlide = 0.05f;

}  // namespace

ArrowScroller::Pace ArrowScroller::Steady(float speed) {
    return [speed](const ScrollView&) { return speed; };
}

ArrowScroller::Pace ArrowScroller::ButtonsASecond(int buttons) {
    return [buttons](const ScrollView& row) {
        const int outOfSight = row.content->childCount() - buttons;
        // With 9 children and 3 buttons, 6 are out of sight and the speed is 0.5, so the whole row
        // takes two seconds. The fallback avoids dividing by zero.
        return outOfSight > 0 ? static_cast<float>(buttons) / outOfSight : 1;
    };
}

ArrowScroller::Pace ArrowScroller::WidthsASecond(float share) {
    return [share](const ScrollView& row) {
        const float width = row.content->size().x;
        // The added 1 keeps the divisor above zero when the content fits its window.
        return width * share / (std::max(width - row.object().size().x, 0.f) + 1);
    };
}

void ArrowScroller::ButtonPointerDown(Way way) {
    if (!running()) return;
    onPress();
    scrollMenu = way;
    speed = static_cast<int>(way) * pace(*scrollRect);
    inertia = 0;
    scrollRect->velocity = {0, 0};
}

void ArrowScroller::ButtonPointerUp() {
    if (glides && scrollMenu != Way::None) inertia = speed;
    scrollMenu = Way::None;
}

void ArrowScroller::OnFrame() {
    if (scrollMenu != Way::None) {
        Scroll(speed);
        whileHeld();
    } else if (std::abs(inertia) > kSlowestGlide) {
        Scroll(inertia);
        // The fade goes by frames, not seconds: a glide from 0.5 ends after 45 of them.
        inertia *= kGlideKeptEachFrame;
    }
}

void ArrowScroller::OnDisable() {
    scrollMenu = Way::None;
    inertia = 0;
}

void ArrowScroller::Scroll(float velocity) {
    scrollRect->SetHorizontalPosition(Clamp01(scrollRect->horizontalPosition() + velocity * Time().delta()));
}

}  // namespace playhouse
