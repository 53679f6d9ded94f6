/*
 * Runs routines and timed calls in passes over two lists. A routine takes its first step in Start;
 * after that, each pass resumes those whose kind of wait it serves. Stopping and cancelling only
 * set a flag, and entries leave the lists in Sweep, so the indices of a running pass stay valid.
 */
#include "platform/scene/scheduler.h"

#include <algorithm>

#include "platform/scene/object.h"

namespace playhouse {
namespace {

/// Keeps a wait of a whole number of frames from lasting one more through rounding.
constexpr double kTolerance = 1e-5;

// Waits for a frame's end or a physics step get real time too, but their passes never look at due.
double ClockFor(Wait::For what) {
    return what == Wait::For::GameTime ? Time().elapsed() : Time().realElapsed();
}

}  // namespace

bool Scheduler::Task::Is(const Component& component, Name wanted) const {
    return !ended && owner.get() == &component && (!wanted || name == *wanted);
}

// For an inactive owner the routine is dropped without taking a step.
void Scheduler::Start(Component& owner, std::string_view name, Routine routine) {
    if (!owner.object().active()) return;
    routines_.push_back(std::make_unique<Running>(Running{{owner, std::string(name)}, std::move(routine)}));
    Step(*routines_.back());
}

void Scheduler::Step(Running& running) {
    // Stays false if the step throws, so a routine that failed is ended just like one that
    // finished.
    bool waiting = false;
    running.owner->Guarded([&] {
        running.routine.Step();
        waiting = !running.routine.done();
    });
    if (!waiting) {
        running.ended = true;
        return;
    }
    const Wait wait = running.routine.waitingFor();
    // At game time 10, Seconds(2) is due at 12. A wait of 0 is due at once, and lastFrame is what
    // holds it until a later frame.
    running.due = ClockFor(wait.what) + wait.seconds;
    running.lastFrame = Time().frame();
    running.lastPass = pass_;
}

void Scheduler::StopRoutines(const Component& owner, Name name) {
    for (const auto& running : routines_) running->ended |= running->Is(owner, name);
}

void Scheduler::Schedule(Component& owner, std::string_view name, float first, float period,
                         std::function<void()> call) {
    calls_.push_back(std::make_unique<TimedCall>(
        TimedCall{{owner, std::string(name), false, Time().elapsed() + first}, period, std::move(call)}));
}

void Scheduler::CancelCalls(const Component& owner, Name name) {
    for (const auto& timed : calls_) timed->ended |= timed->Is(owner, name);
}

void Scheduler::Resume(const std::function<bool(const Running&, Wait::For)>& isDue) {
    ++pass_;
    // By index: a routine that is resumed may start others, which join the end of the list.
    for (std::size_t i = 0; i < routines_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Running& running = *routines_[i];
        // A routine started during pass 7 has lastPass 7 and is skipped until pass 8, even though
        // the loop reaches it.
        if (running.live() && running.lastPass < pass_ && isDue(running, running.routine.waitingFor().what)) {
            Step(running);
        }
    }
}

void Scheduler::AfterPhysicsStep() {
    Resume([](const Running&, Wait::For what) { return what == Wait::For::PhysicsStep; });
}

void Scheduler::AfterTimePassed() {
    // Timed calls go first, so a routine they stop is not resumed in this pass.
    MakeDueCalls();
    Resume([](const Running& running, Wait::For what) {
        return (what == Wait::For::GameTime || what == Wait::For::RealTime) &&
               running.lastFrame < Time().frame() && ClockFor(what) + kTolerance >= running.due;
    });
}

void Scheduler::AtFrameEnd() {
    Resume([](const Running&, Wait::For what) { return what == Wait::For::FrameEnd; });
}

void Scheduler::MakeDueCalls() {
    // By index, and only those that were there: a call may add calls, which wait for the next pass.
    for (std::size_t i = 0, count = calls_.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        TimedCall& timed = *calls_[i];
        if (!timed.live() || Time().elapsed() + kTolerance < timed.due) continue;
        timed.ended = timed.period <= 0;
        // With a period of 0.5, a call due at 3 and made at 3.1 is next due at 3.5; made at 5, it
        // is due at 5, so missed turns do not pile up. Both fields are set before the call, so
        // that a cancellation from inside it holds.
        timed.due = std::max(timed.due + timed.period, Time().elapsed());
        timed.owner->Guarded(timed.call);
    }
}

void Scheduler::Sweep() {
    std::erase_if(routines_, [](const auto& running) { return !running->live(); });
    std::erase_if(calls_, [](const auto& timed) { return !timed->live(); });
}

}  // namespace playhouse
