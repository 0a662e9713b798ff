#pragma once

#include "src/data/i_assignment_service.h"

// Assignments through the hub's web service.
class AssignmentServiceAdapter : public IAssignmentService {
public:
    // A failure hands over the request's error and response texts.
    void AssignResource(const AssignResourceData& data, std::function<void()> onComplete,
                        std::function<void(const ErrorInfo&)> onFail) override;
};
