/*
 * Times frames with the given clock and sleeps off what is left; EndFrame does nothing until
 * BeginFrame has run once.
 */
#include "engine/host/frame_pacer.h"

#include <utility>

namespace engine::host {

FramePacer::FramePacer(Clock clock, Sleep sleep, double interval)
    : clock_(std::move(clock)), sleep_(std::move(sleep)), interval_(interval > 0.0 ? interval : kDefaultInterval) {}

double FramePacer::BeginFrame() {
    const double now = clock_();
    const double since = started_ ? now - frameStart_ : 0.0;
    frameStart_ = now;
    started_ = true;
    return since > 0.0 ? since : 0.0;
}

void FramePacer::EndFrame() {
    if (!started_) return;
    // With an interval of 0.020, 0.015 spent working leaves 0.005 to sleep.
    const double left = frameStart_ + interval_ - clock_();
    if (left > 0.0) sleep_(left);
}

}  // namespace engine::host
