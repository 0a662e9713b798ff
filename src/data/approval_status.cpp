/*
 * Names an approval status for output, switching on its number because two enum names share the
 * value 6.
 */
#include "src/data/approval_status.h"

namespace ZeltorKorvo {

std::string ToString(ApprovalStatus status) {
    switch (static_cast<int>(status)) {
        case 5: return "PARENT_REJECTED";
        case 6: return "PARENT_APPROVED";
    }
    return std::to_string(static_cast<int>(status));
}

void PrintTo(ApprovalStatus status, std::ostream* os) { *os << ToString(status); }

}  // namespace ZeltorKorvo
