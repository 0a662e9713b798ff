#pragma once

#include <functional>
#include <set>
#include <vector>

namespace engine {

namespace render {
class Renderer;
}

// The hooks that modules add to one run of the app: pumps at the start of every frame,
// the input hook, fixed-step hooks, render hooks and shutdown hooks. The world of the
// run owns them and the host runs them in its frame; they end with the run. A module
// registers its hooks once per run through Once, and app code that keeps static state
// clears it through AtEnd, so the next run starts clean.
class RunHooks {
public:
    using Hook = std::function<void()>;
    using RenderHook = std::function<void(render::Renderer&)>;

    RunHooks() = default;
    RunHooks(const RunHooks&) = delete;
    RunHooks& operator=(const RunHooks&) = delete;

    // The hooks of the current run (the current world's), or nullptr outside a run.
    static RunHooks* Current();
    // Runs `attach` with the current run's hooks the first time it is called for `key`
    // in this run; false when no run is current.
    static bool Once(const void* key, const std::function<void(RunHooks&)>& attach);
    // Runs `clear` when the current run ends; called outside a run, when the next run
    // that starts ends (so state made between runs is not left to the one after).
    static void AtEnd(Hook clear);

    void AddPump(Hook pump);
    void SetInputHook(Hook input);
    void AddFixedStepHook(Hook hook);
    void AddRenderHook(RenderHook hook);
    // Run at the end of the run after the scenes are gone, newest first.
    void AddShutdownHook(Hook hook);

    // Hooks added while a list runs wait for its next run.
    void RunPumps();
    void RunInput();
    void RunFixedStep();
    void RunRender(render::Renderer& renderer);
    // The shutdown hooks newest first (and those they add), then every list is dropped.
    void RunShutdown();

    // Takes the end-of-run work queued while no run was current.
    void AdoptPending();

    // What the render hooks draw on (and what text measures with); nullptr: none.
    render::Renderer* renderer() const { return renderer_; }
    void SetRenderer(render::Renderer* renderer) { renderer_ = renderer; }

private:
    std::vector<Hook> pumps_;
    Hook input_;
    std::vector<Hook> fixed_;
    std::vector<RenderHook> render_;
    std::vector<Hook> shutdown_;
    std::set<const void*> attached_;
    render::Renderer* renderer_ = nullptr;
};

}  // namespace engine
