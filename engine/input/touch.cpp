/*
 * Formats touch phases and whole touches as readable text, with both PrintTo overloads relying on
 * ToString for the phase.
 */
#include "engine/input/touch.h"

namespace engine::input {

std::string ToString(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return "Began";
        case TouchPhase::Moved: return "Moved";
        case TouchPhase::Stationary: return "Stationary";
        case TouchPhase::Ended: return "Ended";
        case TouchPhase::Canceled: return "Canceled";
    }
    // Reached only by a value outside the enumerators: 7 gives "TouchPhase(7)".
    return "TouchPhase(" + std::to_string(static_cast<int>(phase)) + ")";
}

void PrintTo(TouchPhase phase, std::ostream* os) { *os << ToString(phase); }

void PrintTo(const Touch& touch, std::ostream* os) {
    *os << "Touch{id " << touch.fingerId << ", " << ToString(touch.phase) << " at " << touch.position.ToString()
        << ", delta " << touch.deltaPosition.ToString() << "}";
}

}  // namespace engine::input
