#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/routine/scheduler.h"

namespace engine {

class Prefs;

struct PlayerSettings {
    // The data folder; empty: $XDG_DATA_HOME/zeltor (or ~/.local/share/zeltor).
    std::string dataPath;
    std::string version = "1.0.0";
    bool runningInDevelopment = false;
    // The global random generator's seed; none: from the system.
    std::optional<std::uint32_t> randomSeed;
    // Seconds of real time since boot; none: the system's monotonic clock.
    std::function<double()> realtimeClock;
    // none: a NullRenderer.
    std::unique_ptr<render::Renderer> renderer;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    int screenShortSide = 540;
    int screenLongSide = 960;
};

// One run of the app: it owns the world (scenes, frame lists, delayed calls, prefabs,
// routine scheduler), time, the renderer, the preferences (Prefs::Current(), on
// "prefs.json" in the data folder; unsaved changes are written at shutdown) and the
// statics of Time, Screen, Application and Random. Only one player is current at a time (Player::Current()). Shutdown tears
// every scene down, runs the shutdown hooks (modules reset their statics there, newest
// first), flushes and releases the preferences and resets the engine statics, so the
// next player starts clean.
//
// One frame (Step) runs, in order:
//  1. time advances (frameCount, deltaTime, time, unscaled values)
//  2. pumps (hooks run at the start of every frame, e.g. web request polling)
//  3. the input hook
//  4. pending Starts; fixed steps while the fixed clock is behind game time: each runs
//     FixedUpdate of every component, then the fixed-step hooks (physics)
//  5. pending Starts; Update
//  6. routines (frame, seconds, real time, until/while, operation waits), then delayed
//     calls (Invoke) and delayed destroys that are due
//  7. LateUpdate
//  8. end-of-frame waits
//  9. destroys, a pending scene load, destroys requested while loading
// 10. render: BeginFrame, the render hooks, EndFrame
class Player {
public:
    using Hook = RunHooks::Hook;

    explicit Player(PlayerSettings settings = {});
    // Shuts down if still running.
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // The booted player, or nullptr.
    static Player* Current();

    // Becomes current, creates the data folder (0700), seeds Random and starts the clock
    // with the active scene "" (empty). False (with an error) when another player is
    // current or the data folder cannot be made.
    [[nodiscard]] bool Boot();
    bool running() const { return running_; }
    // Runs one frame; `unscaledDeltaTime` is the real time since the previous frame.
    void Step(float unscaledDeltaTime);
    // Loads a registered scene at once, outside a frame (start-up and tests).
    bool LoadSceneNow(const std::string& name);
    void Shutdown();

    // The hooks of this run (owned by the world; see RunHooks); only while running.
    RunHooks& hooks() { return world_->hooks(); }
    void AddPump(Hook pump) { hooks().AddPump(std::move(pump)); }
    void SetInputHook(Hook input) { hooks().SetInputHook(std::move(input)); }
    void AddFixedStepHook(Hook hook) { hooks().AddFixedStepHook(std::move(hook)); }
    void AddRenderHook(RunHooks::RenderHook hook) { hooks().AddRenderHook(std::move(hook)); }
    // Run at shutdown after the scenes are gone, newest first.
    void AddShutdownHook(Hook hook) { hooks().AddShutdownHook(std::move(hook)); }

    World& world() { return *world_; }
    Scheduler& scheduler() { return *scheduler_; }
    render::Renderer& renderer() { return *renderer_; }
    // nullptr before Boot and after Shutdown.
    Prefs* prefs() { return prefs_.get(); }
    const PlayerSettings& settings() const { return settings_; }
    bool inFrame() const { return inFrame_; }
    // Wall seconds the last frame spent in step 10 (drawing), so that a frame's drawing and
    // its update can be told apart in one run.
    double lastDrawSeconds() const { return lastDrawSeconds_; }
    // The same drawing in processor seconds of the thread that stepped the frame.
    double lastDrawCpuSeconds() const { return lastDrawCpuSeconds_; }

private:
    void RunFixedSteps();

    PlayerSettings settings_;
    // Before the world: the world stops its routines when it goes.
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<World> world_;
    std::unique_ptr<render::Renderer> renderer_;
    std::unique_ptr<Prefs> prefs_;
    bool running_ = false;
    bool inFrame_ = false;
    double bootClock_ = 0.0;
    double lastDrawSeconds_ = 0.0;
    double lastDrawCpuSeconds_ = 0.0;
};

}  // namespace engine
