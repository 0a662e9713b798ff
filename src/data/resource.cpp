/*
 * Turns a ResourceLocalStatus into text, which PrintTo writes to a stream.
 */
#include "src/data/resource.h"

namespace ZeltorKorvo::Models {

std::string ToString(ResourceLocalStatus status) {
    switch (status) {
        case ResourceLocalStatus::online: return "online";
        case ResourceLocalStatus::downloaded: return "downloaded";
        case ResourceLocalStatus::createdOffline: return "createdOffline";
    }
    // A number outside the enum, such as 7, gets here and gives "7".
    return std::to_string(static_cast<int>(status));
}

void PrintTo(ResourceLocalStatus status, std::ostream* os) { *os << ToString(status); }

}  // namespace ZeltorKorvo::Models
