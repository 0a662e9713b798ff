#pragma once

#include <memory>

#include "src/classroom/screens/i_per_student_assignmet_detail_view.h"
#include "src/classroom/screens/per_student_assignment_detail_data.h"
#include "src/data/i_resource_service.h"

class ScreenHistoryManager;

namespace UI::Screens {

// Loads the student's resource (or takes it back from the history after a game) and
// starts it as a game.
class PerStudentAssignmetDetailPresenter {
public:
    std::shared_ptr<IResourceService> service;
    // Where the opened resource is kept for the way back from its game.
    std::shared_ptr<ScreenHistoryManager> screenHistoryManager;
    IPerStudentAssignmetDetailView* view = nullptr;
    ZeltorKorvoGames::Core::Resource resource;
    std::shared_ptr<PerStudentAssignmentDetailData> resourceData;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    // The opening's spinner; released when the resource is shown or the request fails.
    std::shared_ptr<bool> spinner;

    void OnOpen();
    // Keeps the resource and its handed-over status in the history, then plays it.
    void Play(std::uint32_t handedStatus);

private:
    void OnComplete(const ZeltorKorvoGames::Core::Resource& loaded);
};

}  // namespace UI::Screens
