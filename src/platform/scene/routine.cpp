/*
 * Runs a coroutine from wait to wait: while its promise points at an inner routine, steps go to
 * that one, and the outer resumes only when the inner is done.
 */
#include "platform/scene/routine.h"

namespace playhouse {

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::Step() {
    promise_type& promise = handle_.promise();
    if (promise.inner) {
        promise.inner->Step();
        if (!promise.inner->done()) return;
        // Cleared before the outer resumes, because resuming it destroys the awaited routine.
        promise.inner = nullptr;
    }
    handle_.resume();
    if (promise.error) std::rethrow_exception(promise.error);
}

bool Routine::done() const {
    return handle_.done();
}

Wait Routine::waitingFor() const {
    const promise_type& promise = handle_.promise();
    return promise.inner ? promise.inner->waitingFor() : promise.wait;
}

bool Routine::Nested::await_ready() {
    routine.Step();
    return routine.done();
}

void Routine::Nested::await_suspend(Handle outer) {
    outer.promise().inner = &routine;
}

}  // namespace playhouse
