#pragma once

#include "src/data/i_assignment_service.h"

namespace ZeltorKorvo::Web {
class WebService;
}

// Assignments through the hub's web service.
class AssignmentServiceAdapter : public IAssignmentService {
public:
    // `service` may be null (a registry built without the hub): nothing is then asked.
    explicit AssignmentServiceAdapter(ZeltorKorvo::Web::WebService* service) : webService(service) {}

    // A failure hands over the request's error and response texts.
    void AssignResource(const AssignResourceData& data, std::function<void()> onComplete,
                        std::function<void(const ErrorInfo&)> onFail) override;

    ZeltorKorvo::Web::WebService* webService;
};
