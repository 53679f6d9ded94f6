#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace playhouse {

/// Runs the routines and timed calls of all components. Reached through `Component`.
class Scheduler {
public:
    /// No name means all of the owner's.
    using Name = std::optional<std::string_view>;

    void Start(Component& owner, std::string_view name, Routine routine);
    void StopRoutines(const Component& owner, Name name = {});

    /// A period of 0 means once.
    void Schedule(Component& owner, std::string_view name, float first, float period,
                  std::function<void()> call);
    void CancelCalls(const Component& owner, Name name = {});

    // Each resumes only those that were waiting when it began.
    void AfterPhysicsStep();
    void AfterTimePassed();
    void AtFrameEnd();

    /// Forgets what has ended.
    void Sweep();

private:
    struct Task {
        Ref<Component> owner;
        std::string name;
        bool ended = false;
        double due = 0;

        bool live() const { return !ended && owner; }
        bool Is(const Component& component, Name wanted) const;
    };
    struct Running : Task {
        Routine routine;
        std::int64_t lastFrame = 0;
        std::uint64_t lastPass = 0;
    };
    struct TimedCall : Task {
        float period = 0;
        std::function<void()> call;
    };

    void Step(Running& running);
    void Resume(const std::function<bool(const Running&, Wait::For)>& isDue);
    void MakeDueCalls();

    // Held by pointer, because a step may add to the list that it is in.
    std::vector<std::unique_ptr<Running>> routines_;
    std::vector<std::unique_ptr<TimedCall>> calls_;
    std::uint64_t pass_ = 0;
};

}  // namespace playhouse
