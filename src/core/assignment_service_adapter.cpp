/*
 * Copies an assignment from the screens' record into the web service's own request record, field
 * by field, and sends it with both callbacks wrapped by the ZeltorLibAdapter helpers. With a null
 * service it returns at once and neither callback runs.
 */
#include "src/core/assignment_service_adapter.h"

#include "src/core/error_report.h"
#include "src/data/assign_resource_data.h"
#include "src/web/assign_requests.h"
#include "src/web/web_service.h"

void AssignmentServiceAdapter::AssignResource(const AssignResourceData& data, std::function<void()> onComplete,
                                              std::function<void(const ErrorInfo&)> onFail) {
    auto* service = webService;
    if (service == nullptr) return;
    ZeltorKorvo::Web::AssignData assign;
    assign.resourceID = data.resourceID;
    assign.kidsIDs = data.kidsIDs;
    assign.message = data.message;
    assign.date = data.date;
    assign.classID = data.classID;
    service->AssignResource(assign, ZeltorLibAdapter::Optional(std::move(onComplete)),
                            ZeltorLibAdapter::ReportTo(std::move(onFail)));
}
