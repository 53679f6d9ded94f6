#pragma once

#include <functional>
#include <glm/vec4.hpp>
#include <string>
#include <variant>
#include <vector>

#include "platform/anim/ease.h"
#include "platform/render/sprite.h"
#include "platform/scene/object.h"

namespace playhouse {

/// A value at a moment, in seconds, and the ease with which it is reached.
template <typename T>
struct Key {
    float time = 0;
    T value{};
    Ease ease = Ease::Smooth;
};

template <typename T>
using Keys = std::vector<Key<T>>;

/// Keyframed motion, which writes only what it has tracks for. Tracks and events belong to the animator's own
/// object until `On` names another:
///
///     Clip(0.6f).Scale({{0, 0}, {0.4f, 1, Ease::OutBack}})
///               .On("Lid").Turn({{0.3f, 0}, {0.6f, 40}})
///               .Event(0.6f, "MenuOpened")
///
/// Before its first key and after its last, a track holds that key's value.
class Clip {
public:
    /// With no length and no tracks, a state in which nothing moves.
    explicit Clip(float seconds = 0) : length_(seconds) {}

    Clip& Loop();
    /// The tracks that follow move this descendant ("" is the animator's own object), or any other object. A
    /// path that is not there when first played is a fault; an object that has since gone is skipped.
    Clip& On(std::string path);
    Clip& On(Object& object);

    /// The anchored position.
    Clip& Move(Keys<Vec2> keys);
    /// The same, as an offset from where the object stood when this animator first moved it.
    Clip& Shift(Keys<Vec2> keys);
    Clip& Turn(Keys<float> degrees);
    Clip& Scale(Keys<float> keys);
    Clip& Stretch(Keys<Vec2> scales);
    Clip& Resize(Keys<Vec2> sizes);
    /// The alpha of the object's canvas group, or else of its graphic. One with neither is given a group.
    Clip& Fade(Keys<float> keys);
    Clip& Tint(Keys<Color> keys);
    Clip& Fill(Keys<float> amounts);
    /// These two jump at their keys.
    Clip& Show(Keys<bool> active);
    Clip& Swap(Keys<Sprite> sprites);
    /// Any other number.
    Clip& Drive(std::function<void(Object&, float)> write, Keys<float> keys);

    /// Lays in the tracks and events of another clip, `delay` seconds late, with what `On` named as its own
    /// object. This clip grows until the other fits in once.
    Clip& With(const Clip& motion, float delay = 0);

    /// A named message to the animator's own object, which must answer it. However long a frame is, no event
    /// is skipped; a jump by `Play` passes none.
    Clip& Event(float time, std::string message, Argument argument = {});
    /// For effects that are content's own, such as a puff or a sound.
    Clip& Call(float time, std::function<void()> call);

    float length() const { return length_; }

private:
    friend class Animator;

    /// Every kind of value travels as up to four numbers.
    using Value = glm::vec4;

    /// A path below the animator's object, or some object itself.
    using Target = std::variant<std::string, Ref<Object>>;

    struct Track {
        Target target;
        Keys<Value> keys;
        std::function<void(Object&, Value)> write;
        /// What shows now, for a cross-fade to start from. Tracks without it jump.
        std::function<Value(Object&)> read;
        bool fromRest = false;

        Value At(float time) const;
    };
    struct Cue {
        float time;
        std::function<void(Object&)> fire;
    };

    template <typename T, typename Property>
    Clip& AddTrack(const Keys<T>& keys, Property property);
    template <typename T, typename Write>
    Clip& AddJumps(Keys<T> keys, Write write);
    Clip& AddCue(float time, std::function<void(Object&)> fire);
    Target Below(const Target& inner) const;

    float length_;
    bool loop_ = false;
    Target target_;
    std::vector<Track> tracks_;
    std::vector<Cue> cues_;  ///< In the order of their times.
};

}  // namespace playhouse
