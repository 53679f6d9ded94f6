/*
 * Keeps the tree of objects, in which a parent owns its children and each child points back
 * through parent_. A move takes the object out of its old list with Detach, inserts it in the new
 * one and then sets parent_ again, so list and link agree when the call returns. Lookups by path
 * go down one name at a time and take the first match.
 */
#include <fmt/format.h>

#include <algorithm>

#include "platform/scene/object.h"

namespace playhouse {

// A direct child of the root gets null although parent_ is set, so B under A under the root has
// the path "A/B".
Ref<Object> Object::parent() const {
    const bool atTop = !parent_ || !parent_->parent_;
    return atTop ? nullptr : parent_;
}

std::string Object::path() const {
    return parent() ? parent_->path() + '/' + name : name;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Object::SetParent(Object& parent) {
    if (&parent == parent_) return;
    // IsWithin counts the object itself, so this also refuses an object as its own parent, and it
    // does so before anything has changed.
    if (ending_ || parent.ending_ || parent.IsWithin(*this)) {
        throw std::logic_error(fmt::format("\"{}\" cannot go under \"{}\"", path(), parent.path()));
    }
    const Vec2 oldPosition = position(), oldSize = size(), oldScale = worldScale();
    const float oldRotation = worldRotation();

    parent.children_.push_back(Detach());
    parent_ = &parent;

    // size() now answers under the new parent: if it was 100 and now reads 120, sizeDelta loses
    // 20.
    sizeDelta += oldSize - size();
    // A world scale of 2 under a parent at 4 becomes a scale of 0.5. With a zero on either axis
    // there is no quotient, and scale stays as it was.
    if (const Vec2 outer = parent.worldScale(); outer.x != 0 && outer.y != 0) scale = oldScale / outer;
    SetWorldRotation(oldRotation);
    SetPosition(oldPosition);
    Refresh();
}

// Needs a parent. The result is the sole owner, so dropping it destroys the object.
std::unique_ptr<Object> Object::Detach() {
    const auto place = parent_->children_.begin() + siblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent_->children_.erase(place);
    parent_ = nullptr;
    return self;
}

int Object::siblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                            siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    Object* const parent = parent_;
    if (!parent) return;
    std::unique_ptr<Object> self = Detach();
    // Clamped after the removal: moving A to 2 in A, B, C leaves B, C and gives B, C, A.
    parent->children_.insert(parent->children_.begin() + std::clamp(index, 0, parent->childCount()),
                             std::move(self));
    parent_ = parent;
}

void Object::BringToFront() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Object& Object::AddChild(std::string childName) {
    Object& child = *children_.emplace_back(std::make_unique<Object>());
    child.name = std::move(childName);
    child.parent_ = this;
    return child;
}

std::vector<Ref<Object>> Object::children() const {
    std::vector<Ref<Object>> snapshot;
    snapshot.reserve(children_.size());
    for (const auto& child : children_) snapshot.emplace_back(*child);
    return snapshot;
}

Object& Object::Child(int index) const {
    if (index < 0 || index >= childCount()) {
        throw std::out_of_range(fmt::format("\"{}\" has no child {}", path(), index));
    }
    return *children_[index];
}

Object& Object::Child(std::string_view childPath) const {
    const Ref<Object> child = FindChild(childPath);
    if (!child) throw std::out_of_range(fmt::format("\"{}\" has no child \"{}\"", path(), childPath));
    return *child;
}

Ref<Object> Object::FindChild(std::string_view childPath) const {
    const auto slash = childPath.find('/');
    for (const auto& child : children_) {
        if (child->name != childPath.substr(0, slash)) continue;
        if (slash == childPath.npos) return *child;
        // A dead end moves on to the next sibling, so "A/B" is found under a second A when the
        // first has no B.
        if (Ref<Object> found = child->FindChild(childPath.substr(slash + 1))) return found;
    }
    return {};
}

}  // namespace playhouse
