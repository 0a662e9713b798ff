#pragma once

#include <chrono>
#include <string>

namespace zkbench {

// Milliseconds a frame (or a pass) took, on two clocks. A bound holds the processor time of
// the thread that ran it: on a shared machine the wall time also counts the turns other
// programs take, so it is printed beside, never held.
struct FrameMs {
    double cpu = 0.0;   // this thread's processor time
    double wall = 0.0;  // wall time

    FrameMs& operator+=(const FrameMs& other);
    FrameMs operator-(const FrameMs& other) const;
    FrameMs operator/(double count) const;
    // " (wall 1.234 ms)", for a label that leads with the processor time.
    std::string WallNote() const;
};

// Started when made; reads both clocks of the thread that made it. Use it on that thread.
class Stopwatch {
public:
    Stopwatch();

    // What passed since the start, shared out over `count` frames (all of it when count is 0).
    FrameMs MsPer(double count) const;

    // Processor time this thread has used, in seconds.
    static double ThreadCpuSeconds();

private:
    std::chrono::steady_clock::time_point wall_;
    double cpu_;
};

}  // namespace zkbench
