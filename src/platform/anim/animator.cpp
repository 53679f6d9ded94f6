/*
 * Builds a controller of named states and steers it. The building calls append to the states and
 * transitions and return the animator, so they can be chained. Triggers, bools and integers share
 * one map of numbers; setting one only records it, and transitions compare it later, during
 * animation. Play and CrossFade enter a state at once and then ask for a new pose.
 */
#include "platform/anim/animator.h"

#include <fmt/format.h>

namespace playhouse {

Condition Triggered(std::string trigger) {
    // The 1 matches what SetTrigger stores; taking the transition puts it back to 0.
    return {Condition::Kind::Trigger, std::move(trigger), 1};
}

Condition BoolIs(std::string name, bool value) {
    return {Condition::Kind::Bool, std::move(name), value};
}

Condition IntegerIs(std::string name, int value) {
    return {Condition::Kind::Integer, std::move(name), value};
}

Animator& Animator::State(std::string name, Clip clip) {
    states_.push_back({std::move(name), std::move(clip)});
    return *this;
}

Animator& Animator::Then(std::string next) {
    // Needs a state to have been added: with none, the index wraps round and `at` throws.
    return Add({.from = states_.at(states_.size() - 1).name, .to = std::move(next), .atEnd = true});
}

Animator& Animator::OnEnter(std::function<void(Animator&)> behaviour) {
    states_.at(states_.size() - 1).behaviours.push_back(std::move(behaviour));
    return *this;
}

Animator& Animator::When(Condition condition, std::string to) {
    return Add({.to = std::move(to), .when = std::move(condition)});
}

Animator& Animator::Add(Transition transition) {
    transitions_.push_back(std::move(transition));
    return *this;
}

std::size_t Animator::IndexOf(std::string_view state) const {
    const auto found = std::ranges::find(states_, state, &NamedClip::name);
    if (found == states_.end()) {
        throw std::invalid_argument(fmt::format("\"{}\" has no state \"{}\"", object().path(), state));
    }
    return found - states_.begin();
}

void Animator::Play(std::string_view state) {
    CrossFade(state, 0);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    // Enters the state even if it is already playing, unlike the overload without a time. A place
    // of 0.25 in a clip of 2 s starts at 0.5 s.
    Enter(IndexOf(state), 0, Clamp01(normalizedTime));
    AnimateAgain();
}

void Animator::CrossFade(std::string_view state, float seconds) {
    const std::size_t wanted = IndexOf(state);
    if (IsPlaying(wanted)) return;
    Enter(wanted, seconds);
    AnimateAgain();
}

/// For the events at a state's end, it is already over.
bool Animator::IsPlaying(std::size_t state) const {
    if (!head_ || state != current_) return false;
    const Clip& clip = states_[state].clip;
    // A state not yet shown counts as playing even if its clip has no length. Once a clip that
    // does not loop stands at its end it no longer does, so an event there may play the same state
    // again.
    return clip.loop_ || !head_->shown || head_->time < clip.length();
}

void Animator::SetTrigger(std::string_view name) {
    SetInteger(name, 1);
}

void Animator::ResetTrigger(std::string_view name) {
    SetInteger(name, 0);
}

void Animator::SetBool(std::string_view name, bool value) {
    SetInteger(name, value);
}

bool Animator::GetBool(std::string_view name) const {
    return GetInteger(name) != 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    parameters_[std::string(name)] = value;
}

int Animator::GetInteger(std::string_view name) const {
    const auto found = parameters_.find(name);
    // A parameter that was never set reads as 0, so a condition waiting for false holds from the
    // start.
    return found == parameters_.end() ? 0 : found->second;
}

const std::string& Animator::state() const {
    return states_.at(current_).name;
}

float Animator::normalizedTime() const {
    if (!head_) return 0;
    // The tiny floor avoids dividing by zero for a clip without length, which gives 0 until it has
    // ended and 1 after.
    return head_->ended ? 1 : head_->time / std::max(states_[current_].clip.length(), 1e-6f);
}

}  // namespace playhouse
