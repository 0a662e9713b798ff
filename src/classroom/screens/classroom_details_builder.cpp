/*
 * Assembles the class details screen in code: widgets go to fixed coordinates, and those the
 * screen must later fill, show or hide are stored in its fields. Clicks are bound straight to
 * methods of the screen or of the child-work panel, so nothing is loaded here. Student and game
 * rows are not created during the build; the screen and the panel receive functions that make them
 * on demand. Registration comes last, once the fields are set.
 */
#include "src/classroom/screens/classroom_details_builder.h"

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "src/classroom/screens/assign_resource_popup.h"
#include "src/classroom/screens/classroom_details.h"
#include "src/classroom/screens/classroom_screen_layout.h"
#include "src/classroom/screens/classroom_screen_name.h"
#include "src/classroom/screens/kid_work_panel.h"
#include "src/classroom/screens/student_item.h"
#include "src/ui/popup_layout.h"
#include "src/ui/screen_manager.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvoGames::UI::Screens {

namespace {

using engine::Color;
using engine::Ref;
using engine::Transform;
using engine::ui::TextAnchor;
using ZeltorKorvo::UI::PopupLayout;
using ZeltorKorvo::UI::UiLayout;

using P = ClassroomScreenLayout;

// A student of a class room: name and level.
StudentItem* MakeKidRow(Transform* parent, const ClassroomServices& services) {
    return P::StudentRow(parent, false, services);
}

// One game a child sent for approval: its title and its game.
engine::ui::Button* MakeKidWorkRow(Transform* parent) {
    auto* rt = P::Row("KidWorkItem", parent, 88.0f);
    auto* button = rt->gameObject()->AddComponent<engine::ui::Button>();
    // Takes the image on the row's own object, so P::Row has to have put one there.
    button->targetGraphic = rt->gameObject()->GetComponent<engine::ui::Image>();
    // Both texts start without content, so the caller has to fill them. They share the 88 high row
    // without overlapping: the title covers 4 to 48 and the game 48 to 82.
    P::Plain("Title", rt, 20.0f, 4.0f, P::kRowW - 40.0f, 44.0f, 24, TextAnchor::MiddleLeft);
    P::Plain("Game", rt, 20.0f, 48.0f, P::kRowW - 40.0f, 34.0f, 18, TextAnchor::MiddleLeft, P::kMuted);
    // No click listener is attached yet; the caller adds one, as it knows which game the row
    // stands for.
    return button;
}

// Over My Kids, below its bar: one child's games waiting for the parent's approval.
KidWorkPanel* BuildKidWork(Transform* root, const ClassroomServices& services) {
    // Starts at the bar's lower edge and takes the remaining height, so the bar stays uncovered.
    // Positions inside count from the panel: the close button at 700 lies kBarHeight + 700 down
    // the screen.
    auto* rt = UiLayout::Place("KidWork", root, 0.0f, ClassroomScreensBuilder::kBarHeight, P::kW,
                               UiLayout::kHeight - ClassroomScreensBuilder::kBarHeight);
    rt->gameObject()->AddComponent<engine::ui::Image>()->SetColor(P::kScreenBack);
    auto* panel = rt->gameObject()->AddComponent<KidWorkPanel>(services);
    panel->title = P::Plain("Title", rt, 20.0f, 10.0f, P::kListW, 60.0f, 24, TextAnchor::MiddleLeft);
    panel->listParent = PopupLayout::ScrollList("WorkList", rt, 20.0f, 80.0f, P::kListW, 600.0f, 8.0f);
    panel->rowPrefab = &MakeKidWorkRow;
    // Lies over the list area, which begins at 80, so it should be visible only while the list has
    // no rows. It starts hidden.
    auto* empty = PopupLayout::Label("EmptyText", rt, 20.0f, 90.0f, P::kListW, 60.0f, "kid_nothing_waiting", 22,
                                     TextAnchor::MiddleCenter, P::kMuted);
    empty->gameObject()->SetActive(false);
    panel->emptyText = empty->gameObject();
    P::Button("CloseButton", rt, 20.0f, 700.0f, P::kW - 40.0f, 72.0f, "close", UiLayout::kSecondary, panel,
              &KidWorkPanel::Close);
    // Without this the panel would cover the counts, the students and the buttons as soon as the
    // screen opens.
    rt->gameObject()->SetActive(false);
    return panel;
}

}  // namespace

