#pragma once

#include "src/data/i_get_assignment_service.h"

namespace ZeltorKorvo::Web {
class WebAPI;
}

// The resources assigned to a class room, one row per resource with its students and
// their scores, from the teacher's exercise report; each student's reflection on the
// resource arrives later and is filled into the row the caller holds. The resource's
// reflections are asked once per resource and answer all its students.
class ResourceDownloaderAdapter : public ZeltorKorvoGames::Core::Models::IGetAssignmentService {
public:
    // `api` may be null (a registry built without the hub): nothing is then asked.
    explicit ResourceDownloaderAdapter(ZeltorKorvo::Web::WebAPI* api) : webAPI(api) {}

    std::shared_ptr<ZeltorKorvo::Models::SimplifiedResourceData> GetResourceData() override { return resourceData; }
    void GetAssignmentData(
        int classID,
        std::function<void(std::shared_ptr<std::vector<ZeltorKorvoGames::Core::Models::AssignedItemData>>)> onComplete,
        std::function<void(const ErrorInfo&)> onErrror) override;

    ZeltorKorvo::Web::WebAPI* webAPI;
    std::shared_ptr<ZeltorKorvo::Models::SimplifiedResourceData> resourceData;
};
