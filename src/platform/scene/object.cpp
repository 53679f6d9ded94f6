/*
 * Switches objects on and off, delivers messages, and copies and destroys subtrees. Walks that run
 * callbacks mostly go over snapshots of references and test each one, since a callback may destroy
 * what comes next. Destruction first ends all components while the tree still stands, then expires
 * the subtree and moves it to the world's graveyard.
 */
#include "platform/scene/object.h"

#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace playhouse {

bool Object::active() const {
    return activeSelf_ && alive() && (!parent_ || parent_->active());
}

void Object::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) Refresh();
}

void Object::Refresh() {
    for (const Ref<Component>& component : componentRefs()) {
        if (component) component->Refresh();
    }
    for (const Ref<Object>& child : children()) {
        if (child) child->Refresh();
    }
}

std::vector<Ref<Component>> Object::componentRefs() const {
    std::vector<Ref<Component>> snapshot;
    snapshot.reserve(components_.size());
    for (const auto& component : components_) snapshot.emplace_back(*component);
    return snapshot;
}

Component& Object::Adopt(std::unique_ptr<Component> component) {
    Component& adopted = *components_.emplace_back(std::move(component));
    // Must come before Refresh, which asks the object whether it is active.
    adopted.object_ = this;
    adopted.Refresh();
    return adopted;
}

void Object::Send(std::string_view message, const Argument& argument, Receiver receiver) {
    bool answered = false;
    if (active()) {
        for (const Ref<Component>& component : componentRefs()) {
            // Every component hears the message, even after another has answered.
            answered |= component && component->Receive(message, argument);
        }
    }
    if (!answered && receiver == Receiver::Required) {
        Logs().Fault(fmt::format("Nothing on \"{}\" answers \"{}\"", path(), message));
    }
}

Object& Object::CopyUnder(Object& newParent) const {
    // Taken before the copy exists, so that copying an object under itself does not include the
    // new copy.
    const std::vector<Ref<Object>> originals = children();
    return Instantiate(
        [&](Object& parent) -> Object& {
            Object& copy = parent.AddChild(name);
            copy.pose() = pose();
            copy.tag = tag;
            copy.layer = layer;
            copy.activeSelf_ = activeSelf_;
            for (const auto& component : components_) {
                const std::size_t twin = copy.components_.size();
                component->CopyTo(copy);
                // CopyTo may add nothing, so the count is compared first. Setting the flag
                // directly makes no callback.
                if (twin < copy.components_.size()) copy.components_[twin]->enabled_ = component->enabled_;
            }
            for (const Ref<Object>& child : originals) child->CopyUnder(copy);
            return copy;
        },
        newParent);
}

void Object::Destroy() {
    Objects().doomedObjects_.emplace_back(this);
}

void Object::DestroyNow() {
    // Stops a callback that destroys its own object from starting over.
    if (ending_) return;
    EndComponents();
    Bury();
}

void Object::EndComponents() {
    ending_ = true;
    for (const Ref<Component>& component : componentRefs()) {
        if (component) component->End();
    }
    for (const Ref<Object>& child : children()) {
        if (child) child->EndComponents();
    }
}

void Object::Bury() {
    // A callback may have buried the object already.
    if (!alive()) return;
    ExpireTree();
    // The object is kept rather than freed here, as one of its own methods may still be running.
    Objects().graveyard_.push_back(Detach());
}

void Object::ExpireTree() {
    // Whatever a last callback added must end too.
    for (const auto& component : components_) {
        component->End();
        component->Expire();
    }
    for (const auto& child : children_) child->ExpireTree();
    ending_ = true;
    Expire();
}

}  // namespace playhouse
