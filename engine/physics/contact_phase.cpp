/*
 * Spells a contact phase as text, returned as a string or written to a stream.
 */
#include "engine/physics/contact_phase.h"

namespace engine::physics {

std::string ToString(ContactPhase phase) {
    switch (phase) {
        case ContactPhase::Enter: return "Enter";
        case ContactPhase::Stay: return "Stay";
        case ContactPhase::Exit: return "Exit";
    }
    // Reached by values outside the enum: 7 gives "ContactPhase(7)".
    return "ContactPhase(" + std::to_string(static_cast<int>(phase)) + ")";
}

void PrintTo(ContactPhase phase, std::ostream* os) { *os << ToString(phase); }

}  // namespace engine::physics
