#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/routine_runner.h"
#include "engine/routine/routine.h"
#include "engine/routine/wait.h"

namespace engine {

class Component;
class Scheduler;

namespace detail {
// One started routine: the root frame, the innermost frame currently running and what
// it waits for.
struct RoutineTask {
    std::uint64_t id = 0;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    Component* owner = nullptr;  // nullptr: a player-wide routine
    Scheduler* scheduler = nullptr;
    WaitCondition wait;
    int waitFrame = 0;         // frame in which the wait began
    bool waitInEndPhase = false;
    bool running = false;
    bool stopRequested = false;
    bool failed = false;
    bool finished = false;
};
}  // namespace detail

// Runs routines: the player owns one (Scheduler::Current()). Routines started on a
// component belong to it (Component::StartRoutine); the ones started here with no owner
// run until they end, are stopped, or the player shuts down. Single-threaded.
class Scheduler final : public RoutineRunner {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The running player's scheduler, or nullptr.
    static Scheduler* Current();

    // Runs the first step now. An invalid or finished routine gives an invalid handle.
    RoutineHandle Start(Routine routine, Component* owner = nullptr);
    // Stops one routine (freed now, or as soon as its current step returns).
    void Stop(RoutineHandle handle);
    void StopOwnedBy(Component* owner) override;
    void StopAll() override;

    // What the world and its components use (see RoutineRunner).
    RoutineHandle StartOwned(Routine&& routine, Component* owner) override;
    void StopOwned(Component* owner, RoutineHandle handle) override;
    void ForgetOwner(Component* owner) override;
    bool IsRunning(RoutineHandle handle) const;
    // Routines started and not yet ended.
    int Count() const;

    // Frame phases, called by the player.
    void RunRoutinePhase();
    void RunEndOfFramePhase();
    bool inEndOfFramePhase() const { return inEndPhase_; }

private:
    void Resume(detail::RoutineTask* task);
    void Finish(detail::RoutineTask* task);
    void Compact();
    bool Due(const detail::RoutineTask& task) const;

    std::vector<std::unique_ptr<detail::RoutineTask>> tasks_;
    std::uint64_t nextId_ = 1;
    void StopTask(detail::RoutineTask* task);
    int depth_ = 0;
    int walking_ = 0;
    bool dirty_ = false;
    bool inEndPhase_ = false;
};

}  // namespace engine
