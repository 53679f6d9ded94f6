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

void World::Enrol(Component& component) {
    created_.emplace_back(component);
    unstarted_.emplace_back(component);
    for (Components& takers : takers_) takers.emplace_back(component);
}

template <typename Call>
void World::EachRunning(Call call) {
    // By index, because a call may create more components; they get their turn too.
    for (std::size_t i = 0; i < created_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Component* const component = created_[i].get();
        if (component && component->running_) component->Guarded([&] { call(*component); });
    }
}

template <typename Call>
void World::EachTaking(FrameStep step, Call call) {
    Components& takers = takers_[static_cast<int>(step)];
    // By index, because a call may create more components; they get their turn too.
    for (std::size_t i = 0; i < takers.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Component* const component = takers[i].get();
        if (!component || !component->running_) continue;
        component->Guarded([&] { call(*component); });
        // One that turned out to lack the step is left out from now on.
        if (component->leftOut(step)) {
            takers[i] = {};
            listsHaveGaps_ = true;
        }
    }
}

void World::EachStarted(FrameStep step, void (Component::*callback)()) {
    EachTaking(step, [callback](Component& component) {
        if (component.started_) (component.*callback)();
    });
}

void World::StartPending() {
    // By index, because a start may create more components; they start too.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Component* const component = unstarted_[i].get();
        if (!component || !component->running_) continue;
        unstarted_[i] = {};
        listsHaveGaps_ = true;
        component->started_ = true;
        component->Guarded([component] { component->OnStart(); });
    }
}

void World::PhysicsStep() {
    EachStarted(FrameStep::PhysicsStep, &Component::OnPhysicsStep);
}

void World::Frame() {
    EachStarted(FrameStep::Frame, &Component::OnFrame);
}

void World::Animate() {
    // Further rounds are for those that an animation switched on or set going after their turn had passed.
    constexpr int kMostRounds = 8;
    const std::int64_t frame = Time().frame();
    for (int round = 0; round < kMostRounds; ++round) {
        moreToAnimate_ = false;
        EachTaking(FrameStep::Animate, [frame](Component& component) {
            if (std::exchange(component.lastAnimated_, frame) != frame) component.OnAnimate();
        });
        if (!moreToAnimate_) return;
    }
}

void World::LateFrame() {
    EachStarted(FrameStep::LateFrame, &Component::OnLateFrame);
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
                listsHaveGaps_ = true;
            }
        }
    }
    scheduler_.Sweep();
    if (std::exchange(listsHaveGaps_, false) || !graveyard_.empty()) CloseGaps();
    graveyard_.clear();
}

void World::CloseGaps() {
    const auto gap = [](const Ref<Component>& component) { return !component; };
    std::erase_if(created_, gap);
    std::erase_if(unstarted_, gap);
    for (Components& takers : takers_) std::erase_if(takers, gap);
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

Object& Instantiate(const Template& build, Object& parent) {
    Object* built = nullptr;
    Objects().BuildWhole([&] { built = &build(parent); });
    return *built;
}

}  // namespace playhouse
