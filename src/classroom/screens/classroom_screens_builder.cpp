/*
 * Puts the class-room screens and popups on the menu canvas and then sorts the canvas children so
 * that popups are drawn over screens. The shared helpers are bound first, the screens are built
 * and registered next, and the sorting comes last because it needs every child in place. Later
 * siblings are drawn on top, so each move to the end raises an object over those moved before it.
 */
#include "src/classroom/screens/classroom_screens_builder.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "src/classroom/screens/assign_resource_popup_builder.h"
#include "src/classroom/screens/assignment_screens_builder.h"
#include "src/classroom/screens/classroom_details_builder.h"
#include "src/classroom/screens/classroom_forms_builder.h"
#include "src/classroom/screens/classroom_popups.h"
#include "src/classroom/screens/classroom_screen_cache.h"
#include "src/classroom/screens/per_student_assignmet_detail_builder.h"
#include "src/classroom/screens/teacher_dashboard_builder.h"
#include "src/games/shell/screens/game_selection_screen.h"
#include "src/ui/confirmation_popup.h"
#include "src/ui/loading_popup.h"
#include "src/ui/screen_manager.h"
#include "src/ui/simple_popup.h"
#include "src/ui/zeltor_screen.h"

namespace ZeltorKorvoGames::UI::Screens {

using engine::Transform;

void ClassroomScreensBuilder::Build(Transform* canvas, ScreenManager& manager, const ClassroomServices& services) {
    ClassroomPopups::Bind(services);
    ClassroomScreenCache::Bind(services);
    // Built ahead of the class details, which are handed this popup.
    auto* popup = AssignResourcePopupBuilder::Build(canvas, services);
    TeacherDashboardBuilder::Build(canvas, manager, services);
    ClassroomDetailsBuilder::Build(canvas, manager, services, popup);
    ClassroomFormsBuilder::BuildCreateClassroom(canvas, manager, services);
    ClassroomFormsBuilder::BuildCreateStudent(canvas, manager, services);
    AssignmentScreensBuilder::BuildAssigned(canvas, manager, services);
    AssignmentScreensBuilder::BuildAssignmentDetails(canvas, manager, services);
    PerStudentAssignmetDetailBuilder::Build(canvas, manager, services);
    // The picker's yes/no question serves these screens too.
    for (const auto& entry : manager.screenDataList) {
        // The picker is found by its type among the registered screens, so it has to be registered
        // before this runs; without one the question is left as it was.
        if (auto* picker = dynamic_cast<GameSelectionScreen*>(entry.screen.Get())) {
            ClassroomPopups::confirmation = picker->comfirmPopup;
        }
    }
    // Every overlay of the menu (drawer, popups, spinner, question, message box) stays
    // above every screen, in the order it was built.
    // The class-room popups come first, so the shared ones can speak over them.
    std::vector<Transform*> overlays;
    for (const char* name : {"AssignResourcePopup", "ScorePopup", "ReviseApprovePopup"}) {
        if (auto* mine = canvas->Find(name)) overlays.push_back(mine);
    }
    // Children are only collected here and moved afterwards, since moving one during the walk
    // would shift the indexes and skip others. With the children details, drawer, forms,
    // ScorePopup the list becomes ScorePopup, drawer, and the final order details, forms,
    // ScorePopup, drawer.
    for (int i = 0; i < canvas->childCount(); ++i) {
        Transform* child = canvas->GetChild(i);
        const bool listed = std::find(overlays.begin(), overlays.end(), child) != overlays.end();
        if (!listed && child->gameObject()->GetComponent<ZeltorScreen>() == nullptr) overlays.push_back(child);
    }
    for (Transform* overlay : overlays) overlay->SetAsLastSibling();
    // Topmost: the spinner, the question over it, and the message box over everything.
    if (auto* spinner = LoadingPopup::instance.Get()) spinner->transform()->SetAsLastSibling();
    // A second pass over the screens, because the question may only be raised once the spinner has
    // been.
    for (const auto& entry : manager.screenDataList) {
        if (auto* picker = dynamic_cast<GameSelectionScreen*>(entry.screen.Get())) {
            if (auto* question = picker->comfirmPopup.Get()) question->transform()->SetAsLastSibling();
        }
    }
    if (auto* box = SimplePopup::instance.Get()) box->transform()->SetAsLastSibling();
}

}  // namespace ZeltorKorvoGames::UI::Screens
