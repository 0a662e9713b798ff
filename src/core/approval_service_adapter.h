#pragma once

#include "src/data/i_approval_service.h"

// Approvers and approval requests over the hub's web layer.
class ApprovalServiceAdapter : public IApprovalService {
public:
    void GetApprovalUsers(std::function<void(const ZeltorKorvo::Models::Approvers&)> onComplete,
                          std::function<void(const ErrorInfo&)> onFail) override;
    void SubmitForAproval(int resourceId, int userId, std::function<void()> onComplete,
                          std::function<void(const ErrorInfo&)> onFail) override;
    void ChangeResourceApprovalStatus(ZeltorKorvo::ApprovalStatus status, int resourceId, const std::string& message,
                                      std::function<void()> onComplete,
                                      std::function<void(const ErrorInfo&)> onFail) override;
};
