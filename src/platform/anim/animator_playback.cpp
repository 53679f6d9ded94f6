#include "platform/anim/animator.h"

namespace playhouse {
namespace {

/// States without length can lead round in a circle; a frame follows only so many.
constexpr int kMostStatesInAFrame = 32;
/// Frames that add up to a clip's length, but for rounding, reach its end.
constexpr float kRounding = 1e-4f;

}  // namespace

void Animator::OnAnimate() {
    if (states_.empty()) return;
    const bool timePassed = std::exchange(lastFrame_, Time().frame()) != Time().frame();
    if (!head_) Enter(0);
    if (head_) TakeTransition(head_->ended);
    if (!head_ || head_->ended) return;

    // A state that has just been asked for is first shown as it begins.
    float seconds = !timePassed || !head_->shown ? 0 : realTime ? Time().realDelta() : Time().delta();
    for (int states = 0; states < kMostStatesInAFrame && running() && head_; ++states) {
        const int entry = entries_;
        if (RunToEnd(seconds)) {
            if (!GoOnFromEnd()) return;
        } else if (entry == entries_) {
            return;
        } else {
            seconds = 0;  // An event played something else.
        }
    }
}

void Animator::OnDisable() {
    if (object().active()) return;
    current_ = 0;
    head_.reset();
    parameters_.clear();
}

void Animator::Enter(std::size_t state, float fade, float normalizedTime) {
    const Clip& clip = states_[state].clip;
    current_ = state;
    head_ = Playhead{.time = normalizedTime * clip.length(), .fade = fade};
    if (head_->time > 0) {
        head_->nextCue =
            std::ranges::upper_bound(clip.cues_, head_->time, {}, &Clip::Cue::time) - clip.cues_.begin();
    }
    ++entries_;
    for (const auto& behaviour : states_[state].behaviours) Guarded([&] { behaviour(*this); });
}

bool Animator::Leaves(const Transition& transition) const {
    if (!transition.from.empty()) return transition.from == state();
    // A trigger left waiting would bring the animator back here long after it was meant.
    return transition.to != state() || transition.when.kind == Condition::Kind::Trigger;
}

bool Animator::TakeTransition(bool atEnd) {
    for (const Transition& transition : transitions_) {
        const Condition& when = transition.when;
        if (!Leaves(transition) || (transition.atEnd && !atEnd)) continue;
        if (when.kind != Condition::Kind::Always && GetInteger(when.parameter) != when.value) continue;

        if (when.kind == Condition::Kind::Trigger) ResetTrigger(when.parameter);
        Enter(IndexOf(transition.to), transition.fade);
        return true;
    }
    return false;
}

/// Spends `seconds` on the present state, halting at each event, which so sees the pose of its own moment and
/// may change the speed. True when the state's end was reached; `seconds` is then what is left over.
bool Animator::RunToEnd(float& seconds) {
    const Clip& clip = states_[current_].clip;
    for (const int entry = entries_;;) {
        const float halt =
            head_->nextCue < clip.cues_.size() ? clip.cues_[head_->nextCue].time : clip.length();
        const float room = halt - head_->time;
        const float step = seconds * std::max(speed, 0.f);
        const bool halts = step >= room - kRounding;
        head_->time = halts ? halt : head_->time + step;
        head_->faded += halts && halt < clip.length() ? room : step;
        head_->shown = true;
        if (step > 0) seconds *= std::max(0.f, 1 - room / step);

        Pose();
        FireCues(entry);
        if (!halts || !StillIn(entry)) return false;
        if (halt >= clip.length()) return true;
    }
}

/// False when there is nothing more to play.
bool Animator::GoOnFromEnd() {
    if (TakeTransition(true)) return true;
    const Clip& clip = states_[current_].clip;
    if (clip.loop_ && clip.length() > 0) {
        head_->time = 0;
        head_->nextCue = 0;
        return true;
    }
    head_->ended = head_->faded >= head_->fade;
    return false;
}

void Animator::FireCues(int entry) {
    const std::vector<Clip::Cue>& cues = states_[current_].clip.cues_;
    while (StillIn(entry) && head_->nextCue < cues.size() && cues[head_->nextCue].time <= head_->time) {
        Guarded([&] { cues[head_->nextCue++].fire(object()); });
    }
}

}  // namespace playhouse
