/*
 * Runs routines as tasks: Start runs the first step at once, and the two phase methods resume
 * tasks whose waits are over. Resume is the way into a coroutine, and Finish frees its frame.
 * Finished tasks stay in tasks_ until Compact removes them, which Finish and the loops put off
 * until depth_ (steps under way) and walking_ (guarded loops over tasks_) are both 0.
 */
#include "engine/routine/scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {

using Kind = detail::WaitCondition::Kind;

Scheduler::~Scheduler() { StopAll(); }

Scheduler* Scheduler::Current() {
    World* w = World::Current();
    return w ? dynamic_cast<Scheduler*>(w->routineRunner()) : nullptr;
}

RoutineHandle Scheduler::StartOwned(Routine&& routine, Component* owner) { return Start(std::move(routine), owner); }

void Scheduler::StopOwned(Component* owner, RoutineHandle handle) {
    if (!owner || !handle.valid()) return;
    for (detail::RoutineTask* t : owner->routines_) {
        if (t->id == handle.id()) {
            StopTask(t);
            return;
        }
    }
}

void Scheduler::ForgetOwner(Component* owner) {
    if (!owner) return;
    StopOwnedBy(owner);
    // Only tasks in the middle of a step can still be listed here, marked to stop later. Clearing
    // their owner keeps Finish from reaching into the component then.
    for (detail::RoutineTask* t : owner->routines_) t->owner = nullptr;
    owner->routines_.clear();
}

RoutineHandle Scheduler::Start(Routine routine, Component* owner) {
    if (!routine.valid() || routine.done()) return {};
    auto task = std::make_unique<detail::RoutineTask>();
    detail::RoutineTask* t = task.get();
    t->id = nextId_++;
    t->root = routine.Release();
    t->leaf = t->root;
    t->owner = owner;
    t->scheduler = this;
    t->root.promise().task = t;
    tasks_.push_back(std::move(task));
    if (owner) owner->routines_.push_back(t);
    // Taken before Resume, because a first step that runs to its end can free t.
    RoutineHandle handle(t->id);
    Resume(t);
    return handle;
}

void Scheduler::Resume(detail::RoutineTask* t) {
    t->running = true;
    t->wait = {};
    ++depth_;
    t->leaf.resume();
    --depth_;
    t->running = false;
    if (t->failed || t->stopRequested || t->root.done()) Finish(t);
}

void Scheduler::Finish(detail::RoutineTask* t) {
    if (t->finished) return;
    t->finished = true;
    if (t->owner) {
        auto& list = t->owner->routines_;
        list.erase(std::remove(list.begin(), list.end(), t), list.end());
        t->owner = nullptr;
    }
    t->wait = {};
    if (t->root) {
        // The handle is emptied before destroy, and t is not used afterwards: a destructor run
        // here can stop another task, whose Compact may free t.
        auto root = std::exchange(t->root, {});
        root.destroy();  // frees nested routines too; may run destructors that stop others
    }
    dirty_ = true;
    if (depth_ == 0 && walking_ == 0) Compact();
}

void Scheduler::Compact() {
    if (!dirty_) return;
    dirty_ = false;
    std::erase_if(tasks_, [](const std::unique_ptr<detail::RoutineTask>& t) { return t->finished; });
}

void Scheduler::StopTask(detail::RoutineTask* t) {
    if (t->finished) return;
    // A coroutine must not be destroyed while it runs, so the task is only marked, and Resume
    // finishes it once the step returns.
    if (t->running) {
        t->stopRequested = true;
        return;
    }
    Finish(t);
}

void Scheduler::Stop(RoutineHandle handle) {
    if (!handle.valid()) return;
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        detail::RoutineTask* t = tasks_[i].get();
        if (t->id == handle.id()) {
            StopTask(t);
            return;
        }
    }
}

void Scheduler::StopOwnedBy(Component* owner) {
    if (!owner || owner->routines_.empty()) return;
    auto owned = owner->routines_;
    for (detail::RoutineTask* t : owned) StopTask(t);
}

void Scheduler::StopAll() {
    // Holding off Compact keeps the index right. The size is read anew each time round, so tasks
    // added during the loop are stopped too.
    ++walking_;
    for (std::size_t i = 0; i < tasks_.size(); ++i) StopTask(tasks_[i].get());
    --walking_;
    if (depth_ == 0 && walking_ == 0) Compact();
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    for (const auto& t : tasks_) {
        if (t->id == handle.id()) return !t->finished && !t->stopRequested;
    }
    return false;
}

int Scheduler::Count() const {
    int n = 0;
    for (const auto& t : tasks_) n += (t->finished || t->stopRequested) ? 0 : 1;
    return n;
}

bool Scheduler::Due(const detail::RoutineTask& t) const {
    const detail::WaitCondition& w = t.wait;
    // Nothing is due in the frame named by waitFrame: with waitFrame 10 the earliest is frame 11,
    // even for a Seconds wait already past its target.
    if (t.waitFrame >= Time::frameCount()) return false;
    switch (w.kind) {
        case Kind::Frame: return true;
        case Kind::Seconds: return Time::time() >= w.target;
        case Kind::Realtime: return Time::realtimeSinceStartup() >= w.target;
        case Kind::Until: return w.predicate();
        case Kind::While: return !w.predicate();
        case Kind::Op: return w.op == nullptr || w.op->IsDone();
        case Kind::EndOfFrame:
        case Kind::None: return false;
    }
    return false;
}

void Scheduler::RunRoutinePhase() {
    ++walking_;
    // Fixed up front, so tasks started during this phase are left for a later one; their first
    // step has already run in Start. The loop uses an index because push_back may move the
    // vector's storage.
    std::size_t n = tasks_.size();
    for (std::size_t i = 0; i < n; ++i) {
        detail::RoutineTask* t = tasks_[i].get();
        if (t->finished || t->running || t->stopRequested) continue;
        if (Due(*t)) Resume(t);
    }
    --walking_;
    if (depth_ == 0 && walking_ == 0) Compact();
}

void Scheduler::RunEndOfFramePhase() {
    inEndPhase_ = true;
    ++walking_;
    int frame = Time::frameCount();
    std::size_t n = tasks_.size();
    for (std::size_t i = 0; i < n; ++i) {
        detail::RoutineTask* t = tasks_[i].get();
        if (t->finished || t->running || t->stopRequested || t->wait.kind != Kind::EndOfFrame) continue;
        // With waitFrame 10, the task resumes at the end of frame 10 if waitInEndPhase is false,
        // and otherwise no earlier than the end of frame 11.
        if (t->waitFrame < frame || !t->waitInEndPhase) Resume(t);
    }
    --walking_;
    inEndPhase_ = false;
    if (depth_ == 0 && walking_ == 0) Compact();
}

}  // namespace engine
