#pragma once

#include "engine/core/routine_handle.h"

namespace engine {

class Component;
class Routine;

// What the object model asks of the routine scheduler, which is built on top of it: the
// player installs its scheduler on the world (World::SetRoutineRunner), and components and
// the world reach their routines through this. Main thread only.
class RoutineRunner {
public:
    // Takes the routine's frame, ties it to `owner` and runs its first step now.
    virtual RoutineHandle StartOwned(Routine&& routine, Component* owner) = 0;
    // Stops one routine of `owner`; a finished, unknown or foreign handle is ignored.
    virtual void StopOwned(Component* owner, RoutineHandle handle) = 0;
    virtual void StopOwnedBy(Component* owner) = 0;
    // `owner` is being destroyed: stops its routines and drops every link to it, also of
    // a routine whose step is still running.
    virtual void ForgetOwner(Component* owner) = 0;
    virtual void StopAll() = 0;

protected:
    ~RoutineRunner() = default;
};

}  // namespace engine
