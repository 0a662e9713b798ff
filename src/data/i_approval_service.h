#pragma once

#include <functional>
#include <string>

#include "src/data/approval_status.h"
#include "src/data/classroom_records.h"

struct ErrorInfo;

// Sending resources for approval and approving or sending them back. Results arrive on
// a later frame.
class IApprovalService {
public:
    virtual ~IApprovalService() = default;
    // The teachers and parents who may approve the user's resources.
    virtual void GetApprovalUsers(std::function<void(const ZeltorKorvo::Models::Approvers&)> onComplete,
                                  std::function<void(const ErrorInfo&)> onFail) = 0;
    // userId: the chosen approver.
    virtual void SubmitForAproval(int resourceId, int userId, std::function<void()> onComplete,
                                  std::function<void(const ErrorInfo&)> onFail) = 0;
    virtual void ChangeResourceApprovalStatus(ZeltorKorvo::ApprovalStatus status, int resourceId,
                                              const std::string& message, std::function<void()> onComplete,
                                              std::function<void(const ErrorInfo&)> onFail) = 0;
};
