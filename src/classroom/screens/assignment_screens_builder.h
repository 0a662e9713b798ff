#pragma once

#include "src/classroom/screens/classroom_services.h"

namespace engine {
class Transform;
}
class ScreenManager;

namespace ZeltorKorvoGames::UI::Screens {

// Builds the screen UI's assignments of a class, hidden, and registers them: the list of
// assigned resources and sparks, and one assignment's students with the score popup.
class AssignmentScreensBuilder {
public:
    static void BuildAssigned(engine::Transform* canvas, ScreenManager& manager, const ClassroomServices& services);
    static void BuildAssignmentDetails(engine::Transform* canvas, ScreenManager& manager,
                                       const ClassroomServices& services);
};

}  // namespace ZeltorKorvoGames::UI::Screens
