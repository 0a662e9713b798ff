#pragma once

#include <functional>

namespace engine::host {

// Keeps a frame loop at no more than a given rate: after each frame it sleeps until one
// interval has passed since the previous frame began. A frame that took longer than the
// interval starts the next one at once, and the lost time is not made up by short frames
// afterwards. The clock and the sleep are given, so tests drive it without real time.
class FramePacer {
public:
    using Clock = std::function<double()>;          // seconds, monotonic
    using Sleep = std::function<void(double)>;      // seconds to sleep

    static constexpr double kDefaultInterval = 1.0 / 60.0;

    FramePacer(Clock clock, Sleep sleep, double interval = kDefaultInterval);

    // Marks the start of a frame and returns the seconds since the previous one began (0
    // for the first).
    double BeginFrame();
    // Sleeps out what is left of the frame's interval.
    void EndFrame();

    double interval() const { return interval_; }

private:
    Clock clock_;
    Sleep sleep_;
    double interval_;
    double frameStart_ = 0.0;
    bool started_ = false;
};

}  // namespace engine::host
