/*
 * Keeps a stroke for each finger that comes down while the router is enabled, and turns its
 * touches into gestures. Dispatch begins or finds the stroke, and Follow carries it on: hovering
 * first, then press, drag and release. Presses and drags go to the nearest listener among the
 * touched object and its ancestors, sought separately for each family of gestures. Handlers run in
 * the middle of all this and may end strokes, so `ended` is checked again between steps, and only
 * Dispatch takes strokes out of the map.
 */
#include "platform/ui/pointer_router.h"

#include <algorithm>
#include <array>

#include "platform/ui/hit_test.h"
#include "platform/ui/scroll_view.h"

namespace playhouse {
namespace {

using GestureFamily = std::array<Gesture, 3>;
constexpr GestureFamily kPress{Gesture::Down, Gesture::Up, Gesture::Click};
constexpr GestureFamily kDrag{Gesture::BeginDrag, Gesture::Drag, Gesture::EndDrag};

Ref<Object> TopmostAt(Vec2 screenPoint) {
    const std::vector<Ref<Object>> hits = GraphicsHitAt(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

// Listening for one gesture of a family is enough to become the target of all three, and so to
// keep them from the ancestors.
Ref<Object> NearestListener(Ref<Object> object, const GestureFamily& family) {
    for (; object; object = object->parent()) {
        for (const auto& component : object->components()) {
            const auto heard = [&](Gesture gesture) { return component->ListensFor(gesture); };
            if (std::ranges::any_of(family, heard)) return object;
        }
    }
    return {};
}

void Deliver(const Ref<Object>& target, Gesture gesture, const PointerEvent& event) {
    // By index, because a handler may add components or destroy the object.
    for (std::size_t i = 0; target && i < target->components().size(); ++i) {
        target->components()[i]->Deliver(gesture, event);
    }
}

}  // namespace

std::vector<Ref<Object>> PointerRouter::HitsAt(Vec2 screenPoint) const {
    return GraphicsHitAt(screenPoint);
}

bool PointerRouter::Reaches(Vec2 screenPoint, const Object& object) const {
    if (!enabled) return false;
    const Ref<Object> hit = TopmostAt(screenPoint);
    // The two families are asked separately because one touch can serve two objects, such as a
    // button for the press and the list around it for the drag.
    return NearestListener(hit, kPress).get() == &object || NearestListener(hit, kDrag).get() == &object;
}

void PointerRouter::Dispatch() {
    for (const Touch& touch : Input().touches()) {
        if (touch.phase == TouchPhase::Began && enabled) {
            strokes_[touch.finger] = {.event = {.finger = touch.finger, .pressPosition = touch.position}};
        }
        const auto stroke = strokes_.find(touch.finger);
        // A finger that came down while the router was disabled has no stroke, and stays unheard
        // until it comes down again.
        if (stroke == strokes_.end()) continue;
        if (!stroke->second.ended) Follow(stroke->second, touch);
        if (touch.phase == TouchPhase::Ended) strokes_.erase(stroke);
    }
}

void PointerRouter::CancelStrokes() {
    Input().CancelFingers();
    EndStrokes();
}

void PointerRouter::Reset() {
    dragThreshold = kUsualDragThreshold;
    enabled = true;
    // An object that outlives the scene must not wait for ever for its finger to lift.
    EndStrokes();
}

// A handler of the strokes' own gestures may call for this, so they are only marked ended, and are forgotten
// when their fingers lift.
void PointerRouter::EndStrokes() {
    for (auto& [finger, stroke] : strokes_) {
        if (stroke.ended) continue;
        // Hovering ends first here, so the Up and EndDrag that follow name no hovered object.
        stroke.Hover(nullptr);
        stroke.Release(/*cancelled=*/true);
    }
}

void PointerRouter::Follow(Stroke& stroke, const Touch& touch) const {
    PointerEvent& event = stroke.event;
    event.position = touch.position;
    event.delta = touch.delta;
    // Must come before Press, which takes the hovered object as the pressed one.
    stroke.Hover(TopmostAt(touch.position));

    // Any of these gestures may end the stroke before its finger lifts.
    if (touch.phase == TouchPhase::Began && !stroke.ended) stroke.Press();
    if (event.moving() && event.dragged && !stroke.ended) {
        const bool farEnough = Distance(event.position, event.pressPosition) >= dragThreshold;
        // `enabled` matters only for the beginning; a drag under way goes on without it. With a
        // threshold of 10, a finger 6 across and 8 up from its press is just far enough, and the
        // first Drag follows BeginDrag in the same touch.
        if (!event.dragging && farEnough && enabled) stroke.BeginDrag();
        if (event.dragging && !stroke.ended) Deliver(event.dragged, Gesture::Drag, event);
    }
    if (touch.phase == TouchPhase::Ended) stroke.Release(touch.cancelled);
}

void PointerRouter::Stroke::Hover(Ref<Object> object) {
    event.hovered = object;
    std::vector<Ref<Object>> now;
    for (; object; object = object->parent()) now.push_back(object);

    // Only the difference between the two chains is told. Moving from one child to its sibling
    // exits the first and enters the second, while their common parent hears nothing.
    const std::vector<Ref<Object>> before = std::exchange(entered, now);
    for (const Ref<Object>& each : before) {
        if (std::ranges::count(now, each) == 0) Deliver(each, Gesture::Exit, event);
    }
    for (const Ref<Object>& each : now) {
        if (std::ranges::count(before, each) == 0) Deliver(each, Gesture::Enter, event);
    }
}

void PointerRouter::Stroke::Press() {
    event.pressed = event.hovered;
    pressTarget = NearestListener(event.pressed, kPress);
    Deliver(pressTarget, Gesture::Down, event);

    // Only now, because the press may have lifted the object out of a list, or made it draggable.
    event.dragged = NearestListener(event.pressed, kDrag);
    const Ref<ScrollView> list = event.dragged ? event.dragged->Get<ScrollView>() : nullptr;
    if (list) list->velocity = Vec2{0};  // A touch catches a coasting list.
}

void PointerRouter::Stroke::BeginDrag() {
    event.dragging = true;
    Deliver(event.dragged, Gesture::BeginDrag, event);
    // A drag that belongs to another object takes the finger from the pressed one, which hears Up
    // at once and, its target now emptied, no Click later. An object that listens for both keeps
    // its press and can still be clicked after dragging.
    if (pressTarget != event.dragged) Deliver(std::exchange(pressTarget, nullptr), Gesture::Up, event);
}

void PointerRouter::Stroke::Release(bool cancelled) {
    // Marked ended before any handler runs, so a release called for from inside one does nothing.
    if (std::exchange(ended, true)) return;
    event.cancelled = cancelled;
    // Decided before Up is delivered, whose handler may change the tree. The finger may have
    // wandered, as long as what it is over now leads to the same press target.
    const bool clicked = !cancelled && NearestListener(event.hovered, kPress) == pressTarget;
    const Ref<Object> pressed = std::exchange(pressTarget, nullptr);
    Deliver(pressed, Gesture::Up, event);
    if (clicked) Deliver(pressed, Gesture::Click, event);
    if (event.dragging) Deliver(event.dragged, Gesture::EndDrag, event);
    Hover(nullptr);
}

}  // namespace playhouse
