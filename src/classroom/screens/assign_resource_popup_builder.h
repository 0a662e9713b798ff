#pragma once

#include "src/classroom/screens/classroom_services.h"

namespace engine {
class Transform;
}

namespace ZeltorKorvoGames::UI::Popups {
class AssignResourcePopup;
}

namespace ZeltorKorvoGames::UI::Screens {

// Builds the screen UI's assign popup over the canvas, hidden: class and game, title,
// message, due date with its picker, and the students to choose; it shrinks away on close.
class AssignResourcePopupBuilder {
public:
    static Popups::AssignResourcePopup* Build(engine::Transform* canvas, const ClassroomServices& services);
};

}  // namespace ZeltorKorvoGames::UI::Screens
