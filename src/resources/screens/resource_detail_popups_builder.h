#pragma once

#include "src/resources/screens/resource_screen_services.h"

namespace engine {
class Transform;
}

class ReflectionsPopup;

namespace ZeltorKorvoGames::UI::Popups {
class SubmitForApprovalPopup;
}

namespace ZeltorKorvoGames::UI::Screens {

// Builds the popups the resource detail opens, hidden over the whole canvas, each made
// with `services`.
class ResourceDetailPopupsBuilder {
public:
    // The reflections on a resource, with the field and button that send a new one.
    static ReflectionsPopup* BuildReflections(engine::Transform* canvas, const ResourceScreenServices& services);
    // The choice of whom a student's or teacher's game is sent to for approval.
    static Popups::SubmitForApprovalPopup* BuildSubmitForApproval(engine::Transform* canvas,
                                                                  const ResourceScreenServices& services);
};

}  // namespace ZeltorKorvoGames::UI::Screens
