/*
 * Builds clips out of tracks, which are timed keys with a way to write them to an object, and
 * cues, which are timed calls. On chooses the target for the tracks added after it. Floats,
 * vectors and colours are all packed into four numbers, so that one kind of track can interpolate
 * them; values that cannot be blended are driven by the index of their key. With merges another
 * clip into this one, shifting its times and resolving its targets below the current one.
 */
#include "platform/anim/clip.h"

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace playhouse {
namespace {

// clang-format off
glm::vec4 Pack(float v) { return {v, 0, 0, 0}; }
glm::vec4 Pack(Vec2 v) { return {v.x, v.y, 0, 0}; }
glm::vec4 Pack(Color v) { return {v.r, v.g, v.b, v.a}; }
void Unpack(glm::vec4 v, float& into) { into = v.x; }
void Unpack(glm::vec4 v, Vec2& into) { into = {v.x, v.y}; }
void Unpack(glm::vec4 v, Color& into) { into = {v.x, v.y, v.z, v.w}; }
// clang-format on

template <typename T>
Keys<glm::vec4> Pack(const Keys<T>& keys) {
    // Track::At reads the first or last key without checking that there is one, so an empty track
    // is refused here.
    if (keys.empty()) throw std::invalid_argument("A track needs a key");
    Keys<glm::vec4> packed;
    for (const Key<T>& key : keys) packed.push_back({key.time, Pack(key.value), key.ease});
    return packed;
}

// A group comes before a graphic, so that children fade along. With neither, a group is added,
// which means that merely reading the alpha can change the object.
float& AlphaOf(Object& object) {
    if (const Ref<CanvasGroup> group = object.Get<CanvasGroup>()) return group->alpha;
    if (const Ref<Graphic> graphic = object.Get<Graphic>()) return graphic->color.a;
    return object.Add<CanvasGroup>().alpha;
}

}  // namespace

Clip::Value Clip::Track::At(float time) const {
    // Finds the first key strictly later than the time, so a key counts from its own moment on.
    // The gap divided by below is then never zero, even when two keys share a time; the later of
    // them wins.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key<Value>::time);
    if (next == keys.begin()) return next->value;
    const auto last = next - 1;
    if (next == keys.end()) return last->value;
    // The ease belongs to the key being approached. From 0 at 1 s to 10 at 3 s, the time 1.5 s is
    // a quarter of the way, which gives 2.5 if the ease is linear.
    return last->value +
           (next->value - last->value) * Eased(next->ease, (time - last->time) / (next->time - last->time));
}

template <typename T, typename Property>
Clip& Clip::AddTrack(const Keys<T>& keys, Property property) {
    // The track can read the property as well as write it, which lets the animator fade from the
    // value found on the object.
    tracks_.push_back(
        {target_, Pack(keys),
         [property](Object& object, Value value) { Unpack(value, std::invoke(property, object)); },
         [property](Object& object) { return Pack(std::invoke(property, object)); }});
    return *this;
}

template <typename T, typename Write>
Clip& Clip::AddJumps(Keys<T> keys, Write write) {
    // Three keys become the numbers 0, 1 and 2, stepped so that no index falls between two keys.
    // The writer holds its own copy of the keys to look them up in.
    Keys<float> indices;
    for (const Key<T>& key : keys)
        indices.push_back({key.time, static_cast<float>(indices.size()), Ease::Step});
    return Drive(
        [keys, write](Object& object, float index) { write(object, keys[static_cast<int>(index)].value); },
        indices);
}

Clip& Clip::Loop() {
    loop_ = true;
    return *this;
}

Clip& Clip::On(std::string path) {
    target_ = std::move(path);
    return *this;
}

Clip& Clip::On(Object& object) {
    target_ = Ref<Object>(object);
    return *this;
}

Clip& Clip::Move(Keys<Vec2> keys) {
    return AddTrack(keys, &Pose::anchoredPosition);
}

Clip& Clip::Shift(Keys<Vec2> keys) {
    // Move has just appended the track, so the last one is the one to mark. Its keys are then
    // offsets that the animator adds to the object's resting position.
    Move(std::move(keys)).tracks_.back().fromRest = true;
    return *this;
}

Clip& Clip::Turn(Keys<float> degrees) {
    return AddTrack(degrees, &Pose::rotation);
}

Clip& Clip::Scale(Keys<float> keys) {
    Keys<Vec2> both;
    for (const Key<float>& key : keys) both.push_back({key.time, Vec2{key.value}, key.ease});
    return Stretch(both);
}

Clip& Clip::Stretch(Keys<Vec2> scales) {
    return AddTrack(scales, &Pose::scale);
}

Clip& Clip::Resize(Keys<Vec2> sizes) {
    return AddTrack(sizes, &Pose::sizeDelta);
}

Clip& Clip::Fade(Keys<float> keys) {
    return AddTrack(keys, AlphaOf);
}

Clip& Clip::Tint(Keys<Color> keys) {
    return AddTrack(keys, [](const Object& object) -> Color& { return object.Get<Graphic>()->color; });
}

Clip& Clip::Fill(Keys<float> amounts) {
    return AddTrack(amounts, [](const Object& object) -> float& { return object.Get<Image>()->fillAmount; });
}

Clip& Clip::Show(Keys<bool> active) {
    return AddJumps(std::move(active), [](Object& object, bool shown) { object.SetActive(shown); });
}

Clip& Clip::Swap(Keys<Sprite> sprites) {
    return AddJumps(std::move(sprites),
                    [](Object& object, const Sprite& sprite) { object.Get<Image>()->sprite = sprite; });
}

Clip& Clip::Drive(std::function<void(Object&, float)> write, Keys<float> keys) {
    // No reader is given, so a cross-fade does not blend this track: its values apply in full from
    // the first frame.
    tracks_.push_back(
        {target_, Pack(keys), [write](Object& object, Value value) { write(object, value.x); }});
    return *this;
}

Clip& Clip::With(const Clip& motion, float delay) {
    // The length grows before the cues are added, because AddCue cuts times off at it. A motion of
    // 0.5 s delayed by 0.8 s stretches a clip of 1 s to 1.3 s.
    length_ = std::max(length_, delay + motion.length_);
    for (Track track : motion.tracks_) {
        track.target = Below(track.target);
        // A delayed track still writes before its first key: it holds that key's value from the
        // start of the clip.
        for (Key<Value>& key : track.keys) key.time += delay;
        tracks_.push_back(std::move(track));
    }
    for (const Cue& cue : motion.cues_) AddCue(cue.time + delay, cue.fire);
    return *this;
}

Clip::Target Clip::Below(const Target& inner) const {
    const auto* path = std::get_if<std::string>(&inner);
    if (!path) return inner;
    // An empty path means the motion's own root, which becomes this clip's target. Otherwise paths
    // are joined: "hand" below "arm" gives "arm/hand".
    if (path->empty()) return target_;
    const auto* outer = std::get_if<std::string>(&target_);
    // With an object as target the child is looked up now, while the clip is being built, and not
    // when it plays.
    if (!outer) return Ref<Object>(std::get<Ref<Object>>(target_)->Child(*path));
    return outer->empty() ? *path : *outer + '/' + *path;
}

Clip& Clip::Event(float time, std::string message, Argument argument) {
    return AddCue(time, [=](Object& object) { object.Send(message, argument, Receiver::Required); });
}

Clip& Clip::Call(float time, std::function<void()> call) {
    return AddCue(time, [call](Object&) { call(); });
}

Clip& Clip::AddCue(float time, std::function<void(Object&)> fire) {
    // Playback stops at the clip's end, so a later cue is pulled back to it: 5 s in a clip of 2 s
    // becomes 2 s. Later growth of the clip does not move it again.
    time = std::min(time, length_);
    // Keeps the cues sorted, as playback walks through them in order; those at the same time fire
    // in the order in which they were added.
    cues_.insert(std::ranges::upper_bound(cues_, time, {}, &Cue::time), {time, std::move(fire)});
    return *this;
}

}  // namespace playhouse
