/*
 * Builds the awaiters a routine can co_await and passes their condition on when the routine
 * suspends. The Wait factories fill in a WaitCondition, await_ready decides whether the routine
 * goes straight on, and otherwise await_suspend moves the condition into the routine's RoutineTask
 * for the scheduler to check. Time targets are fixed when the factory is called, not when the
 * co_await starts.
 */
#include "engine/routine/wait.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/routine/scheduler.h"

namespace engine {

namespace detail {
// Only Until, While and Op can go on without suspending. The frame and time kinds report false, so
// even Seconds(0) suspends. A null op counts as done.
bool WaitAwaiter::await_ready() const {
    switch (condition.kind) {
        case WaitCondition::Kind::Until: return condition.predicate();
        case WaitCondition::Kind::While: return !condition.predicate();
        case WaitCondition::Kind::Op: return condition.op == nullptr || condition.op->IsDone();
        default: return false;
    }
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    RoutineTask* task = h.promise().task;
    if (!task) return;
    // h may be a nested routine's frame; recording it as the leaf marks the innermost frame as the
    // one that waits.
    task->leaf = h;
    task->wait = std::move(condition);
    task->waitFrame = Time::frameCount();
    task->waitInEndPhase = task->scheduler && task->scheduler->inEndOfFramePhase();
}
}  // namespace detail

using detail::WaitAwaiter;
using Kind = detail::WaitCondition::Kind;

namespace {
WaitAwaiter Make(Kind kind) {
    WaitAwaiter a;
    a.condition.kind = kind;
    return a;
}
}  // namespace

WaitAwaiter Wait::Frame() { return Make(Kind::Frame); }

WaitAwaiter Wait::EndOfFrame() { return Make(Kind::EndOfFrame); }

WaitAwaiter Wait::Seconds(float seconds) {
    WaitAwaiter a = Make(Kind::Seconds);
    // At game time 10, Seconds(2.5) gives the target 12.5.
    a.condition.target = Time::time() + seconds;
    return a;
}

WaitAwaiter Wait::Realtime(float seconds) {
    WaitAwaiter a = Make(Kind::Realtime);
    a.condition.target = Time::realtimeSinceStartup() + seconds;
    return a;
}

WaitAwaiter Wait::Until(std::function<bool()> pred) {
    WaitAwaiter a = Make(Kind::Until);
    if (!pred) {
        Log::Error("Wait::Until: no condition given; the routine goes on");
        // Calling an empty std::function throws, so a constant takes its place; true makes
        // await_ready skip the wait.
        pred = [] { return true; };
    }
    a.condition.predicate = std::move(pred);
    return a;
}

WaitAwaiter Wait::While(std::function<bool()> pred) {
    WaitAwaiter a = Make(Kind::While);
    if (!pred) {
        Log::Error("Wait::While: no condition given; the routine goes on");
        // While waits as long as the predicate holds, so here false is the value that ends the
        // wait.
        pred = [] { return false; };
    }
    a.condition.predicate = std::move(pred);
    return a;
}

WaitAwaiter Wait::Op(const AsyncOperation& op) {
    WaitAwaiter a = Make(Kind::Op);
    a.condition.op = &op;
    return a;
}

WaitAwaiter Wait::Op(std::shared_ptr<const AsyncOperation> op) {
    WaitAwaiter a = Make(Kind::Op);
    if (!op) Log::Error("Wait::Op: no operation given (null); the routine goes on");
    // Read the raw pointer before the move below empties op.
    a.condition.op = op.get();
    a.condition.keepAlive = std::move(op);
    return a;
}

}  // namespace engine
