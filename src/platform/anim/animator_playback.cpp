#include "platform/anim/animator.h"

namespace playhouse {
namespace {

/// States without length can lead round in a circle; a frame follows only so many.
constexpr int kMostStatesInAFrame = 32;

}  // namespace

void Animator::OnAnimate() {
    if (states_.empty()) return;
    if (!head_) Enter(0);
    TakeTransition(head_->ended);
    if (head_->ended) return;

    // A state that has just been asked for is first shown as it begins.
    float seconds = head_->shown ? (realTime ? Time().realDelta() : Time().delta()) * speed : 0;
    for (int states = 0; states < kMostStatesInAFrame && Advance(seconds); ++states) {
    }
}

void Animator::OnDisable() {
    if (object().active()) return;
    current_ = 0;
    head_.reset();
    parameters_.clear();
}

void Animator::Enter(std::size_t state, float fade) {
    current_ = state;
    head_ = Playhead{.fade = fade};
    ++entries_;
    for (const auto& behaviour : states_[state].behaviours) behaviour(*this);
}

bool Animator::TakeTransition(bool atEnd) {
    for (const Transition& transition : transitions_) {
        const Condition& when = transition.when;
        const bool fromHere = transition.from.empty() ? transition.to != state() : transition.from == state();
        if (!fromHere || (transition.atEnd && !atEnd)) continue;
        if (when.kind != Condition::Kind::Always && GetInteger(when.parameter) != when.value) continue;

        if (when.kind == Condition::Kind::Trigger) ResetTrigger(when.parameter);
        Enter(IndexOf(transition.to), transition.fade);
        return true;
    }
    return false;
}

/// Spends as much of `seconds` as the present state has room for. True when there is more to do in this
/// frame.
bool Animator::Advance(float& seconds) {
    const Clip& clip = states_[current_].clip;
    const float room = clip.length() - head_->time;
    const bool reachesEnd = seconds >= room;
    head_->time = reachesEnd ? clip.length() : head_->time + seconds;
    head_->faded += seconds;
    head_->shown = true;
    seconds = reachesEnd ? seconds - room : 0;

    const int entry = entries_;
    Pose();
    if (!FireCues()) return false;
    if (entry != entries_) return true;
    if (!reachesEnd) return false;
    if (TakeTransition(true)) return true;

    if (clip.loop_ && clip.length() > 0) {
        head_->time = 0;
        head_->nextCue = 0;
        return true;
    }
    head_->ended = head_->faded >= head_->fade;
    return false;
}

/// False when the animator was stopped meanwhile.
bool Animator::FireCues() {
    const std::vector<Clip::Cue>& cues = states_[current_].clip.cues_;
    for (const int entry = entries_; running() && head_ && entry == entries_;) {
        if (head_->nextCue == cues.size() || cues[head_->nextCue].time > head_->time) break;
        Guarded([&] { cues[head_->nextCue++].fire(object()); });
    }
    return running() && head_;
}

void Animator::Bind() {
    NamedClip& state = states_[current_];
    while (state.targets.size() < state.clip.tracks_.size()) {
        const auto& target = state.clip.tracks_[state.targets.size()].target;
        Ref<Object>& bound = state.targets.emplace_back();
        const auto* path = std::get_if<std::string>(&target);
        Guarded([&] {
            bound = !path ? std::get<Ref<Object>>(target) : path->empty() ? object() : object().Child(*path);
        });
    }
}

void Animator::Pose() {
    Bind();
    const NamedClip& state = states_[current_];
    const int entry = entries_;
    const float blend = head_->fade > 0 ? Clamp01(head_->faded / head_->fade) : 1;
    // Showing an object runs its components, which may stop this animator or play something else.
    for (std::size_t i = 0; i < state.targets.size() && head_ && entry == entries_; ++i) {
        const Clip::Track& track = state.clip.tracks_[i];
        Object* const target = state.targets[i].get();
        const bool blends = blend < 1 && target && track.read;
        if (blend < 1 && head_->fadeFrom.size() == i)
            head_->fadeFrom.push_back(blends ? track.read(*target) : Clip::Value{});
        if (!target) continue;

        Clip::Value value = track.At(head_->time);
        if (track.fromRest) value += Clip::Value(RestOf(*target), 0, 0);
        track.write(*target, blends ? Lerp(head_->fadeFrom[i], value, blend) : value);
    }
}

Vec2 Animator::RestOf(Object& target) {
    for (const auto& [object, rest] : rests_) {
        if (object.get() == &target) return rest;
    }
    return rests_.emplace_back(target, target.anchoredPosition).second;
}

}  // namespace playhouse
