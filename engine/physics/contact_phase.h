#pragma once

#include <ostream>
#include <string>

namespace engine::physics {

// Which contact callback a contact report is: the first physics step two colliders
// touch, each later step they still do, and the step (or the moment a collider is
// switched off) they part.
enum class ContactPhase { Enter, Stay, Exit };

std::string ToString(ContactPhase phase);
void PrintTo(ContactPhase phase, std::ostream* os);

}  // namespace engine::physics
