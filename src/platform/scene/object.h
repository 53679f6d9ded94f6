#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace playhouse {

/// Where an object's rectangle lies in its parent's, in the parent's units (pixels, under a canvas).
struct Pose {
    Vec2 anchoredPosition{0};  ///< Of the pivot, from the anchors.
    Vec2 sizeDelta{0};         ///< The size, less whatever the anchors span.
    Vec2 anchorMin{0.5f};      ///< (0, 0) is the parent's bottom-left corner, (1, 1) its top-right.
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};  ///< The point of the rectangle that it turns and scales about.
    Vec2 scale{1};
    float rotation = 0;  ///< Degrees, anticlockwise.
    float depth = 0;     ///< Orders what queries find, lowest first. Drawing follows the tree instead.
};

/// A named rectangle in the scene's tree, which does what its components do. Later siblings are drawn over
/// earlier ones, and children over their parent.
class Object final : public Referable, public Pose {
public:
    std::string name;
    std::string tag;
    std::string layer;
    /// Enlarges the object and its children on screen only: a button's squash, which the rules never see.
    float drawScale = 1;

    Pose& pose() { return *this; }
    const Pose& pose() const { return *this; }

    Vec2 size() const;
    /// In the object's own space, whose origin is the pivot.
    Rect rect() const;
    /// Of the pivot, from the parent's pivot.
    Vec2 localPosition() const;
    void SetLocalPosition(Vec2 position);
    /// Of the pivot, in world units.
    Vec2 position() const;
    void SetPosition(Vec2 position);
    float worldRotation() const;
    void SetWorldRotation(float degrees);
    Vec2 worldScale() const;
    Affine toParent() const;
    Affine toWorld() const;

    /// Its own switch.
    bool activeSelf() const { return activeSelf_; }
    /// Its own switch and those of all its ancestors.
    bool active() const;
    void SetActive(bool active);

    /// Empty at the top of the tree.
    Ref<Object> parent() const;
    /// "Canvas/PopUps/DailyReward".
    std::string path() const;
    /// Keeps the pose in the world. The object becomes its new parent's last child.
    void SetParent(Object& parent);
    int siblingIndex() const;
    /// An index beyond either end means that end.
    void SetSiblingIndex(int index);
    void BringToFront();
    bool IsWithin(const Object& ancestor) const;

    Object& AddChild(std::string childName);
    int childCount() const { return static_cast<int>(children_.size()); }
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Ref<Object>> children() const;
    /// Without the snapshot, for walks that change nothing.
    const std::vector<std::unique_ptr<Object>>& childList() const { return children_; }
    /// These see inactive children too. `Child` throws where `FindChild` gives an empty reference.
    Object& Child(int index) const;
    Object& Child(std::string_view childPath) const;
    Ref<Object> FindChild(std::string_view childPath) const;

    /// On an active object, outside the building of a scene or template, the component is created at once.
    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// The first component that is a T, or an empty reference.
    template <typename T>
    Ref<T> Get() const;
    /// The same, going on to the active descendants.
    template <typename T>
    Ref<T> GetBelow() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Delivers a named message to each component that answers it, if the object is active.
    void Send(std::string_view message, const Argument& argument = {},
              Receiver receiver = Receiver::Optional);

    /// A copy with the same names, local poses and looks, and none of the behaviour (see `CopyTo`).
    Object& CopyUnder(Object& newParent) const;

    /// Lets an object at the top of the tree outlive its scene.
    void KeepAcrossScenes() { kept_ = true; }
    /// At the end of the frame.
    void Destroy();
    void DestroyNow();

private:
    friend class Component;
    friend class World;

    Component& Adopt(std::unique_ptr<Component> component);
    std::unique_ptr<Object> Detach();
    Vec2 anchorPoint() const;
    void Refresh();
    void EndComponents();
    void Bury();
    void ExpireTree();
    std::vector<Ref<Component>> componentRefs() const;

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool kept_ = false;
    bool ending_ = false;
};

template <typename T>
Ref<T> Object::Get() const {
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return {};
}

template <typename T>
Ref<T> Object::GetBelow() const {
    Ref<T> found = Get<T>();
    for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
        if ((*child)->activeSelf()) found = (*child)->GetBelow<T>();
    }
    return found;
}

}  // namespace playhouse
