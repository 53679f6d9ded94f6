#pragma once

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

#include "platform/core/clock.h"
#include "platform/core/math.h"

namespace playhouse {

/// What a routine waits for. Made by the functions below it.
struct Wait {
    enum class For { GameTime, RealTime, FrameEnd, PhysicsStep };

    For what = For::RealTime;
    float seconds = 0;
};

// A wait for time, however short, lasts at least until the next frame.
constexpr Wait Seconds(float seconds) {
    return {Wait::For::GameTime, seconds};
}
constexpr Wait RealSeconds(float seconds) {
    return {Wait::For::RealTime, seconds};
}
constexpr Wait NextFrame() {
    return RealSeconds(0);
}
constexpr Wait EndOfFrame() {
    return {Wait::For::FrameEnd};
}
constexpr Wait NextPhysicsStep() {
    return {Wait::For::PhysicsStep};
}

/// A sequence of steps with waits between them, run by `Component::StartRoutine`:
///
///     Routine Freezer::Run(int cubes) {
///         door->Play("Close");
///         co_await Seconds(2);
///         co_await Freeze(cubes);  // Another routine, run to its end as a part of this one.
///     }
///
/// Take arguments by value, and never write one as a capturing lambda: both would dangle after a wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs on to the next wait or the end. Passes on whatever the step throws.
    void Step();
    bool done() const;
    Wait waitingFor() const;

private:
    using Handle = std::coroutine_handle<promise_type>;
    struct Nested;

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Keeps an awaited routine in the frame of the one that awaits it.
struct Routine::Nested {
    explicit Nested(Routine&& awaited) : routine(std::move(awaited)) {}

    bool await_ready();
    void await_suspend(Handle outer);
    void await_resume() {}

    Routine routine;
};

struct Routine::promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
        wait = next;
        return {};
    }
    Nested await_transform(Routine&& awaited) { return Nested(std::move(awaited)); }

    Wait wait;
    Routine* inner = nullptr;
    std::exception_ptr error;
};

/// Calls `step(t)` at once and after each `pace`, with t rising by the game time passed until it has been
/// exactly 1:  co_await Over(0.5f, [&](float t) { cup->SetPosition(Lerp(from, to, t)); });
template <typename Step>
Routine Over(float seconds, Step step, Wait pace = NextFrame()) {
    static_assert(std::is_trivially_destructible_v<Step>,
                  "Capture by reference: GCC 12 destroys a lambda in a co_await expression twice");
    for (float t = 0; t < 1;) {
        const float passed = pace.what == Wait::For::PhysicsStep ? kPhysicsStep : Time().delta();
        t = seconds > 0 ? Clamp01(t + passed / seconds) : 1;
        step(t);
        co_await pace;
    }
}

}  // namespace playhouse
