#pragma once

#include "src/data/i_get_assignment_service.h"

// The resources assigned to a class room, one row per resource with its students and
// their scores, from the teacher's exercise report; each student's reflection on the
// resource arrives later and is filled into the row the caller holds. The resource's
// reflections are asked once per resource and answer all its students.
class ResourceDownloaderAdapter : public ZeltorKorvoGames::Core::Models::IGetAssignmentService {
public:
    std::shared_ptr<ZeltorKorvo::Models::SimplifiedResourceData> GetResourceData() override { return resourceData; }
    void GetAssignmentData(
        int classID,
        std::function<void(std::shared_ptr<std::vector<ZeltorKorvoGames::Core::Models::AssignedItemData>>)> onComplete,
        std::function<void(const ErrorInfo&)> onErrror) override;

    std::shared_ptr<ZeltorKorvo::Models::SimplifiedResourceData> resourceData;
};
