/*
 * Runs a Player on a clock the harness owns and turns the engine's log into test results. The
 * constructor hooks up the log before it creates and boots the player, the step methods move the
 * clock and then run a frame, and the destructor shuts the player down and compares the collected
 * entries with the declared expectations.
 */
#include "engine/testing/harness.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/scene_manager.h"

namespace engine::testing {

namespace {
PlayerSettings MakeSettings(const HarnessOptions& options, const std::string& dataPath, const double* clock) {
    PlayerSettings s;
    s.dataPath = dataPath;
    s.version = options.version;
    s.runningInDevelopment = options.runningInDevelopment;
    s.randomSeed = options.randomSeed;
    // Captures the pointer, not the time, so every call reads the harness's current clock_.
    s.realtimeClock = [clock] { return *clock; };
    return s;
}
}  // namespace

// Members are initialized in declaration order, and this relies on it: temp_ comes before
// dataPath_, and log_ and sink_ before player_, so entries logged while the player is built are
// caught too.
Harness::Harness(HarnessOptions options)
    : options_(std::move(options)),
      dataPath_(options_.dataPath.empty() ? temp_.File("data") : options_.dataPath),
      sink_(Log::AddSink([this](const LogEntry& e) { log_.push_back(e); })),
      player_(MakeSettings(options_, dataPath_, &clock_)) {
    if (!player_.Boot()) ADD_FAILURE() << "Harness: the player did not boot (see the log)";
}

Harness::~Harness() {
    // Must come before the sink is removed, or entries logged during shutdown would escape the
    // checks below.
    Shutdown();
    Log::RemoveSink(sink_);
    for (const LogEntry& e : log_) {
        bool declared = false;
        // No early exit: an entry marks every expectation it matches, and one expectation covers
        // any number of matching entries.
        for (Expectation& x : expected_) {
            if (x.level == e.level && e.message.find(x.substring) != std::string::npos) {
                x.seen = true;
                declared = true;
            }
        }
        // A plain note needs no declaration; an expected one must still come.
        if (!declared && e.level != LogLevel::Info) {
            ADD_FAILURE() << "Undeclared engine " << ToString(e.level) << ": " << e.message;
        }
    }
    for (const Expectation& x : expected_) {
        if (!x.seen) {
            ADD_FAILURE() << "Expected engine " << ToString(x.level) << " containing \"" << x.substring
                          << "\" was never logged";
        }
    }
}

void Harness::Shutdown() { player_.Shutdown(); }

void Harness::LoadScene(const std::string& name, SceneBuilder builder) {
    SceneManager::RegisterScene(name, std::move(builder));
    if (!player_.LoadSceneNow(name)) ADD_FAILURE() << "Harness::LoadScene(\"" << name << "\") failed";
}

void Harness::StepFrame() { StepFrame(options_.frameDelta); }

void Harness::StepFrame(float dt) {
    // The clock moves first, so the frame already sees its new real time.
    clock_ += dt;
    player_.Step(dt);
}

void Harness::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) StepFrame();
}

void Harness::StepSeconds(float seconds) {
    double remaining = seconds;
    // With a frameDelta of 0.25, 0.6 seconds run as frames of 0.25, 0.25 and about 0.1. The small
    // tolerance keeps a rounding remainder from adding another frame; zero or negative seconds run
    // none.
    while (remaining > 1e-7) {
        float dt = static_cast<float>(std::min<double>(options_.frameDelta, remaining));
        StepFrame(dt);
        remaining -= dt;
    }
}

bool Harness::RunUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        StepFrame();
    }
    // Catches a condition that the last frame made true. With maxFrames 0 this is the only check.
    return pred();
}

void Harness::AdvanceRealtime(double seconds) { clock_ += seconds; }

void Harness::ExpectLog(LogLevel level, std::string substring) {
    expected_.push_back({level, std::move(substring), false});
}

bool Harness::LogContains(LogLevel level, const std::string& substring) const {
    return LogCount(level, substring) > 0;
}

int Harness::LogCount(LogLevel level, const std::string& substring) const {
    int n = 0;
    for (const LogEntry& e : log_) {
        if (e.level == level && e.message.find(substring) != std::string::npos) ++n;
    }
    return n;
}

}  // namespace engine::testing
