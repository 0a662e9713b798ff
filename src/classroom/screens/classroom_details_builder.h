#pragma once

#include "src/classroom/screens/classroom_services.h"

namespace engine {
class Transform;
}
class ScreenManager;

namespace ZeltorKorvoGames::UI::Popups {
class AssignResourcePopup;
}

namespace ZeltorKorvoGames::UI::Screens {

// Builds the class details screen of the screen UI (a parent's "My Kids"), hidden, and
// registers it: the counts, the students, the class's actions, and the panel of one
// child's games waiting for approval. `popup` is the assign popup its buttons open.
class ClassroomDetailsBuilder {
public:
    static void Build(engine::Transform* canvas, ScreenManager& manager, const ClassroomServices& services,
                      Popups::AssignResourcePopup* popup);
};

}  // namespace ZeltorKorvoGames::UI::Screens
