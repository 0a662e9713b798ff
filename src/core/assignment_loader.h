#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "src/data/api_game_ids.h"

namespace ZeltorKorvo::Web {
class WebAPI;
}

// The open-assignment count of one game for the signed-in student, as the service last
// reported it. Kept by the assignment request manager for the life of the player.
class AssignmentLoader : public std::enable_shared_from_this<AssignmentLoader> {
public:
    // The number of open assignments of the last reply (0 before any).
    std::int32_t count = 0;
    APIGameIDs appId = static_cast<APIGameIDs>(0);
    // True once a reply has arrived; stays true.
    bool IsDataAvailable = false;
    // True when the next LoadData must ask the service; cleared when a request is sent.
    bool needRefresh = true;
    // The resource ids of the assignments of the last reply, in reply order.
    std::vector<int> GameResourcesIDs;
    // The web client the counts are asked of, given by the assignment request manager;
    // null until the hub is up, and nothing is then asked.
    ZeltorKorvo::Web::WebAPI* webAPI = nullptr;

    // Asks the service for the open assignments of `appId` when a reload is due or
    // `force` is set; otherwise does nothing. The reply arrives in a later frame and
    // runs OnComplete; a failed request goes to the web client's default handling and
    // never runs it. A reply that comes after this loader is gone is dropped.
    void LoadData(std::function<void()> OnComplete, bool force);
};
