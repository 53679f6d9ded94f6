#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "platform/anim/animator.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"

namespace playhouse {

/// The vocabulary that scenes are written in: a handle on an object, passed by value. Nouns add a child and
/// return it; the other words describe the object and return it again. Places are pixels from the parent's
/// centre, y up.
///
///     Node cup = canvas.Picture("Cup", "slushy/cup").At(0, -120);
///     cup.Button("Lid", "slushy/lid").At(0, 260).OnClick(scene, &CupScene::LidClicked);
///     scene.cupImage = cup;  // Becomes a reference to the object, or to whichever component is asked for.
class Node {
public:
    Node(Object& object) : object_(&object) {}

    Object& object() const { return *object_; }
    Object* operator->() const { return object_; }
    operator Object&() const { return *object_; }
    template <typename T>
    operator Ref<T>() const;

    // At the top of a scene.
    Node MainCamera(std::string name = "Main Camera") const;
    Node Camera(std::string name) const;
    Node Canvas(std::string name, int order = 0) const;

    /// An object with no look and no size: a holder, or a marker.
    Node Group(std::string name) const;
    /// One that fills its parent.
    Node Layer(std::string name) const;
    /// At the sprite's own size.
    Node Picture(std::string name, Sprite sprite) const;
    /// A nine-slice picture.
    Node Panel(std::string name, Sprite sprite, Vec2 size, Vec2 border) const;
    /// A plain colour that fills its parent.
    Node Wash(std::string name, Color color) const;
    Node RawPicture(std::string name, Vec2 size, TextureRef texture = {}) const;
    Node Label(std::string name, std::string text, float fontSize, Color color) const;
    /// Unseen, but it takes hits.
    Node TouchArea(std::string name, Vec2 size) const;
    Node Button(std::string name, Sprite sprite) const;
    Node Particles(std::string name, Emitter emitter) const;
    Node Sound(std::string name, std::string clip) const;
    /// A masked window that scrolls sideways. Returns the window; its child "Content" has the given size and
    /// begins at its left end.
    Node ScrollRow(std::string name, Vec2 window, float contentWidth) const;
    /// A descendant that is already there.
    Node operator[](std::string_view path) const { return object_->Child(path); }

    Node At(Vec2 place) const;
    Node At(float x, float y) const { return At({x, y}); }
    Node Size(Vec2 size) const;
    Node Size(float width, float height) const { return Size({width, height}); }
    /// Shows the picture as large as fits this box, whichever sprite it is given later.
    Node Fit(float width, float height) const;
    Node Scale(float factor) const { return Scale(factor, factor); }
    Node Scale(float x, float y) const;
    Node Turn(float degrees) const;
    /// (0.5, 0) is the middle of the bottom edge. `At` places this point.
    Node Pivot(float x, float y) const;
    /// The point of the parent that `At` measures from; (0, 1) is its top-left corner.
    Node Anchor(float x, float y) const;
    Node FillParent() const;

    Node Tint(Color color) const;
    Node Outline(float width, Color color) const;
    Node Filled(FillMethod method, float amount) const;
    /// Through a canvas group, so the children fade too.
    Node Alpha(float alpha) const;
    /// Its children show only through its picture, which itself is not drawn unless `shown`.
    Node Masks(bool shown = false) const;
    Node Hidden() const;
    /// The object stays active; only its graphic is switched off.
    Node Undrawn() const;
    Node Tagged(std::string tag) const;
    Node OnLayer(std::string layer) const;

    /// Its graphic stops fingers, over at least `least` pixels each way.
    Node TakesHits(float least = 0) const;
    Node Solid(Shape shape = BoxShape{}) const;
    Node Trigger(Shape shape = BoxShape{}) const;

    /// Makes it a button, if it is not one yet.
    Node OnClick(std::function<void()> action) const;
    template <typename Target, typename Method, typename... Args>
    Node OnClick(Target& target, Method method, Args... args) const {
        return OnClick([ref = Ref<Target>(target), method, args...] { std::invoke(method, *ref, args...); });
    }

    /// The method is given the `PointerEvent` if it takes one, and otherwise `args`.
    Node On(Gesture gesture, GestureHandler handler) const;
    template <typename Target, typename Method, typename... Args>
    Node On(Gesture gesture, Target& target, Method method, Args... args) const;

    /// Its animator, added if need be.
    Animator& Animate() const { return Ensure<Animator>(); }
    /// An animator with this one clip, playing from the start.
    Node Plays(Clip clip) const;
    /// For a look that follows the rules' state: called in each frame, after the rules, while it is active.
    Node EachFrame(std::function<void()> show) const;

    template <typename T, typename... Args>
    T& Add(Args&&... args) const {
        return object_->Add<T>(std::forward<Args>(args)...);
    }
    /// Like `Add`, for a component that needs no settings.
    template <typename T>
    Node With() const {
        Add<T>();
        return *this;
    }
    /// Throws when it has none.
    template <typename T>
    T& Get() const;
    template <typename T>
    T& Ensure() const {
        const Ref<T> present = object_->Get<T>();
        return present ? *present : Add<T>();
    }

private:
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    Object* object_;
};

/// A block of equal cells, filled in reading order and centred on the parent.
struct Grid {
    int columns = 1;
    int rows = 1;
    Vec2 pitch{0};
};

Vec2 GridCell(int index, const Grid& grid);

template <typename T>
Node::operator Ref<T>() const {
    if constexpr (std::is_same_v<T, Object>) {
        return object_;
    } else {
        return Get<T>();
    }
}

template <typename T>
T& Node::Get() const {
    const Ref<T> component = object_->Get<T>();
    if (!component) ThrowMissing(typeid(T));
    return *component;
}

template <typename Target, typename Method, typename... Args>
Node Node::On(Gesture gesture, Target& target, Method method, Args... args) const {
    return On(gesture, [ref = Ref<Target>(target), method, args...](const PointerEvent& event) {
        if constexpr (std::is_invocable_v<Method, Target&, const PointerEvent&>) {
            std::invoke(method, *ref, event);
        } else {
            std::invoke(method, *ref, args...);
        }
    });
}

}  // namespace playhouse
