#pragma once

#include "src/classroom/screens/classroom_services.h"

namespace engine {
class Transform;
}
class ScreenManager;

namespace ZeltorKorvoGames::UI::Screens {

// Builds the screen UI's view of one student's resource, hidden, and registers it: its
// question cards with their answers, play, approve, revise and send back, and the review
// popup.
class PerStudentAssignmetDetailBuilder {
public:
    static void Build(engine::Transform* canvas, ScreenManager& manager, const ClassroomServices& services);
};

}  // namespace ZeltorKorvoGames::UI::Screens
