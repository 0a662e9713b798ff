#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/host/player.h"
#include "engine/testing/scoped_temp_dir.h"

namespace engine::testing {

struct HarnessOptions {
    // Real time per frame of StepFrame/StepFrames/StepSeconds/RunUntil.
    float frameDelta = 1.0f / 60.0f;
    std::uint32_t randomSeed = 12345;
    std::string version = "1.0.0";
    bool runningInDevelopment = false;
    // The data folder; empty: a fresh "<temp>/data". A second harness given the first one's
    // folder boots as the app does after a restart.
    std::string dataPath;
};

// Boots a Player for one test on a fresh temp data folder ("<temp>/data") with a clock
// the test controls (it moves only when the test steps frames or advances it), and reads
// the log. Every engine Warning or Error the test did not declare with ExpectLog fails the
// test when the harness goes away, and so does a declared entry that never came.
// The player is shut down at the end, so OnDestroy and shutdown hooks run inside the test.
class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    Player& player() { return player_; }
    const std::string& dataPath() const { return dataPath_; }
    const std::string& tempPath() const { return temp_.path(); }

    // Registers a scene (SceneManager::RegisterScene) and loads it now.
    void LoadScene(const std::string& name, SceneBuilder builder);

    // One frame of options.frameDelta (or dt) of real time.
    void StepFrame();
    void StepFrame(float dt);
    void StepFrames(int frames);
    // Frames of options.frameDelta until `seconds` of real time have passed (the last
    // frame is shortened so the total is exact).
    void StepSeconds(float seconds);
    // Steps frames until pred holds (checked before each frame and after the last one).
    // False when it still does not hold after maxFrames.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& pred, int maxFrames = 600);
    // Moves the real clock without running a frame.
    void AdvanceRealtime(double seconds);
    double realtime() const { return clock_; }

    // Declares a Warning or Error (by substring) the test provokes, or an Info note it
    // must see; either fails the test when it never came.
    void ExpectLog(LogLevel level, std::string substring);
    const std::vector<LogEntry>& log() const { return log_; }
    bool LogContains(LogLevel level, const std::string& substring) const;
    int LogCount(LogLevel level, const std::string& substring) const;

    // Shuts the player down now (to test what happens at shutdown); the checks still
    // run when the harness goes away.
    void Shutdown();

private:
    struct Expectation {
        LogLevel level;
        std::string substring;
        bool seen = false;
    };
    HarnessOptions options_;
    ScopedTempDir temp_;
    std::string dataPath_;
    double clock_ = 0.0;
    std::vector<LogEntry> log_;
    std::vector<Expectation> expected_;
    Log::SinkId sink_ = 0;
    Player player_;
};

}  // namespace engine::testing
