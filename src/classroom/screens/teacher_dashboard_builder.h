#pragma once

#include "src/classroom/screens/classroom_services.h"

namespace engine {
class Transform;
}
class ScreenManager;

namespace ZeltorKorvoGames::UI::Screens {

// Builds the teacher's dashboard of the screen UI, hidden, and registers it: the list of
// class rooms, and the buttons that create a class room or a resource or assign one.
class TeacherDashboardBuilder {
public:
    static void Build(engine::Transform* canvas, ScreenManager& manager, const ClassroomServices& services);
};

}  // namespace ZeltorKorvoGames::UI::Screens
