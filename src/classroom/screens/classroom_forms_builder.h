#pragma once

#include "src/classroom/screens/classroom_services.h"

namespace engine {
class Transform;
}
class ScreenManager;

namespace ZeltorKorvoGames::UI::Screens {

// Builds the screen UI's forms that create a class room and a student, hidden, and
// registers them.
class ClassroomFormsBuilder {
public:
    static void BuildCreateClassroom(engine::Transform* canvas, ScreenManager& manager,
                                     const ClassroomServices& services);
    static void BuildCreateStudent(engine::Transform* canvas, ScreenManager& manager,
                                   const ClassroomServices& services);
};

}  // namespace ZeltorKorvoGames::UI::Screens
