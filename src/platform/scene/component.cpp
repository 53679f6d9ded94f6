/*
 * Carries a component through its life and passes messages, gestures and timed work to and from
 * it. Refresh compares the switches with what has already been called and makes the callbacks that
 * are owed, and End makes the last ones. Routines and timed calls are handed to the world's
 * scheduler under the component's name for them.
 */
#include "platform/scene/component.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace playhouse {

void Component::SetEnabled(bool enabled) {
    // Before creation only the flag changes, and the Refresh that creates the component reads it.
    if (std::exchange(enabled_, enabled) != enabled && created_) Refresh();
}

void Component::Remove() {
    Objects().doomedComponents_.emplace_back(this);
}

void Component::Refresh() {
    if (!created_ && !ending_ && object_->active()) {
        World& world = Objects();
        if (world.building()) {
            world.unborn_.emplace_back(this);
            return;
        }
        // Set before OnCreate, so that a switch flipped inside it cannot create the component
        // twice.
        created_ = true;
        world.Enrol(*this);
        Guarded([this] { OnCreate(); });
    }
    // Checked again because OnCreate may have destroyed the object.
    if (!created_ || ending_) return;

    if (!object_->active()) StopAllRoutines();
    const bool shouldRun = enabled_ && object_->active();
    // The new state is stored before the callback, so a Refresh from within it sees no change and
    // does not repeat the call.
    if (std::exchange(running_, shouldRun) != shouldRun) {
        // An animation may have switched it on after its turn, which it is then owed.
        if (shouldRun) Objects().moreToAnimate_ = true;
        Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
    }
}

void Component::AnimateAgain() {
    lastAnimated_ = -1;
    Objects().moreToAnimate_ = true;
}

void Component::End() {
    // A second End does nothing. A component that was never created is only marked, and gets
    // neither OnDisable nor OnDestroy.
    if (std::exchange(ending_, true) || !created_) return;
    if (std::exchange(running_, false)) Guarded([this] { OnDisable(); });
    Guarded([this] { OnDestroy(); });
}

void Component::ReportFault(const std::exception& error) const {
    Logs().Fault(fmt::format("{} on \"{}\": {}", NameOf(typeid(*this)), object_->path(), error.what()));
}

void Component::StartRoutine(std::string_view name, Routine routine) {
    if (alive()) Objects().scheduler().Start(*this, name, std::move(routine));
}

void Component::StopRoutine(std::string_view name) {
    Objects().scheduler().StopRoutines(*this, name);
}

void Component::StopAllRoutines() {
    Objects().scheduler().StopRoutines(*this);
}

void Component::CallAfter(std::string_view name, float seconds, std::function<void()> call) {
    // A period of 0 asks for a single call.
    CallEvery(name, seconds, 0, std::move(call));
}

void Component::CallEvery(std::string_view name, float first, float period, std::function<void()> call) {
    Objects().scheduler().Schedule(*this, name, first, period, std::move(call));
}

void Component::CancelCall(std::string_view name) {
    Objects().scheduler().CancelCalls(*this, name);
}

void Component::Answers(std::string name, std::function<void(const Argument&)> answer) {
    // A subclass's answer replaces the one that its base gave.
    std::erase_if(answers_, [&](const auto& known) { return known.first == name; });
    answers_.emplace_back(std::move(name), std::move(answer));
}

bool Component::Receive(std::string_view name, const Argument& argument) {
    const auto found = std::ranges::find_if(answers_, [&](const auto& known) { return known.first == name; });
    if (found == answers_.end()) return false;
    // The answer is copied because it may itself call Answers, which changes the list. One that
    // throws still counts as an answer.
    Guarded([&, answer = found->second] { answer(argument); });
    return true;
}

void Component::Listens(Gesture gesture, GestureHandler handler) {
    handlers_.emplace_back(gesture, std::move(handler));
}

bool Component::ListensFor(Gesture gesture) const {
    return running_ &&
           std::ranges::any_of(handlers_, [&](const auto& entry) { return entry.first == gesture; });
}

void Component::Deliver(Gesture gesture, const PointerEvent& event) {
    // A handler may add others or stop the component, so the loop goes by index and checks
    // running_ each time.
    for (std::size_t i = 0; i < handlers_.size() && running_; ++i) {
        if (handlers_[i].first == gesture) Guarded([&, handler = handlers_[i].second] { handler(event); });
    }
}

}  // namespace playhouse
