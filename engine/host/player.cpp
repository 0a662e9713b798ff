/*
 * Runs one player from Boot through repeated Step calls to Shutdown. Boot resets the engine
 * statics, then links preferences, scheduler and world and publishes the player through g_current.
 * Step advances the shared Time state first, since the hooks, world phases and routines after it
 * run on that frame's values, and draws last, once destroys and scene loads are done. Shutdown
 * undoes Boot, taking the world down while the scheduler and preferences still exist.
 */
#include "engine/host/player.h"

#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <random>
#include <system_error>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/render/null/null_renderer.h"

namespace engine {

namespace {
Player* g_current = nullptr;

// Processor seconds the calling thread has used.
double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Creates the folder (and its parents) and makes the folder itself owner-only.
bool MakeDataFolder(const std::string& path, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    if (!std::filesystem::is_directory(path, ec)) {
        error = "not a folder";
        return false;
    }
    // Applies to a folder that already existed too, so its earlier mode is replaced.
    if (::chmod(path.c_str(), 0700) != 0) {
        error = "cannot make it owner-only";
        return false;
    }
    return true;
}
}  // namespace

Player::Player(PlayerSettings settings) : settings_(std::move(settings)) {
    // Moved out of the settings, so settings().renderer is null from here on and renderer_ is the
    // sole owner.
    renderer_ = std::move(settings_.renderer);
    if (!renderer_) renderer_ = std::make_unique<render::NullRenderer>();
}

Player::~Player() { Shutdown(); }

Player* Player::Current() { return g_current; }

bool Player::Boot() {
    if (running_) return true;
    if (g_current) {
        Log::Error("Player::Boot: another player is running; shut it down first");
        return false;
    }
    // The folder is settled before any static is reset, so a failed Boot leaves Time, Screen,
    // Application and Random as they were.
    std::string dataPath = Application::ResolveDataPath(settings_.dataPath);
    std::string error;
    if (!MakeDataFolder(dataPath, error)) {
        Log::Error("Player::Boot: cannot create the data folder \"" + dataPath + "\": " + error);
        return false;
    }

    Time::Reset();
    if (settings_.realtimeClock) {
        Time::state_.realtime = settings_.realtimeClock;
    } else {
        auto start = std::chrono::steady_clock::now();
        Time::state_.realtime = [start] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
    }
    Screen::Reset();
    Screen::SetNativeSize(settings_.screenShortSide, settings_.screenLongSide);
    Screen::SetOrientation(settings_.orientation);
    Application::Reset();
    Application::state().dataPath = dataPath;
    Application::state().version = settings_.version;
    Application::state().development = settings_.runningInDevelopment;
    Random::InitState(settings_.randomSeed ? *settings_.randomSeed : std::random_device{}());

    prefs_ = std::make_unique<Prefs>(dataPath);
    Prefs::SetCurrent(prefs_.get());
    scheduler_ = std::make_unique<Scheduler>();
    world_ = std::make_unique<World>();
    // The world keeps a plain pointer to the scheduler, which therefore has to outlive it.
    world_->SetRoutineRunner(scheduler_.get());
    world_->MakeCurrent();
    world_->hooks().SetRenderer(renderer_.get());
    g_current = this;
    running_ = true;
    return true;
}

void Player::Step(float unscaledDeltaTime) {
    if (!running_) {
        Log::Error("Player::Step: the player is not running; call Boot first");
        return;
    }
    if (inFrame_) {
        Log::Error("Player::Step: called inside a frame; frames do not nest");
        return;
    }
    // NaN, infinite and negative input become 0: the frame still runs and is counted, but time
    // stands still.
    float dt = std::isfinite(unscaledDeltaTime) && unscaledDeltaTime > 0.0f ? unscaledDeltaTime : 0.0f;
    inFrame_ = true;
    world_->SetInFrame(true);

    Time::State& t = Time::state_;
    ++t.frameCount;
    t.unscaledDeltaTime = dt;
    t.unscaledTime += dt;
    // The cap comes before the scale: with a maximum of 0.1 and a scale of 2, a dt of 0.5 gives
    // 0.2 of game time, while unscaledTime still grows by 0.5.
    t.deltaTime = std::min(dt, t.maximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;

    world_->hooks().RunPumps();
    world_->hooks().RunInput();

    world_->RunStarts();
    RunFixedSteps();
    // Runs again because fixed steps can bring in new components, whose Start should come before
    // their first Update.
    world_->RunStarts();
    world_->RunUpdate();
    scheduler_->RunRoutinePhase();
    world_->RunDelayedCalls();
    world_->RunLateUpdate();
    scheduler_->RunEndOfFramePhase();
    world_->ApplyEndOfFrame();

    const auto drawStart = std::chrono::steady_clock::now();
    // Processor time is taken beside wall time because a renderer that blocks adds to the second
    // but hardly to the first.
    const double drawCpuStart = ThreadCpuSeconds();
    renderer_->BeginFrame();
    world_->hooks().RunRender(*renderer_);
    renderer_->EndFrame();
    lastDrawSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - drawStart).count();
    lastDrawCpuSeconds_ = ThreadCpuSeconds() - drawCpuStart;

    world_->SetInFrame(false);
    inFrame_ = false;
}

void Player::RunFixedSteps() {
    Time::State& t = Time::state_;
    // Game time can run ahead by at most maximumDeltaTime * timeScale per frame, so this
    // loop is bounded; the guard only protects against a tiny fixed step.
    constexpr int kMaxStepsPerFrame = 1000;
    int steps = 0;
    // With a step of 0.02, fixedTime 0 and time 0.05, steps run at 0.02 and 0.04; the remaining
    // 0.01 carries over to the next frame.
    while (t.fixedTime + t.fixedDeltaTime <= t.time && steps < kMaxStepsPerFrame) {
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        world_->RunFixedUpdate();
        world_->hooks().RunFixedStep();
        t.inFixedStep = false;
        ++steps;
    }
    // On reaching the cap the backlog is dropped, otherwise the following frames would have to
    // work through it as well.
    if (steps == kMaxStepsPerFrame) t.fixedTime = t.time;
}

bool Player::LoadSceneNow(const std::string& name) {
    if (!running_) {
        Log::Error("Player::LoadSceneNow: the player is not running; call Boot first");
        return false;
    }
    return world_->LoadSceneNow(name);
}

void Player::Shutdown() {
    if (!running_) return;
    // Comes first, so that OnDestroy callbacks and shutdown hooks still find the current world,
    // the preferences and the scheduler in place.
    world_->Shutdown();  // the scenes, then the run's shutdown hooks
    world_->ReleaseCurrent();
    world_.reset();
    scheduler_.reset();
    // Cleared before the object is freed, so Prefs::Current() is not left pointing at it.
    Prefs::SetCurrent(nullptr);
    prefs_.reset();  // writes what was not saved yet
    Time::Reset();
    Screen::Reset();
    Application::Reset();
    Random::InitState(0);
    g_current = nullptr;
    running_ = false;
}


}  // namespace engine
