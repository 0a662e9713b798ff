/*
 * Writes a ResourceCreationStatus to a stream by name.
 */
#include "src/data/screen_resource.h"

namespace ZeltorKorvoGames::Core {

// The named cases return, so only a value outside the enum, such as 7, reaches the last line and
// prints as its number.
void PrintTo(ResourceCreationStatus status, std::ostream* os) {
    switch (status) {
        case ResourceCreationStatus::Server: *os << "Server"; return;
        case ResourceCreationStatus::LocalCopy: *os << "LocalCopy"; return;
        case ResourceCreationStatus::LocalCreated: *os << "LocalCreated"; return;
    }
    *os << static_cast<std::int32_t>(status);
}

}  // namespace ZeltorKorvoGames::Core
