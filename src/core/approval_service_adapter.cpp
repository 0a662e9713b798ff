/*
 * Passes approval requests on to the web client, adapting the callbacks on the way. Failure
 * handlers go through ReportTo and the completion handlers without arguments through Optional.
 * Each method first checks webAPI.
 */
#include "src/core/approval_service_adapter.h"

#include "src/core/error_report.h"
#include "src/web/web_api.h"

using ZeltorLibAdapter::Optional;
using ZeltorLibAdapter::ReportTo;

void ApprovalServiceAdapter::GetApprovalUsers(std::function<void(const ZeltorKorvo::Models::Approvers&)> onComplete,
                                              std::function<void(const ErrorInfo&)> onFail) {
    // With a null client neither onComplete nor onFail runs, so a caller must not wait for an
    // answer.
    if (auto* api = webAPI) api->GetApprovalUsers(std::move(onComplete), ReportTo(std::move(onFail)));
}

void ApprovalServiceAdapter::SubmitForAproval(int resourceId, int userId, std::function<void()> onComplete,
                                              std::function<void(const ErrorInfo&)> onFail) {
    if (auto* api = webAPI) {
        api->SubmitForAproval(resourceId, userId, Optional(std::move(onComplete)), ReportTo(std::move(onFail)));
    }
}

void ApprovalServiceAdapter::ChangeResourceApprovalStatus(ZeltorKorvo::ApprovalStatus status, int resourceId,
                                                          const std::string& message, std::function<void()> onComplete,
                                                          std::function<void(const ErrorInfo&)> onFail) {
    if (auto* api = webAPI) {
        // The callbacks are moved into the request, so they must not be used after this call.
        api->ChangeResourceApprovalStatus(status, resourceId, message, Optional(std::move(onComplete)),
                                          ReportTo(std::move(onFail)));
    }
}
