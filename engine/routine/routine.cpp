/*
 * Handles the joins and ends of coroutine frames: ownership, nested awaits and exceptions. A
 * task's leaf is the innermost routine, the one the scheduler resumes; awaiting moves it down to
 * the child, and finishing moves it back up to the parent.
 */
#include "engine/routine/routine.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/routine/scheduler.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    // After a failure the parent is not continued: the no-op handle returns control to
    // Scheduler::Resume, which finishes the task. A root routine has no continuation and ends the
    // same way.
    if (p.continuation && p.task && !p.task->failed) {
        p.task->leaf = p.continuation;
        return p.continuation;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("Routine stopped by an exception: " + what);
    // Read by FinalAwaiter, since the coroutine goes on to final_suspend after this returns.
    if (task) task->failed = true;
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
    promise_type& p = child.promise();
    p.continuation = parent;
    p.task = parent.promise().task;
    if (p.task) p.task->leaf = child;
    return child;
}

}  // namespace engine
