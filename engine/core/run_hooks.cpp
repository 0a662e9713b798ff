/*
 * Keeps the lists of hooks behind one run and calls them when the host asks. Modules reach the
 * current world's instance through Once and AtEnd, which add to its lists. The Run methods then
 * walk those lists, and RunShutdown empties them. Work handed to AtEnd while no world is current
 * waits in a static queue until AdoptPending moves it into a run's shutdown list.
 */
#include "engine/core/run_hooks.h"

#include <utility>

#include "engine/core/world.h"

namespace engine {

namespace {
// A function-local static is built on first use, so AtEnd can queue work even from another
// static's initialiser.
std::vector<RunHooks::Hook>& Pending() {
    static std::vector<RunHooks::Hook> pending;
    return pending;
}

template <class List, class... Args>
void RunEach(const List& list, Args&... args) {
    // By index over the count at the start: a hook may add hooks (and so reallocate).
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The call goes through a copy, since growing the list would otherwise destroy the
        // function while it runs.
        auto hook = list[i];
        if (hook) hook(args...);
    }
}
}  // namespace

RunHooks* RunHooks::Current() {
    World* world = World::Current();
    return world ? &world->hooks() : nullptr;
}

bool RunHooks::Once(const void* key, const std::function<void(RunHooks&)>& attach) {
    RunHooks* hooks = Current();
    if (!hooks) return false;
    // The key is recorded before attach runs, so a nested Once with the same key does not attach
    // twice.
    if (hooks->attached_.insert(key).second && attach) attach(*hooks);
    return true;
}

void RunHooks::AtEnd(Hook clear) {
    if (RunHooks* hooks = Current()) {
        hooks->AddShutdownHook(std::move(clear));
    } else {
        Pending().push_back(std::move(clear));
    }
}

void RunHooks::AddPump(Hook pump) { pumps_.push_back(std::move(pump)); }
void RunHooks::SetInputHook(Hook input) { input_ = std::move(input); }
void RunHooks::AddFixedStepHook(Hook hook) { fixed_.push_back(std::move(hook)); }
void RunHooks::AddRenderHook(RenderHook hook) { render_.push_back(std::move(hook)); }
void RunHooks::AddShutdownHook(Hook hook) { shutdown_.push_back(std::move(hook)); }

void RunHooks::RunPumps() { RunEach(pumps_); }

void RunHooks::RunInput() {
    if (input_) input_();
}

void RunHooks::RunFixedStep() { RunEach(fixed_); }

void RunHooks::RunRender(render::Renderer& renderer) { RunEach(render_, renderer); }

void RunHooks::RunShutdown() {
    while (!shutdown_.empty()) {
        Hook hook = std::move(shutdown_.back());
        // Popped before the call, so a hook added by this one lands at the back and runs next.
        shutdown_.pop_back();
        if (hook) hook();
    }
    pumps_.clear();
    input_ = nullptr;
    fixed_.clear();
    render_.clear();
    attached_.clear();
    renderer_ = nullptr;
}

void RunHooks::AdoptPending() {
    std::vector<Hook> pending = std::move(Pending());
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    Pending().clear();
    // Queued oldest first; they run after every hook of the run (newest first overall).
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
        // Shutdown runs from the back, so the front runs last. With A then B queued and X already
        // in the list, the result is A, B, X, which runs as X, B, A.
        shutdown_.insert(shutdown_.begin(), std::move(*it));
    }
}

}  // namespace engine
