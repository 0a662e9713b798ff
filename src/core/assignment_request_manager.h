#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "src/core/assignment_loader.h"
#include "src/data/api_game_ids.h"

// The single store of the student's open-assignment counts: one loader per game (none
// for Tickrush) and a 10-second reload window in real time, shared by every game, so
// that the game buttons reuse the counts they have instead of asking the service each
// time they are shown.
class AssignmentRequestManager {
public:
    // The reload window, in seconds of real time.
    static constexpr float Duration = 10.0f;

    // Created on first use; reset when the player that used it shuts down.
    static AssignmentRequestManager& instance();

    // Given by ForceReloadALl to every loader; runs once per loader that answers.
    std::function<void()> onAllBadgetReloaded;

    // More than 10 s of real time since the current window began.
    bool IsTimeToReload() const;
    // Starts a new window now and marks every registered loader for reload.
    void SetNeedRefresh();
    // SetNeedRefresh once the window is over; otherwise nothing.
    void HandleNeedRefresh();
    // Moves the window's start 11 s back, so that the next check, even in the same
    // instant, reloads.
    void ForceTimeToReload();
    // Back-dates the window as ForceTimeToReload does and reloads every registered loader
    // now, whatever their marks.
    void ForceReloadALl();
    // The registered loader of the game; for a game without one a new loader that is not
    // kept (every call makes another).
    std::shared_ptr<AssignmentLoader> GetLoaderBy(APIGameIDs id) const;
    // Signing out: every game gets a fresh loader without data, marked for reload, so that
    // the next user never sees the last one's counts (a reply still under way lands in the
    // old loader).
    void ForgetCounts();
    // True when any registered loader counts at least one open assignment.
    bool HasAssignments() const;
    // The web client every loader asks, registered or made later (null: none asks).
    // The app's wiring sets it once the hub is up.
    void SetWebAPI(ZeltorKorvo::Web::WebAPI* api);
    ZeltorKorvo::Web::WebAPI* webAPI() const { return webAPI_; }

    // Real time since start-up, in seconds, at which the current window began.
    float startTime() const { return startTime_; }
    // The registered loaders in their fixed order.
    const std::vector<std::pair<APIGameIDs, std::shared_ptr<AssignmentLoader>>>& loaderDict() const {
        return loaderDict_;
    }
    // How many times ForceReloadALl ran since the manager was made.
    int forcedLoads() const { return forcedLoads_; }

private:
    AssignmentRequestManager();
    std::vector<std::pair<APIGameIDs, std::shared_ptr<AssignmentLoader>>> loaderDict_;
    float startTime_ = 0.0f;
    int forcedLoads_ = 0;
    ZeltorKorvo::Web::WebAPI* webAPI_ = nullptr;
};
