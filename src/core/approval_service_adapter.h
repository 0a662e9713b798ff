#pragma once

#include "src/data/i_approval_service.h"

namespace ZeltorKorvo::Web {
class WebAPI;
}

// Approvers and approval requests over the hub's web layer.
class ApprovalServiceAdapter : public IApprovalService {
public:
    // `api` may be null (a registry built without the hub): nothing is then asked.
    explicit ApprovalServiceAdapter(ZeltorKorvo::Web::WebAPI* api) : webAPI(api) {}

    void GetApprovalUsers(std::function<void(const ZeltorKorvo::Models::Approvers&)> onComplete,
                          std::function<void(const ErrorInfo&)> onFail) override;
    void SubmitForAproval(int resourceId, int userId, std::function<void()> onComplete,
                          std::function<void(const ErrorInfo&)> onFail) override;
    void ChangeResourceApprovalStatus(ZeltorKorvo::ApprovalStatus status, int resourceId, const std::string& message,
                                      std::function<void()> onComplete,
                                      std::function<void(const ErrorInfo&)> onFail) override;

    ZeltorKorvo::Web::WebAPI* webAPI;
};
