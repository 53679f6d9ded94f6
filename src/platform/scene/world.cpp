#include "platform/scene/world.h"

#include <algorithm>

namespace playhouse {
namespace {

int CountBelow(const Object& object) {
    int count = object.childCount();
    for (const auto& child : object.childList()) count += CountBelow(*child);
    return count;
}

/// The first thing that `look` finds at an active object, in the order of the tree.
template <typename Look>
Ref<Object> Search(Object& object, const Look& look) {
    if (!object.activeSelf()) return {};
    Ref<Object> found = look(object);
    for (auto child = object.childList().begin(); !found && child != object.childList().end(); ++child) {
        found = Search(**child, look);
    }
    return found;
}

/// The active object at a path whose first name is this object's.
Ref<Object> Follow(Object& object, std::string_view path) {
    const auto slash = path.find('/');
    if (!object.activeSelf() || object.name != path.substr(0, slash)) return {};
    if (slash == path.npos) return object;
    for (const auto& child : object.childList()) {
        if (Ref<Object> found = Follow(*child, path.substr(slash + 1))) return found;
    }
    return {};
}

}  // namespace

World::World() : root_(std::make_unique<Object>()) {}

World::~World() = default;

int World::objectCount() const {
    return CountBelow(*root_);
}

void World::BuildWhole(const std::function<void()>& build) {
    const auto finish = [this] {
        if (--building_ > 0) return;
        for (const Ref<Component>& component : std::exchange(unborn_, {})) {
            if (component) component->Refresh();
        }
    };
    ++building_;
    try {
        build();
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

template <typename Call>
void World::EachRunning(Call call) {
    // By index, because a call may create more components; they get their turn too.
    for (std::size_t i = 0; i < created_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Component* const component = created_[i].get();
        if (component && component->running_) component->Guarded([&] { call(*component); });
    }
}

void World::EachStarted(void (Component::*callback)()) {
    EachRunning([callback](Component& component) {
        if (component.started_) (component.*callback)();
    });
}

void World::StartPending() {
    EachRunning([](Component& component) {
        if (!std::exchange(component.started_, true)) component.OnStart();
    });
}

void World::PhysicsStep() {
    EachStarted(&Component::OnPhysicsStep);
}

void World::Frame() {
    EachStarted(&Component::OnFrame);
}

void World::Animate() {
    // Further rounds are for those that an animation switched on or set going after their turn had passed.
    constexpr int kMostRounds = 8;
    const std::int64_t frame = Time().frame();
    bool busy = true;
    for (int round = 0; round < kMostRounds && std::exchange(busy, false); ++round) {
        EachRunning([frame, &busy](Component& component) {
            if (std::exchange(component.lastAnimated_, frame) == frame) return;
            busy = true;
            component.OnAnimate();
        });
    }
}

void World::LateFrame() {
    EachStarted(&Component::OnLateFrame);
}

void World::Sweep() {
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        for (const Ref<Object>& object : std::exchange(doomedObjects_, {})) {
            if (object) object->DestroyNow();
        }
        for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
            if (component) component->End();
            if (component) {
                std::erase_if(component->object().components_,
                              [&](const auto& c) { return c.get() == component.get(); });
            }
        }
    }
    scheduler_.Sweep();
    std::erase_if(created_, [](const Ref<Component>& component) { return !component; });
    graveyard_.clear();
}

void World::DestroyScene() {
    // All hear of their end before any is gone, so that their last words may still use each other.
    std::vector<Ref<Object>> leaving = root_->children();
    std::erase_if(leaving, [](const Ref<Object>& object) { return object->kept_; });
    for (const Ref<Object>& object : leaving) {
        if (object) object->EndComponents();
    }
    for (const Ref<Object>& object : leaving) {
        if (object) object->Bury();
    }
}

void World::DestroyEverything() {
    for (const auto& object : root_->children_) object->kept_ = false;
    DestroyScene();
    Sweep();
}

void World::AnnounceScene(const std::string& name) {
    EachRunning([&](Component& component) { component.OnSceneLoaded(name); });
}

void World::AnnounceOverlap(Object& sensor, Object& other) {
    for (const Ref<Component>& component : sensor.componentRefs()) {
        if (component && component->running_) component->Guarded([&] { component->OnOverlap(other); });
    }
}

void World::AnnounceFocus(bool focused) {
    EachRunning([=](Component& component) { component.OnFocus(focused); });
}

void World::AnnouncePause(bool paused) {
    EachRunning([=](Component& component) { component.OnPause(paused); });
}

void World::AnnounceQuit() {
    EachRunning([](Component& component) { component.OnQuit(); });
}

Ref<Object> Find(std::string_view path) {
    if (path.empty()) return {};
    return Search(Objects().root(), [path](Object& object) { return Follow(object, path); });
}

Ref<Object> FindTagged(std::string_view tag) {
    return Search(Objects().root(), [tag](Object& object) { return object.tag == tag ? &object : nullptr; });
}

Object& Instantiate(const Template& build, Object& parent) {
    Object* built = nullptr;
    Objects().BuildWhole([&] { built = &build(parent); });
    return *built;
}

}  // namespace playhouse
