#pragma once

#include <functional>
#include <memory>
#include <vector>

struct ErrorInfo;
namespace ZeltorKorvo::Models {
struct SimplifiedResourceData;
}

namespace ZeltorKorvoGames::Core::Models {

struct AssignedItemData;

// What was assigned to a class room: one row per assignment with its students.
class IGetAssignmentService {
public:
    virtual ~IGetAssignmentService() = default;
    // The last resource report received, or null (always null for sparks).
    virtual std::shared_ptr<ZeltorKorvo::Models::SimplifiedResourceData> GetResourceData() = 0;
    // onComplete gets the rows, or null when nothing is assigned. The rows stay shared
    // with the service, which may fill in the students' reflections after delivering
    // them. Failures go to the web layer's general handling.
    virtual void GetAssignmentData(int classID,
                                   std::function<void(std::shared_ptr<std::vector<AssignedItemData>>)> onComplete,
                                   std::function<void(const ErrorInfo&)> onErrror) = 0;
};

}  // namespace ZeltorKorvoGames::Core::Models
