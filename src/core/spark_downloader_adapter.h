#pragma once

#include "src/data/i_get_assignment_service.h"

namespace ZeltorKorvo::Web {
class WebAPI;
}

// The sparks (create-a-game tasks) assigned to a class room, one row per assignment with
// its students, from the teacher's spark report.
class SparkDownloaderAdapter : public ZeltorKorvoGames::Core::Models::IGetAssignmentService {
public:
    // `api` may be null (a registry built without the hub): nothing is then asked.
    explicit SparkDownloaderAdapter(ZeltorKorvo::Web::WebAPI* api) : webAPI(api) {}

    std::shared_ptr<ZeltorKorvo::Models::SimplifiedResourceData> GetResourceData() override { return nullptr; }
    void GetAssignmentData(
        int classID,
        std::function<void(std::shared_ptr<std::vector<ZeltorKorvoGames::Core::Models::AssignedItemData>>)> onComplete,
        std::function<void(const ErrorInfo&)> onErrror) override;

    ZeltorKorvo::Web::WebAPI* webAPI;
};
