/*
 * Slides content along the axes that are switched on, by the finger during a drag and by itself
 * afterwards. The drag handlers hold the content by a grip and set its place. The late frame
 * measures the velocity of that motion while the grip lasts, and afterwards lets Coast use it up
 * axis by axis. All of them work within the range from TravelAlong, which is worked out afresh
 * each time, so a change of size counts at once.
 */
#include "platform/ui/scroll_view.h"

#include <glm/common.hpp>

#include "platform/scene/camera.h"
#include "platform/ui/grid_layout.h"

namespace playhouse {
namespace {

/// The part of its speed that coasting content has left after a second.
constexpr float kSpeedKept = 0.135f;
constexpr float kSlowestCoast = 1;
/// A fling's speed is the finger's over about this long.
constexpr float kFlingSeconds = 0.08f;
/// Beyond an end the content follows the finger by this much at first, and then ever less.
constexpr float kGive = 0.5f;
constexpr float kSpringRate = 18;
constexpr float kCloseEnough = 0.1f;

// In a window of 400 a pull of 100 shows as 50 / 1.125, about 44. However long the pull, the
// result stays below the window's length, and the lower bound of 1 keeps an empty window from
// dividing by zero.
float Stretched(float pull, float windowLength) {
    return pull * kGive / (1 + std::abs(pull) * kGive / std::max(windowLength, 1.f));
}

}  // namespace

ScrollView::ScrollView() {
    Listens(Gesture::BeginDrag, &ScrollView::BeginDrag);
    Listens(Gesture::Drag, &ScrollView::Drag);
    Listens(Gesture::EndDrag, &ScrollView::EndDrag);
}

float ScrollView::horizontalPosition() const {
    return PositionAlong(0);
}

void ScrollView::SetHorizontalPosition(float position) {
    SetPositionAlong(0, position);
}

float ScrollView::PositionAlong(int axis) const {
    const auto [low, high] = TravelAlong(axis);
    // Travel from -300 to 0 with the content at -75 gives 0.25. Content with next to no room to
    // travel reads as 0, which also avoids a division by zero.
    return high - low > kCloseEnough ? (high - content->anchoredPosition[axis]) / (high - low) : 0;
}

void ScrollView::SetPositionAlong(int axis, float position) {
    // A list that was just filled must have its new length first.
    if (const Ref<GridLayout> grid = content->Get<GridLayout>(); grid && grid->running()) grid->Arrange();
    const auto [low, high] = TravelAlong(axis);
    content->anchoredPosition[axis] = std::lerp(high, low, position);
    velocity[axis] = 0;
}

ScrollView::Travel ScrollView::TravelAlong(int axis) const {
    const Rect window = object().rect();
    const Vec2 anchor = content->localPosition() - content->anchoredPosition;
    // A negative scale swaps the corners, hence the min and max of both below.
    const Vec2 a = content->rect().min * content->scale, b = content->rect().max * content->scale;
    // For a window from 0 to 400 and content reaching from 0 to 700 about its anchor, high is 0
    // and low is 400 - 700 = -300.
    const float high = (window.min - anchor - glm::min(a, b))[axis];
    const float low = (window.max - anchor - glm::max(a, b))[axis];
    if (low <= high) return {low, high};

    // Content 100 long with a centred pivot, in a window from 0 to 400, has high 50 and low 350.
    // It rests at 200, the middle.
    const float rest = std::lerp(high, low, content->pivot[axis]);
    return {rest, rest};
}

Vec2 ScrollView::InWindow(Vec2 screenPoint) const {
    return object().toWorld().Inverse() * ScreenToWorld(screenPoint);
}

void ScrollView::BeginDrag(const PointerEvent& event) {
    if (!content || grip_) return;
    const Vec2 place = content->anchoredPosition;
    // The grip starts from where the finger was before this touch moved it, so the content does
    // not jump by the distance spent on reaching the drag threshold. A second finger is ignored
    // while the grip lasts.
    grip_ = Grip{event.finger, place - InWindow(event.position - event.delta), place};
}

void ScrollView::Drag(const PointerEvent& event) {
    if (!content || !grip_ || grip_->finger != event.finger) return;
    const Vec2 wanted = InWindow(event.position) + grip_->offset;
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        const float pull = TravelAlong(axis).Excess(wanted[axis]);
        const float stretch = elastic ? Stretched(pull, object().size()[axis]) : 0;
        // Taking away the pull leaves the content at the end of its travel, and the stretch adds
        // back the softened part.
        content->anchoredPosition[axis] = wanted[axis] - pull + stretch;
    }
}

void ScrollView::EndDrag(const PointerEvent& event) {
    if (grip_ && grip_->finger == event.finger) grip_.reset();
}

void ScrollView::OnDisable() {
    // A finger still down then moves nothing until it begins a new drag.
    grip_.reset();
    velocity = Vec2{0};
}

void ScrollView::OnLateFrame() {
    const float seconds = Time().realDelta();
    if (!content || seconds <= 0) return;
    if (grip_) {
        const Vec2 place = content->anchoredPosition;
        const Vec2 moved = place - std::exchange(grip_->lastPlace, place);
        // The content is measured, not the finger, so a softened pull also flings more slowly. At
        // 60 frames a second each frame moves the velocity about a fifth of the way to the latest
        // one.
        if (inertia) velocity = Lerp(velocity, moved / seconds, seconds / kFlingSeconds);
        return;
    }
    for (const int axis : {0, 1}) {
        if (Scrolls(axis)) Coast(axis, seconds);
    }
}

void ScrollView::Coast(int axis, float seconds) {
    const Travel travel = TravelAlong(axis);
    float& place = content->anchoredPosition[axis];
    float& speed = velocity[axis];

    if (const float excess = travel.Excess(place); elastic && std::abs(excess) > kCloseEnough) {
        // A spring damped just enough not to swing, solved exactly so that long frames do no harm.
        const float drift = (speed + kSpringRate * excess) * seconds;
        const float decay = std::exp(-kSpringRate * seconds);
        // The spring acts on the excess, so the place changes by the new excess less the old.
        place += (excess + drift) * decay - excess;
        speed = (speed - kSpringRate * drift) * decay;
        if (std::abs(travel.Excess(place)) > kCloseEnough) return;
        speed = 0;
    } else {
        // The power makes the slowing independent of the frame rate: half a second leaves about
        // 0.37 of the speed.
        speed *= std::pow(kSpeedKept, seconds);
        if (!inertia || std::abs(speed) < kSlowestCoast) speed = 0;
        place += speed * seconds;
        if (!elastic && travel.Excess(place) != 0) speed = 0;
    }
    // Content at rest is put exactly within its travel, which removes the last small excess that
    // the spring leaves.
    if (speed == 0) place = std::clamp(place, travel.low, travel.high);
}

}  // namespace playhouse
