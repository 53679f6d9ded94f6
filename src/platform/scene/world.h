#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/scheduler.h"

namespace playhouse {

/// The tree of all live objects, the scene's and the kept ones, and the calls that each frame makes on them.
class World {
public:
    World();
    ~World();

    /// The nameless object that holds the top of the tree.
    Object& root() const { return *root_; }
    Scheduler& scheduler() { return scheduler_; }
    int objectCount() const;

    /// Holds back the creation of whatever `build` adds until all of it is there.
    void BuildWhole(const std::function<void()>& build);
    bool building() const { return building_ > 0; }

    void StartPending();
    void PhysicsStep();
    void Frame();
    void Animate();
    void LateFrame();
    /// Carries out the deferred destructions, and frees the memory of all that was destroyed.
    void Sweep();

    void DestroyScene();
    void DestroyEverything();

    void AnnounceScene(const std::string& name);
    void AnnounceOverlap(Object& sensor, Object& other);
    void AnnounceFocus(bool focused);
    void AnnouncePause(bool paused);
    void AnnounceQuit();

private:
    friend class Component;
    friend class Object;

    using Components = std::vector<Ref<Component>>;

    /// Lists a component that has just been created for the calls of every frame.
    void Enrol(Component& component);
    template <typename Call>
    void EachRunning(Call call);
    template <typename Call>
    void EachTaking(FrameStep step, Call call);
    void EachStarted(FrameStep step, void (Component::*callback)());
    /// Erases the empty entries of the lists.
    void CloseGaps();

    // The scheduler comes last, so that routines end before the objects that their locals may point into.
    std::unique_ptr<Object> root_;
    // These lists are in the order of creation, which is the order of the calls. A component leaves them by
    // being destroyed, or by an entry being emptied; the gaps are closed at the frame's end.
    Components created_;
    Components unstarted_;
    /// For each step, the components that have it, or have yet to be found without it.
    std::array<Components, kFrameSteps> takers_;
    /// Whether an entry was emptied, or a component removed, since the gaps were last closed. The entries of
    /// a destroyed object's components empty themselves, and the object is in the graveyard.
    bool listsHaveGaps_ = false;
    /// Whether a component may be owed an `OnAnimate` after its turn in this round: it asked, or was switched
    /// on.
    bool moreToAnimate_ = false;
    Components unborn_;  ///< Added or switched while building.
    std::vector<Ref<Object>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<std::unique_ptr<Referable>> graveyard_;
    int building_ = 0;
    Scheduler scheduler_;
};

World& Objects();

/// The first active object with that name or path. A path may begin at any depth.
Ref<Object> Find(std::string_view path);

/// The first T on an active object.
template <typename T>
Ref<T> Find() {
    return Objects().root().GetBelow<T>();
}

/// The T on the active object with that name or path; empty when either is missing.
template <typename T>
Ref<T> Find(std::string_view path) {
    const Ref<Object> object = Find(path);
    return object ? object->Get<T>() : Ref<T>();
}

/// Builds one more of something under a parent. Content writes these, and the rules call `Instantiate`.
using Template = std::function<Object&(Object& parent)>;

Object& Instantiate(const Template& build, Object& parent);

}  // namespace playhouse
