/*
 * Supplies the per-student screen with its resource, either from the service or from the record
 * that Play left in the screen history. Both ways end in OnComplete, which hands the content to
 * the view.
 */
#include "src/classroom/screens/per_student_assignmet_detail_presenter.h"

#include "engine/core/log.h"
#include "src/classroom/screens/classroom_popups.h"
#include "src/data/error_info.h"
#include "src/ui/screen_history_manager.h"
#include "src/ui/screen_name.h"

namespace UI::Screens {

void PerStudentAssignmetDetailPresenter::OnOpen() {
    ScreenHistoryManager* history = screenHistoryManager.get();
    if (auto record = history != nullptr
                          ? history->GetScreenData<PerStudentAssignmentDetailData>(ScreenName::PerStudentAssignmentDetail)
                          : nullptr) {
        resourceData = record;
        resource = record->resource;
        // The record is used once: left in place, it would be shown again at the next opening
        // instead of the resource asked for then.
        history->SetScreenData(ScreenName::PerStudentAssignmentDetail, nullptr);
        if (view != nullptr) view->SetReviewStatus(record->handedStatus);
        // Showing it closes the spinner of this opening.
        OnComplete(resource);
        return;
    }
    resourceData = nullptr;
    if (!service) {
        ClassroomPopups::Release(spinner);
        return;
    }
    // The success callback uses this, so it first checks that alive still exists. The failure
    // callback needs only its own copy of the spinner handle.
    std::weak_ptr<bool> live = alive;
    service->GetResourceInfo(
        resource.id,
        [this, live](const ZeltorKorvoGames::Core::Resource& loaded) {
            if (!live.expired()) OnComplete(loaded);
        },
        [token = spinner](const ErrorInfo&) { ClassroomPopups::Release(token); });
}

void PerStudentAssignmetDetailPresenter::OnComplete(const ZeltorKorvoGames::Core::Resource& loaded) {
    engine::Log::Info("Resource loaded succesfully");
    resource = loaded;
    if (view != nullptr) view->ShowResourceInfo(resource);
}

void PerStudentAssignmetDetailPresenter::Play(std::uint32_t handedStatus) {
    // The record is stored before the game starts, so it is already there when the user comes
    // back.
    if (screenHistoryManager) {
        auto record = std::make_shared<PerStudentAssignmentDetailData>();
        record->resource = resource;
        record->handedStatus = handedStatus;
        screenHistoryManager->SetScreenData(ScreenName::PerStudentAssignmentDetail, record);
    }
    if (service) service->OnPlay(resource);
}

}  // namespace UI::Screens
