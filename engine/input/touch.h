#pragma once

#include <ostream>
#include <string>

#include "engine/math/vector2.h"

namespace engine::input {

// Where a touch stands in the current frame.
enum class TouchPhase {
    Began,       // first frame of the touch
    Moved,       // moved since the previous frame
    Stationary,  // held without moving
    Ended,       // lifted this frame (last frame it is reported)
    Canceled,    // taken away by the system this frame (last frame it is reported)
};
std::string ToString(TouchPhase phase);
void PrintTo(TouchPhase phase, std::ostream* os);

// One finger on the screen as seen in the current frame. Positions are pixels from the
// bottom-left corner of the screen.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    // Movement since the previous frame (zero in the Began frame).
    Vector2 deltaPosition;
    // Seconds since the previous frame in which the touch was reported.
    float deltaTime = 0.0f;
    TouchPhase phase = TouchPhase::Began;
    // Time (seconds since start-up, the driver's clock) of the last phase change.
    float time = 0.0f;
    int tapCount = 1;
};
void PrintTo(const Touch& touch, std::ostream* os);

}  // namespace engine::input
