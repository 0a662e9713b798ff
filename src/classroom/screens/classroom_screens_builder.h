#pragma once

#include "src/classroom/screens/classroom_services.h"

namespace engine {
class Transform;
}
class ScreenManager;

namespace ZeltorKorvoGames::UI::Screens {

// Builds the screen UI's class-room screens in the menu scene and registers them with the
// manager: the teacher dashboard, the class details (a parent's "My Kids"), new class
// rooms and students, the assigned resources and sparks, an assignment's students, one
// student's resource, and the assign, score and review popups. Uses the scene's spinner,
// message box and question; build it after the screens that make them. Every screen and
// popup is made with `services`, which the shared class-room helpers are bound to as well.
class ClassroomScreensBuilder {
public:
    static constexpr float kRowHeight = 104.0f;
    static constexpr float kBarHeight = 110.0f;

    static void Build(engine::Transform* canvas, ScreenManager& manager, const ClassroomServices& services);
};

}  // namespace ZeltorKorvoGames::UI::Screens
