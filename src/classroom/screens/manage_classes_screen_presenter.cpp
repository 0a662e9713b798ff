/*
 * Feeds the class list to the dashboard from the cache, the service or both. OnOpen draws what is
 * cached, then either reloads or asks for counts still missing. A reload passes through
 * OnComplete, which replaces the cached list, draws it and calls LoadCounts to fill each record
 * separately. Records are shared between the cache and the view, so a count written into one is
 * there at the next opening too.
 */
#include "src/classroom/screens/manage_classes_screen_presenter.h"

#include <string>

#include "src/classroom/screens/classroom_screen_cache.h"
#include "src/core/app.h"
#include "src/core/zeltor_lib.h"
#include "src/data/error_info.h"
#include "src/ui/screen_history_manager.h"
#include "src/ui/session_end.h"
#include "src/web/web_api.h"

namespace ZeltorKorvoGames::UI::Screens {

void ManageClassesScreenPresenter::OnOpen(bool forceReload) {
    auto& cache = ClassroomScreenCache::Get();
    if (cache.classroomList && view != nullptr) view->RefreshList(*cache.classroomList);
    if (forceReload) {
        // No LoadCounts on this branch: OnComplete calls it for the fresh records, and the cached
        // ones are about to be replaced.
        RefreshList();
    } else if (cache.classroomList) {
        // Counts that could not be loaded before are asked for again.
        LoadCounts(*cache.classroomList);
    }
}

void ManageClassesScreenPresenter::RefreshList() {
    if (view == nullptr || !classroomService) return;
    // Takes the view's reload request back as the reload starts, so one request does not cause
    // another.
    view->ForceReload(false);
    // An earlier reload may still have its spinner up, and overwriting the member would lose hold
    // of it.
    ClassroomPopups::Release(spinner_);
    spinner_ = ClassroomPopups::ShowOwnedSpinner(ClassroomPopups::Text("loading_classes"));
    std::weak_ptr<bool> live = alive;
    std::shared_ptr<bool> token = spinner_;
    classroomService->GetClassesList(
        [this, live, token](const std::vector<ClassInfo>& list) {
            // Comes before the live check, so the spinner closes even when the dashboard has gone.
            ClassroomPopups::Release(token);
            if (live.expired()) return;
            OnComplete(list);
        },
        [this, live, token](const ErrorInfo& error) {
            ClassroomPopups::Release(token);
            if (!live.expired()) _OnFail(error);
        });
}

void ManageClassesScreenPresenter::OnComplete(const std::vector<ClassInfo>& list) {
    auto records = std::make_shared<std::vector<std::shared_ptr<ClassInfo>>>();
    // Each record gets its own shared pointer, so a count reply can find and fill the very object
    // the cache and the rows use.
    for (const ClassInfo& info : list) records->push_back(std::make_shared<ClassInfo>(info));
    ClassroomScreenCache::Get().classroomList = records;
    if (view != nullptr) view->RefreshList(*records);
    LoadCounts(*records);
}

void ManageClassesScreenPresenter::LoadCounts(const std::vector<std::shared_ptr<ClassInfo>>& records) {
    // A list that arrives after a sign-out asks nothing more.
    ZeltorKorvo::Web::WebAPI* api = webAPI.Get();
    if (!classroomService || api == nullptr || api->loginData.access_token.empty()) return;
    std::weak_ptr<bool> live = alive;
    for (const auto& record : records) {
        // Both counts must be present to skip a record: with sparks "12" and assignments empty it
        // is asked for again. A count of zero is stored as "0", which is not empty, so it is not
        // asked for twice.
        if (!record || record->classID == 0 || (!record->sparks.empty() && !record->assignments.empty())) continue;
        // Held weakly: if a reload replaces the list meanwhile and nobody else keeps the old
        // record, the reply finds nothing to fill.
        std::weak_ptr<ClassInfo> target = record;
        classroomService->GetClassroomAssignmentData(
            record->classID,
            [this, live, target](const ClassroomAssignmentData& data) {
                auto shown = target.lock();
                if (!shown || data.classID != shown->classID) return;
                // Written even if the presenter is gone, since the cached record outlives it; just
                // the redraw needs a live view.
                shown->sparks = std::to_string(data.sparks);
                shown->assignments = std::to_string(data.assignments);
                if (!live.expired() && view != nullptr) view->RefreshCounts(shown, false);
            },
            [this, live, target](const ErrorInfo&) {
                auto shown = target.lock();
                // The counts stay empty after a failure, so the next opening asks for them again.
                if (shown && !live.expired() && view != nullptr) view->RefreshCounts(shown, true);
            });
    }
}

void ManageClassesScreenPresenter::_OnFail(const ErrorInfo& error) {
    // A refused session has been told as the session's end, over which nothing more shows.
    if (view == nullptr || error.told) return;
    view->ShowError(error.error);
}

void ManageClassesScreenPresenter::LogOut(App* registry) {
    SessionEnd::SignOut(registry);
    // OnOpen draws the cached list without asking the service, so a list left here would be shown
    // to the next user who signs in.
    ClassroomScreenCache::Clear();
}

}  // namespace ZeltorKorvoGames::UI::Screens
