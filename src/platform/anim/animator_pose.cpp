#include "platform/anim/animator.h"

namespace playhouse {

Ref<Object> Animator::Bind(const Clip::Target& target) {
    const auto* path = std::get_if<std::string>(&target);
    if (!path) return std::get<Ref<Object>>(target);
    if (path->empty()) return object();
    const auto [place, isNew] = bound_.try_emplace(*path);
    if (isNew) Guarded([&, &found = place->second] { found = object().Child(*path); });
    return place->second;
}

void Animator::Pose() {
    NamedClip& state = states_[current_];
    while (state.targets.size() < state.clip.tracks_.size()) {
        state.targets.push_back(Bind(state.clip.tracks_[state.targets.size()].target));
    }

    // Showing an object runs its components, which may stop this animator or play something else.
    const int entry = entries_;
    for (std::size_t track = 0; track < state.targets.size() && StillIn(entry); ++track) {
        if (!state.targets[track]) continue;
        // A track that cannot be written is one fault and is then dropped, so the clip still reaches its end.
        Ref<Object> target = std::exchange(state.targets[track], {});
        Guarded([&] {
            Write(track, *target);
            state.targets[track] = std::move(target);
        });
    }
}

void Animator::Write(std::size_t index, Object& target) {
    const Clip::Track& track = states_[current_].clip.tracks_[index];
    Clip::Value value = track.At(head_->time);
    if (track.fromRest) value += Clip::Value(RestOf(target), 0, 0);
    if (track.read && head_->faded < head_->fade) {
        const Clip::Value from = head_->fadeFrom.try_emplace(index, track.read(target)).first->second;
        value = Lerp(from, value, head_->faded / head_->fade);
    }
    track.write(target, value);
}

Vec2 Animator::RestOf(Object& target) {
    for (const auto& [object, rest] : rests_) {
        if (object.get() == &target) return rest;
    }
    return rests_.emplace_back(target, target.anchoredPosition).second;
}

}  // namespace playhouse
