/*
 * Keeps one loader per game and decides when their counts are due again. HandleNeedRefresh only
 * marks the loaders once the window is over; the request goes out when LoadData is next called on
 * one. ForceReloadALl sends the requests itself. The web client has to be set first, or the
 * loaders ask nothing.
 */
#include "src/core/assignment_request_manager.h"

#include "engine/core/time.h"
#include "engine/core/run_hooks.h"

namespace {

std::unique_ptr<AssignmentRequestManager>& Slot() {
    static std::unique_ptr<AssignmentRequestManager> slot;
    return slot;
}

float Now() { return engine::Time::realtimeSinceStartup(); }

constexpr float kMargin = 1.0f;

}  // namespace

AssignmentRequestManager& AssignmentRequestManager::instance() {
    if (!Slot()) {
        // The constructor is private, so std::make_unique could not call it.
        Slot().reset(new AssignmentRequestManager());
        engine::RunHooks::AtEnd([] { Slot().reset(); });
    }
    return *Slot();
}

AssignmentRequestManager::AssignmentRequestManager() : startTime_(Now()) {
    using G = APIGameIDs;
    for (G id : {G::kartlane, G::gulpfin, G::peekaroo, G::noosle, G::quizmore, G::burstly, G::wobbler, G::letterhive,
                 G::scriblet, G::dashlo}) {
        auto loader = std::make_shared<AssignmentLoader>();
        loader->appId = id;
        loaderDict_.emplace_back(id, std::move(loader));
    }
}

void AssignmentRequestManager::ForgetCounts() {
    for (auto& entry : loaderDict_) {
        auto loader = std::make_shared<AssignmentLoader>();
        loader->appId = entry.first;
        // A fresh loader starts with a null client and would never ask without this line.
        loader->webAPI = webAPI_;
        entry.second = std::move(loader);
    }
}

// Strictly greater: at exactly 10 s the window still holds.
bool AssignmentRequestManager::IsTimeToReload() const { return Now() - startTime_ > Duration; }

void AssignmentRequestManager::SetNeedRefresh() {
    startTime_ = Now();
    for (auto& entry : loaderDict_) entry.second->needRefresh = true;
}

void AssignmentRequestManager::HandleNeedRefresh() {
    if (IsTimeToReload()) SetNeedRefresh();
}

// Back-dated a second beyond the window: a check in the same instant (the clock of a
// frame, or a float too coarse to tell two calls apart) must find the window over too.
void AssignmentRequestManager::ForceTimeToReload() { startTime_ = Now() - Duration - kMargin; }

void AssignmentRequestManager::ForceReloadALl() {
    ForceTimeToReload();
    ++forcedLoads_;
    // Each loader gets its own copy of the callback, so replacing onAllBadgetReloaded later does
    // not affect requests under way. The window stays over, so the next HandleNeedRefresh marks
    // all loaders again.
    for (auto& entry : loaderDict_) entry.second->LoadData(onAllBadgetReloaded, true);
}

std::shared_ptr<AssignmentLoader> AssignmentRequestManager::GetLoaderBy(APIGameIDs id) const {
    for (const auto& entry : loaderDict_) {
        if (entry.first == id) return entry.second;
    }
    // The caller must hold this loader until the reply, which is otherwise dropped. ForgetCounts,
    // SetWebAPI and HasAssignments do not reach it.
    auto loader = std::make_shared<AssignmentLoader>();
    loader->appId = id;
    loader->webAPI = webAPI_;
    return loader;
}

void AssignmentRequestManager::SetWebAPI(ZeltorKorvo::Web::WebAPI* api) {
    webAPI_ = api;
    for (auto& entry : loaderDict_) entry.second->webAPI = api;
}

bool AssignmentRequestManager::HasAssignments() const {
    for (const auto& entry : loaderDict_) {
        // Uses the counts of the last replies and asks nothing, so it is false before the first
        // reply.
        if (entry.second->count >= 1) return true;
    }
    return false;
}
