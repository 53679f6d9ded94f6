/*
 * Queues what the devices report and turns it into touches and a back key that hold still for a
 * whole frame. `BeginFrame` ages the touches of the last frame, then applies reports in order
 * until one has to wait. That one and those behind it stay queued, so events are spread over
 * frames but never reordered.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <glm/common.hpp>

#include "platform/scene/camera.h"

namespace playhouse {
namespace {

Vec2 OnScreen(Vec2 position) {
    return glm::clamp(position, Vec2{0}, kScreenSize);
}

}  // namespace

Vec2 InputState::pointerInWorld() const {
    return ScreenToWorld(pointerPosition_);
}

void InputState::FingerDown(long device, Vec2 position) {
    reports_.push_back({Report::Kind::Down, device, OnScreen(position)});
}

void InputState::FingerMove(long device, Vec2 position) {
    reports_.push_back({Report::Kind::Move, device, OnScreen(position)});
}

void InputState::FingerUp(long device) {
    reports_.push_back({Report::Kind::Up, device});
}

void InputState::BackKey(bool down) {
    reports_.push_back({down ? Report::Kind::BackDown : Report::Kind::BackUp});
}

void InputState::ReleaseAll() {
    reports_.push_back({Report::Kind::AllUp});
}

void InputState::CancelFingers() {
    reports_.push_back({Report::Kind::FingersCancelled});
}

void InputState::SetWithheld(bool withheld) {
    // Only the change to withheld queues a lift. The flag itself works at once, so presses still
    // in the queue are dropped too.
    if (withheld && !withheld_) ReleaseAll();
    withheld_ = withheld;
}

void InputState::BeginFrame() {
    // Ended touches must go first, or the loop below would make them Stationary and bring them
    // back.
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2{0};
    }
    backPressed_ = false;

    while (!reports_.empty() && Apply(reports_.front())) reports_.pop_front();
    if (pointer()) pointerPosition_ = pointer()->position;
}

bool InputState::Apply(const Report& report) {
    Touch* const touch = TouchOf(report.device);
    switch (report.kind) {
        case Report::Kind::Down: return touch || withheld_ || Press(report);
        case Report::Kind::Up: return !touch || Lift(*touch);
        case Report::Kind::Move:
            if (!touch || touch->position == report.position) return true;
            // The press keeps its own position for its first frame; the move is applied in the
            // next.
            if (touch->phase == TouchPhase::Began) return false;
            // Moves within a frame add up: from x 10 to 14 to 20 gives a delta of 10.
            touch->delta += report.position - touch->position;
            touch->position = report.position;
            touch->phase = TouchPhase::Moved;
            return true;
        case Report::Kind::BackDown:
            if (!withheld_ && !backHeld_) backPressed_ = backHeld_ = true;
            return true;
        // In the frame of the press both flags are set, so the key stays held and the report
        // waits. In the next, `backPressed_` is false, which clears the hold.
        case Report::Kind::BackUp: backHeld_ &= backPressed_; return !backHeld_;
        case Report::Kind::AllUp: backHeld_ = false; [[fallthrough]];
        case Report::Kind::FingersCancelled:
            // Stops at the first finger that can't end yet, and the whole report is tried again
            // next frame. Fingers that have already ended pass.
            return std::ranges::all_of(touches_, [this](Touch& each) {
                each.cancelled = true;
                return Lift(each);
            });
    }
    return true;
}

bool InputState::Press(const Report& report) {
    // The lifted pointer is still listed in this frame. Without the wait, the line below would
    // swallow a quick second tap when `multiTouch` is off.
    if (pointerReleased()) return false;
    if (!multiTouch && !touches_.empty()) return true;

    // With fingers 0 and 2 listed, the new one gets 1.
    int finger = 0;
    while (std::ranges::count(touches_, finger, &Touch::finger) > 0) ++finger;
    if (finger >= std::ssize(devices_)) devices_.resize(finger + 1);
    devices_[finger] = report.device;
    touches_.push_back({finger, TouchPhase::Began, report.position});
    return true;
}

// A press, and the last move of a flick, each get a frame of their own before the release.
bool InputState::Lift(Touch& touch) {
    if (touch.phase == TouchPhase::Stationary) touch.phase = TouchPhase::Ended;
    return touch.phase == TouchPhase::Ended;
}

const Touch* InputState::pointer() const {
    return touches_.empty() ? nullptr : &touches_.front();
}

Touch* InputState::TouchOf(long device) {
    const auto found = std::ranges::find_if(touches_, [&](const Touch& touch) {
        // Devices reuse their numbers, so an ended touch must not match: a new press by the same
        // device would be taken for a repeat and ignored.
        return touch.phase != TouchPhase::Ended && devices_[touch.finger] == device;
    });
    return found == touches_.end() ? nullptr : &*found;
}

}  // namespace playhouse
