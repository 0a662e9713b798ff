/*
 * Keeps one shared time mark and refresh flag, made on first use and dropped by a player shutdown
 * hook. HandleNeedRefresh raises the flag once the mark is old enough.
 */
#include "src/classroom/assignment_request_manager.h"

#include "engine/core/time.h"
#include "engine/host/player.h"

namespace {

std::unique_ptr<AssignmentRequestManager>& Slot() {
    static std::unique_ptr<AssignmentRequestManager> slot;
    return slot;
}

}  // namespace

AssignmentRequestManager& AssignmentRequestManager::instance() {
    if (!Slot()) {
        Slot().reset(new AssignmentRequestManager());
        if (auto* player = engine::Player::Current()) player->AddShutdownHook([] { Slot().reset(); });
    }
    return *Slot();
}

AssignmentRequestManager::AssignmentRequestManager() : lastReload_(engine::Time::realtimeSinceStartup()) {}

// Strictly more than: at exactly 10 s this is still false.
bool AssignmentRequestManager::IsTimeToReload() const {
    return engine::Time::realtimeSinceStartup() - lastReload_ > kReloadSeconds;
}

// Also restarts the wait, so calling HandleNeedRefresh every frame sets a new mark at most once in
// 10 s.
void AssignmentRequestManager::SetNeedRefresh() {
    needRefresh_ = true;
    lastReload_ = engine::Time::realtimeSinceStartup();
}

void AssignmentRequestManager::HandleNeedRefresh() {
    if (IsTimeToReload()) SetNeedRefresh();
}

void AssignmentRequestManager::ForceTimeToReload() { lastReload_ = engine::Time::realtimeSinceStartup() - kReloadSeconds; }

void AssignmentRequestManager::ForceReloadALl() {
    ForceTimeToReload();
    ++forcedLoads_;
}