void ClassroomDetailsBuilder::Build(Transform* canvas, ScreenManager& manager, const ClassroomServices& services,
                                    Popups::AssignResourcePopup* popup) {
    Transform* bar = nullptr;
    // MakeScreen also fills in `bar`, so it has to run before anything is placed there.
    auto* screen = P::MakeScreen<ClassroomDetails>("ClassroomDetails", canvas, &bar, services);
    auto* back = UiLayout::GlyphButton("BackButton", bar, 16.0f, 20.0f, "<");
    back->onClick.AddPersistentListener(Ref<ClassroomDetails>(screen), &ClassroomDetails::ShowManageClassroomScreen);
    screen->backButton = back->gameObject();
    screen->classroomName =
        P::Plain("ClassroomName", bar, 100.0f, 20.0f, P::kW - 120.0f, 70.0f, 30, TextAnchor::MiddleLeft, Color::White());
    Transform* root = screen->transform();
    PopupLayout::Label("SparksLabel", root, 20.0f, 124.0f, 136.0f, 44.0f, "sparks_count", 22, TextAnchor::MiddleLeft);
    screen->sparksCount = P::Plain("SparksCount", root, 176.0f, 124.0f, 76.0f, 44.0f, 26, TextAnchor::MiddleLeft);
    // Occupies exactly the rectangle of SparksCount, so the number and the dots must not be
    // visible together. The dots start hidden; the assigned count below uses the same pairing.
    auto* sparkLoading =
        P::Plain("SparkLoading", root, 176.0f, 124.0f, 76.0f, 44.0f, 26, TextAnchor::MiddleLeft, P::kMuted);
    sparkLoading->SetText("...");
    sparkLoading->gameObject()->SetActive(false);
    screen->sparkLoading = sparkLoading->gameObject();
    PopupLayout::Label("AssignedLabel", root, 280.0f, 124.0f, 136.0f, 44.0f, "assigned_count", 22,
                       TextAnchor::MiddleLeft);
    screen->assignedResourcesCount =
        P::Plain("AssignedCount", root, 436.0f, 124.0f, 84.0f, 44.0f, 26, TextAnchor::MiddleLeft);
    auto* assignedLoading =
        P::Plain("AssignmentLoading", root, 436.0f, 124.0f, 84.0f, 44.0f, 26, TextAnchor::MiddleLeft, P::kMuted);
    assignedLoading->SetText("...");
    assignedLoading->gameObject()->SetActive(false);
    screen->assignmentLoading = assignedLoading->gameObject();
    screen->studentsListParent = PopupLayout::ScrollList("StudentList", root, 20.0f, 180.0f, P::kListW, 470.0f, 8.0f);
    // Captures the services by value: the screen calls this after Build has returned, when the
    // reference parameter may no longer be valid.
    screen->studentItemPrefab = [services](Transform* parent) { return MakeKidRow(parent, services); };
    auto* add = P::Button("AddStudentButton", root, 20.0f, 666.0f, P::kHalf, 72.0f, "create_student_button", P::kGo, screen,
                          &ClassroomDetails::OnAddStudent);
    auto* assign = P::Button("AssignResourceButton", root, 40.0f + P::kHalf, 666.0f, P::kHalf, 72.0f,
                             "assign_resource_button", P::kGo, screen, &ClassroomDetails::OnAssignResourceButton);
    // One parent object lets the screen switch both spark buttons together. Positions inside count
    // from the menu's left edge at 20, so the second button at 20 + kHalf lines up with the assign
    // button at 40 + kHalf.
    auto* menu = UiLayout::Place("SparkMenu", root, 20.0f, 752.0f, P::kW - 40.0f, 72.0f);
    screen->sparkMenu = menu->gameObject();
    auto* spark = P::Button("AssignSparkButton", menu, 0.0f, 0.0f, P::kHalf, 72.0f, "assign_spark_button",
                            UiLayout::kSecondary, screen, &ClassroomDetails::OnAssignSpark);
    P::Button("ViewSparksButton", menu, 20.0f + P::kHalf, 0.0f, P::kHalf, 72.0f, "view_sparks", UiLayout::kSecondary, screen,
              &ClassroomDetails::ShowAssignedSpark);
    // In the spark menu's place, which a parent does not see.
    screen->logoutButton = P::Button("LogoutButton", root, 20.0f, 752.0f, P::kW - 40.0f, 72.0f, "profile_logout",
                                     UiLayout::kSecondary, screen, &ClassroomDetails::OnLogoutButtonClicked)
                               ->gameObject();
    screen->viewAssignedResourcesButton =
        P::Button("ViewAssignedButton", root, 20.0f, 838.0f, P::kW - 40.0f, 72.0f, "view_assigned", UiLayout::kSecondary,
                  screen, &ClassroomDetails::ShowAssignedResources);
    // The two viewing buttons are left out, so switching these actions off does not touch them.
    screen->classActions = {Ref<engine::ui::Button>(add), Ref<engine::ui::Button>(assign),
                            Ref<engine::ui::Button>(spark)};
    screen->assignPopup = popup;
    // Built after the list and the buttons it has to cover, so it follows them among the children
    // of root.
    screen->kidWork = BuildKidWork(root, services);
    P::Register(manager, ClassroomScreenName::ClassroomDetails, screen);
}

}  // namespace ZeltorKorvoGames::UI::Screens
