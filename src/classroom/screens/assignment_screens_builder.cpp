/*
 * Builds the assignment list screen and the assignment details screen out of layout helpers, wires
 * their buttons and registers them by name. No list rows are made at this point: each screen
 * receives a factory that it calls once per item, with its scroll list as the parent. The
 * factories keep their own copy of the services, because they run long after the build call has
 * returned. The score popup is built once with the details screen, which hands it to each student
 * row it sets up.
 */
#include "src/classroom/screens/assignment_screens_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "src/classroom/screens/assigned_resource_item.h"
#include "src/classroom/screens/assigned_resources_screen.h"
#include "src/classroom/screens/assignment_details.h"
#include "src/classroom/screens/classroom_details.h"
#include "src/classroom/screens/classroom_popups.h"
#include "src/classroom/screens/classroom_screen_layout.h"
#include "src/classroom/screens/classroom_screen_name.h"
#include "src/classroom/screens/post_resource_score_modern.h"
#include "src/classroom/screens/remote_picture.h"
#include "src/classroom/screens/student_item.h"
#include "src/games/shell/widgets/games_icons_asset.h"
#include "src/ui/popup_layout.h"
#include "src/ui/screen_manager.h"

namespace ZeltorKorvoGames::UI::Screens {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::ui::TextAnchor;
using ZeltorKorvo::UI::PopupLayout;

using P = ClassroomScreenLayout;

// A student of an assignment, with the reflection line.
StudentItem* MakeStudentRow(Transform* parent, const ClassroomServices& services) {
    return P::StudentRow(parent, true, services);
}

AssignedResourceItem* MakeAssignmentRow(Transform* parent, const ClassroomServices& services) {
    auto* rt = P::Row("AssignedResourceItem", parent, ClassroomScreensBuilder::kRowHeight);
    auto* item = rt->gameObject()->AddComponent<AssignedResourceItem>();
    // The button sits on the row object itself, so the row as a whole takes the click and its own
    // image is the button's graphic.
    auto* click = rt->gameObject()->AddComponent<engine::ui::Button>();
    click->targetGraphic = rt->gameObject()->GetComponent<engine::ui::Image>();
    click->onClick.AddPersistentListener(Ref<AssignedResourceItem>(item), &AssignedResourceItem::OnClick);
    item->iconPicture = P::PictureAt("Icon", rt, 12.0f, 20.0f, 64.0f, 64.0f, services);
    // The item's icon is the image inside the picture just made, so the picture has to exist
    // first.
    item->resourceIcon = item->iconPicture->image;
    item->gameIcons = Widgets::GamesIconsAsset::Painted();
    // The columns are fitted by hand. The name ends at 92 + kRowW - 206 = kRowW - 114, which is 4
    // short of the ratio column at kRowW - 110. Moving one column means adjusting the width of its
    // neighbour.
    item->resourceName = P::Plain("ResourceName", rt, 92.0f, 6.0f, P::kRowW - 206.0f, 44.0f, 24, TextAnchor::MiddleLeft);
    item->gameName = P::Plain("GameName", rt, 92.0f, 54.0f, 140.0f, 40.0f, 20, TextAnchor::MiddleLeft, P::kMuted);
    // Starts 12 after the game name, which ends at 92 + 140 = 232, and ends at kRowW - 116, just
    // before the ratio column.
    item->assignmentDate =
        P::Plain("DueDate", rt, 244.0f, 54.0f, P::kRowW - 360.0f, 40.0f, 20, TextAnchor::MiddleLeft, P::kMuted);
    // The date label starts hidden, so a row shows it only after other code turns it on.
    item->assignmentDate->gameObject()->SetActive(false);
    item->assignmentDateCompleteRatio =
        P::Plain("CompleteRatio", rt, P::kRowW - 110.0f, 24.0f, 96.0f, 56.0f, 26, TextAnchor::MiddleCenter);
    return item;
}

// The overlay is a child of the canvas, not of the details screen, so AssignmentDetails::Open
// hides it by itself on each opening. The title and input are kW - 120 wide in a card of kW - 80,
// which leaves 20 on either side.
PostResourceScoreModern* BuildScorePopup(Transform* canvas, const ClassroomServices& services) {
    GameObject* go = PopupLayout::Overlay("ScorePopup", canvas);
    auto* popup = go->AddComponent<PostResourceScoreModern>(services);
    auto* card = PopupLayout::Card("Card", go->transform(), 40.0f, 330.0f, P::kW - 80.0f, 260.0f);
    PopupLayout::Label("Title", card, 20.0f, 16.0f, P::kW - 120.0f, 48.0f, "score", 28, TextAnchor::MiddleCenter);
    popup->scoreInput =
        PopupLayout::MakeInput("ScoreInput", card, 20.0f, 76.0f, P::kW - 120.0f, 68.0f, "score_hint", false);
    // Two equal buttons share the card with margins of 20 and a gap of 16. If kW were 600, half
    // would be 232: the buttons span 20 to 252 and 268 to 500 in a card 520 wide.
    const float half = (P::kW - 136.0f) / 2;
    P::Button("CloseButton", card, 20.0f, 170.0f, half, 68.0f, "cancel", PopupLayout::kNeutral, popup,
              &PostResourceScoreModern::Close, PopupLayout::kDark);
    P::Button("SubmitButton", card, 36.0f + half, 170.0f, half, 68.0f, "submit", P::kGo, popup,
              &PostResourceScoreModern::PostScore);
    return popup;
}

}  // namespace

