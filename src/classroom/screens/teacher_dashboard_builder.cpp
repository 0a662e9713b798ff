/*
 * Builds the teacher dashboard's object tree and connects it to the screen class. Build makes the
 * screen with its title bar, the scrolling class list, the reload hint and the buttons, stores the
 * parts the screen uses in its fields, and registers it with the manager. Rows are not made here:
 * Build leaves a maker function on the screen, which calls MakeClassRow for each class when the
 * list is refreshed.
 */
#include "src/classroom/screens/teacher_dashboard_builder.h"

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "src/classroom/screens/classroom_item.h"
#include "src/classroom/screens/classroom_screen_layout.h"
#include "src/classroom/screens/classroom_screen_name.h"
#include "src/classroom/screens/create_classroom.h"
#include "src/classroom/screens/remote_picture.h"
#include "src/classroom/screens/teacher_dashboard.h"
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

// Builds one row and fills the fields of its ClassroomItem, leaving the texts for the item's own
// SetUp. The screen activates the row and sets onSelect afterwards.
ClassroomItem* MakeClassRow(Transform* parent, const ClassroomServices& services) {
    auto* rt = P::Row("ClassroomItem", parent, ClassroomScreensBuilder::kRowHeight);
    auto* item = rt->gameObject()->AddComponent<ClassroomItem>();
    auto* click = rt->gameObject()->AddComponent<engine::ui::Button>();
    // The button is on the row object itself and uses the row's Image as its target graphic, so
    // the tap area is the row and not one of its labels.
    click->targetGraphic = rt->gameObject()->GetComponent<engine::ui::Image>();
    click->onClick.AddPersistentListener(Ref<ClassroomItem>(item), &ClassroomItem::OnClick);
    item->button = click;
    // A strip 8 units wide down the left edge; the class picture starts at 10, just clear of it.
    auto* back = UiLayout::Place("DarkBackground", rt, 0.0f, 0.0f, 8.0f, ClassroomScreensBuilder::kRowHeight);
    back->gameObject()->AddComponent<engine::ui::Image>()->SetColor(P::kBar);
    item->background = back->gameObject();
    item->classImage = P::PictureAt("ClassImage", rt, 10.0f, 30.0f, 44.0f, 44.0f, services);
    item->className = P::Plain("ClassName", rt, 68.0f, 6.0f, P::kRowW - 80.0f, 42.0f, 26, TextAnchor::MiddleLeft);
    // Three equal columns share the width right of x 68. If kRowW were 518, col would be 150 and
    // the columns would start at 68, 218 and 368; each label is 16 narrower than its column, which
    // leaves a gap.
    const float col = (P::kRowW - 68.0f) / 3;
    const char* keys[3] = {"student", "sparks_count", "assigned_count"};
    // Holds the addresses of the item's fields so the loop can assign them. The three arrays are
    // read with one index, so their order must stay the same: students, sparks, assignments.
    engine::Ref<engine::ui::Text>* counts[3] = {&item->studentsCount, &item->sparksCount, &item->assignmentsCount};
    const char* names[3] = {"Students", "Sparks", "Assignments"};
    for (int i = 0; i < 3; ++i) {
        const float x = 68.0f + col * static_cast<float>(i);
        PopupLayout::Label(std::string(names[i]) + "Label", rt, x, 50.0f, col - 16.0f, 26.0f, keys[i], 18,
                           TextAnchor::MiddleLeft, P::kMuted);
        *counts[i] =
            P::Plain(std::string(names[i]) + "Count", rt, x, 76.0f, col - 16.0f, 26.0f, 22, TextAnchor::MiddleLeft);
    }
    return item;
}

}  // namespace

void TeacherDashboardBuilder::Build(Transform* canvas, ScreenManager& manager, const ClassroomServices& services) {
    // MakeScreen fills this in; the back glyph, title and logout button are then placed on it.
    Transform* bar = nullptr;
    auto* screen = P::MakeScreen<TeacherDashboard>("TeacherDashboard", canvas, &bar, services);
    P::BackGlyph(bar, screen, &TeacherDashboard::NavigateBack);
    PopupLayout::Label("Title", bar, 100.0f, 20.0f, 250.0f, 70.0f, "class_rooms_title", 32, TextAnchor::MiddleLeft,
                       Color::White());
    P::Button("LogoutButton", bar, 360.0f, 24.0f, 164.0f, 62.0f, "profile_logout", UiLayout::kSecondary, screen,
              &TeacherDashboard::OnLogoutButtonClicked);
    auto* content = PopupLayout::ScrollList("ClassList", screen->transform(), 20.0f, 170.0f, P::kListW, 560.0f, 10.0f);
    screen->classroomListParent = content;
    auto* scroll = P::ScrollOf(content);
    // Elastic movement lets the content be dragged past its end. The dashboard's Update looks for
    // a scroll position above 1, which a clamped list would not reach, so pulling to reload
    // depends on this.
    scroll->movementType = engine::ui::ScrollRect::MovementType::Elastic;
    screen->scrollView = scroll;
    // Captures services by value, because the function is kept on the screen and runs after the
    // reference given to Build may have ended.
    screen->classroomItemPrefab = [services](Transform* parent) { return MakeClassRow(parent, services); };
    auto* hint = PopupLayout::Label("ReloadText", screen->transform(), 20.0f, 120.0f, P::kListW, 44.0f, "pull_to_reload",
                                    22, TextAnchor::MiddleCenter);
    // Starts hidden; the dashboard's Update shows it during a pull. It covers 120 to 164, just
    // above the list that begins at 170.
    hint->gameObject()->SetActive(false);
    screen->reloadText = hint->gameObject();
    P::Button("CreateClassroomButton", screen->transform(), 20.0f, 750.0f, P::kW - 40.0f, 72.0f, "create_classroom_button",
              P::kGo, screen, &TeacherDashboard::OnCreateClassroom);
    P::Button("AssignResourceButton", screen->transform(), 20.0f, 836.0f, P::kHalf, 72.0f, "assign_resource_button",
              UiLayout::kSecondary, screen, &TeacherDashboard::ShowResourceListScreen);
    // The x is the left margin of 20, the first button's kHalf and a gap of 20, which puts it
    // beside the assign button in the same line.
    auto* create = P::Button("CreateResourceButton", screen->transform(), 40.0f + P::kHalf, 836.0f, P::kHalf, 72.0f, "create",
                             UiLayout::kSecondary, screen, &TeacherDashboard::OnCreateNewResource);
    // Kept so that Open can hide the button when there is no create-resource screen.
    screen->createResourceButton = create->gameObject();
    // Registered last, when the fields are filled, so the manager does not get a half-built
    // screen.
    P::Register(manager, ClassroomScreenName::TeacherDashboard, screen);
}

}  // namespace ZeltorKorvoGames::UI::Screens
