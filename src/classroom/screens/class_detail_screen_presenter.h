#pragma once

#include <memory>
#include <string>

#include "src/classroom/screens/i_class_detail_screen_view.h"
#include "src/data/i_manage_classes_service.h"

class ScreenHistoryManager;

namespace ZeltorKorvoGames::UI::Screens {

// What the class details screen keeps about its user and services; the screen does the work.
class ClassDetailScreenPresenter {
public:
    // Written at each opening from the signed-in user.
    std::string userType;
    std::shared_ptr<IManageClassesService> classroomService;
    IClassDetailScreenView* view = nullptr;
    std::shared_ptr<ScreenHistoryManager> screenHistoryManager;
};

}  // namespace ZeltorKorvoGames::UI::Screens
