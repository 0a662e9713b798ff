/*
 * Turns a permission answer into text, also for streams; a value outside the enum keeps its
 * number, so 7 gives "PermissionAnswer(7)".
 */
#include "engine/platform/permissions.h"

namespace engine::platform {

std::string ToString(PermissionAnswer answer) {
    switch (answer) {
        case PermissionAnswer::Granted: return "Granted";
        case PermissionAnswer::Denied: return "Denied";
    }
    return "PermissionAnswer(" + std::to_string(static_cast<int>(answer)) + ")";
}

void PrintTo(PermissionAnswer answer, std::ostream* os) { *os << ToString(answer); }

}  // namespace engine::platform
