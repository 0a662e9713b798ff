#pragma once

#include "src/data/screen_resource.h"

namespace UI::Screens {

// The per-student screen as its presenter sees it.
class IPerStudentAssignmetDetailView {
public:
    virtual ~IPerStudentAssignmetDetailView() = default;
    virtual void ShowResourceInfo(const ZeltorKorvoGames::Core::Resource& resource) = 0;
    virtual void ShowQuestions(const ZeltorKorvoGames::Core::Resource& resource) = 0;
    // The status that decides the approve and revise buttons.
    virtual void SetReviewStatus(std::uint32_t status) = 0;
};

}  // namespace UI::Screens
