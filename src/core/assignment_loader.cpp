/*
 * Fetches one game's open assignments and stores their count and resource ids. LoadData passes its
 * checks, sends the request and clears the reload mark; the reply fills the loader and then runs
 * the caller's callback.
 */
#include "src/core/assignment_loader.h"

#include <string>

#include "engine/core/log.h"
#include "src/web/web_api.h"

void AssignmentLoader::LoadData(std::function<void()> OnComplete, bool force) {
    if (!needRefresh && !force) return;
    auto* api = webAPI;
    if (api == nullptr) {
        engine::Log::Warning("AssignmentLoader: no web client; the open assignments of " + ToString(appId) +
                             " are not loaded");
        return;
    }
    // The request holds only a weak pointer, so a pending reply does not keep the loader alive.
    std::weak_ptr<AssignmentLoader> weak = weak_from_this();
    // Without an owner (a loader on the stack) the reply has nowhere to go.
    if (weak.expired()) {
        engine::Log::Warning("AssignmentLoader: LoadData needs a loader held by a shared pointer");
        return;
    }
    // The ids are emptied at once, but count keeps its last value until the reply arrives.
    GameResourcesIDs.clear();
    api->GetAssignmentsSparks(static_cast<int>(appId),
                              [weak, OnComplete = std::move(OnComplete)](const ZeltorKorvo::Models::AssignmentListV2& list) {
                                  auto self = weak.lock();
                                  if (!self) return;
                                  self->count = list.count;
                                  self->GameResourcesIDs.clear();
                                  for (const auto& result : list.results) self->GameResourcesIDs.push_back(result.resource.id);
                                  engine::Log::Info("Assignments for: " + ToString(self->appId) + ": " +
                                                    std::to_string(static_cast<std::uint32_t>(self->appId)) + " - " +
                                                    std::to_string(self->count) + " ");
                                  // Set before the callback, so OnComplete already sees the new
                                  // data.
                                  self->IsDataAvailable = true;
                                  if (OnComplete) OnComplete();
                              });
    // Cleared on sending, not on reply, so an unforced call made meanwhile asks nothing. The early
    // returns above leave the mark set, and a later call tries again.
    needRefresh = false;
}
