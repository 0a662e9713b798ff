#pragma once

#include <functional>

struct ErrorInfo;
struct AssignResourceData;

// Assigns a resource to students (or to the signed-in user). Results arrive on a later
// frame.
class IAssignmentService {
public:
    virtual ~IAssignmentService() = default;
    virtual void AssignResource(const AssignResourceData& data, std::function<void()> onComplete,
                                std::function<void(const ErrorInfo&)> onFail) = 0;
};
