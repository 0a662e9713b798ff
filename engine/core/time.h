#pragma once

#include <functional>

namespace engine {

// Frame time of the running player, all in seconds and single precision. The player
// advances it once per frame; tests drive it with their own clock. Reset when a player
// shuts down.
class Time {
public:
    // Scaled frame time: min(unscaled, maximumDeltaTime) * timeScale; during a fixed step
    // it is fixedDeltaTime.
    static float deltaTime();
    static float unscaledDeltaTime() { return state_.unscaledDeltaTime; }
    // Scaled game time since start-up; during a fixed step, the fixed-step clock.
    static float time();
    static float unscaledTime() { return state_.unscaledTime; }
    static float fixedTime() { return state_.fixedTime; }
    // 1 by default; 0 pauses game time (scaled waits stand still). Negative is refused.
    static float timeScale() { return state_.timeScale; }
    static void SetTimeScale(float scale);
    // 0.02 by default; must be > 0.
    static float fixedDeltaTime() { return state_.fixedDeltaTime; }
    static void SetFixedDeltaTime(float seconds);
    // Longest frame time counted (1/3 s by default); bounds the fixed steps per frame.
    static float maximumDeltaTime() { return state_.maximumDeltaTime; }
    static void SetMaximumDeltaTime(float seconds);
    // Frames begun since start-up (1 during the first frame).
    static int frameCount() { return state_.frameCount; }
    // Real time since start-up from the player's clock; moves within a frame too.
    static float realtimeSinceStartup();
    static bool inFixedTimeStep() { return state_.inFixedStep; }

private:
    friend class Player;
    friend class World;
    struct State {
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        float time = 0.0f;
        float unscaledTime = 0.0f;
        float fixedTime = 0.0f;
        float timeScale = 1.0f;
        float fixedDeltaTime = 0.02f;
        float maximumDeltaTime = 1.0f / 3.0f;
        int frameCount = 0;
        bool inFixedStep = false;
        std::function<double()> realtime;
    };
    static void Reset();
    static State state_;
};

}  // namespace engine
