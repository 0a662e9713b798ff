#pragma once

#include <memory>

// The single manager of the students' open-assignment counts. The app core calls only
// the reload-mark operations below; the per-game loaders belong to the class-room code.
class AssignmentRequestManager {
public:
    static constexpr double kReloadSeconds = 10.0;

    // Created on first use; reset when the player that used it shuts down.
    static AssignmentRequestManager& instance();

    // More than 10 s of real time since the last reload mark.
    bool IsTimeToReload() const;
    void SetNeedRefresh();
    void HandleNeedRefresh();
    // Moves the mark 10 s back, so that the next check reloads.
    void ForceTimeToReload();
    // Moves the mark 10 s back and asks every loader to reload now.
    void ForceReloadALl();

    double lastReloadMark() const { return lastReload_; }
    bool needRefresh() const { return needRefresh_; }
    int forcedLoads() const { return forcedLoads_; }

private:
    AssignmentRequestManager();
    double lastReload_ = 0.0;
    bool needRefresh_ = false;
    int forcedLoads_ = 0;
};
