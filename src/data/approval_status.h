#pragma once

#include <ostream>
#include <string>

namespace ZeltorKorvo {

// The status sent when a resource is approved or sent back; two names share 6.
enum class ApprovalStatus {
    PARENT_REJECTED = 5,
    PARENT_APPROVED = 6,
    ADMIN_APPROVAL = 6,
};
std::string ToString(ApprovalStatus status);
void PrintTo(ApprovalStatus status, std::ostream* os);

}  // namespace ZeltorKorvo