void AssignmentScreensBuilder::BuildAssigned(Transform* canvas, ScreenManager& manager,
                                             const ClassroomServices& services) {
    Transform* bar = nullptr;
    // MakeScreen also sets bar, so it has to run before anything is placed in the bar.
    auto* screen = P::MakeScreen<AssignedResourcesScreen>("AssignedResourcesScreen", canvas, &bar, services);
    P::BackGlyph(bar, screen, &AssignedResourcesScreen::Back);
    screen->classroomName =
        P::Plain("Heading", bar, 100.0f, 20.0f, P::kW - 120.0f, 70.0f, 24, TextAnchor::MiddleLeft, Color::White());
    Transform* root = screen->transform();
    screen->dueDateHeaderText = PopupLayout::Label("DueDateHeader", root, 20.0f, 120.0f, P::kListW, 40.0f, "due_date", 20,
                                                   TextAnchor::MiddleRight, P::kMuted);
    screen->resourcesListParent = PopupLayout::ScrollList("AssignmentList", root, 20.0f, 170.0f, P::kListW, 640.0f, 10.0f);
    // Captures the services by value: the factory runs whenever the list is loaded, when the
    // reference passed to this method may no longer be valid.
    screen->assignedResourceItemPrefab = [services](Transform* parent) { return MakeAssignmentRow(parent, services); };
    P::Button("NewAssignmentButton", root, 20.0f, 830.0f, P::kW - 40.0f, 72.0f, "new_assignment", P::kGo, screen,
              &AssignedResourcesScreen::OnCreateNewAssignment);
    // A new assignment is made as from the class's own screen: a spark through the assign
    // popup, a resource by choosing it from the resource list.
    const auto details = [] {
        // The lookup runs at each click, not during the build, so the class details screen may be
        // registered after this one. If it isn't found, the click does nothing.
        ScreenManager* screens = ClassroomPopups::Screens();
        return screens != nullptr ? screens->GetScreen<ClassroomDetails>() : nullptr;
    };
    // The action works on the class held by ClassroomDetails, not on this screen's classData, and
    // ends early when that screen holds no class.
    screen->sparkAssignment = [details] {
        if (ClassroomDetails* owner = details()) owner->OnAssignSpark();
    };
    screen->resourceAssignment = [details] {
        if (ClassroomDetails* owner = details()) owner->OnAssignResourceButton();
    };
    // Registered once its references and callbacks are set. AssignmentDetails::Back finds the
    // screen by this same name.
    P::Register(manager, ClassroomScreenName::AssignedResources, screen);
}

void AssignmentScreensBuilder::BuildAssignmentDetails(Transform* canvas, ScreenManager& manager,
                                                      const ClassroomServices& services) {
    Transform* bar = nullptr;
    auto* screen = P::MakeScreen<AssignmentDetails>("AssignmentDetails", canvas, &bar, services);
    P::BackGlyph(bar, screen, &AssignmentDetails::Back);
    screen->title =
        P::Plain("Title", bar, 100.0f, 20.0f, P::kW - 120.0f, 70.0f, 24, TextAnchor::MiddleLeft, Color::White());
    Transform* root = screen->transform();
    screen->dueDate = P::Plain("DueDate", root, 20.0f, 116.0f, P::kListW, 60.0f, 30, TextAnchor::MiddleLeft);
    screen->description =
        P::Plain("Description", root, 20.0f, 180.0f, P::kListW, 60.0f, 20, TextAnchor::UpperLeft, P::kMuted);
    // Both headers take the same place at 244, and AssignmentDetails::Open shows one and hides the
    // other by isSpark. A change to the position of one has to be made to both.
    auto* reflection = PopupLayout::Label("HeaderReflection", root, 20.0f, 244.0f, P::kListW, 36.0f, "reflection_header",
                                          20, TextAnchor::MiddleLeft, P::kMuted);
    screen->headerReflection = reflection->gameObject();
    auto* status = PopupLayout::Label("HeaderGameName", root, 20.0f, 244.0f, P::kListW, 36.0f, "spark_header", 20,
                                      TextAnchor::MiddleLeft, P::kMuted);
    screen->headerGameName = status->gameObject();
    // The list starts at 286, 6 below the headers, which end at 244 + 36 = 280.
    screen->studentsListParent = PopupLayout::ScrollList("StudentList", root, 20.0f, 286.0f, P::kListW, 640.0f, 8.0f);
    screen->studentItemPrefab = [services](Transform* parent) { return MakeStudentRow(parent, services); };
    // The screen needs this reference before its first fill, since FillStudentsList passes the
    // popup to each row's SetUp.
    screen->scorePopup = BuildScorePopup(canvas, services);
    P::Register(manager, ClassroomScreenName::AssignmentDetails, screen);
}

}  // namespace ZeltorKorvoGames::UI::Screens
