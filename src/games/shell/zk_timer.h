#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

// A minutes-and-seconds countdown on game time (it stands still while the time scale is 0).
// Stopped after Restart, counting after Run, finished on the first frame after the time
// left went below zero while counting.
class ZKTimer : public engine::Component {
public:
    // The starting time in seconds.
    float timerSeconds = 300.0f;
    engine::Ref<engine::ui::Text> timerText;
    // Seconds left.
    float currentTime = 0.0f;
    bool running = false;
    bool finished = false;

    // The first frame restarts the timer.
    void Start() override;
    void Update() override;

    // Stops, clears `finished` and shows the full starting time.
    void Restart();
    void Run();
    void Stop();
    bool IsTimerFinished() const { return finished; }
    // Takes effect at the next Restart.
    void SetTimerMinutes(int startTime);
    // "mm:ss" of the time left, each part cut off (not rounded); below zero reads "00:00".
    std::string GetTimeString() const;
};
