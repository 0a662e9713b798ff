#include "src/classroom/screens/classroom_screens_builder.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "src/classroom/screens/assign_resource_popup.h"
#include "src/classroom/screens/assigned_resource_item.h"
#include "src/classroom/screens/assigned_resources_screen.h"
#include "src/classroom/screens/assignment_details.h"
#include "src/classroom/screens/classroom_details.h"
#include "src/classroom/screens/classroom_item.h"
#include "src/classroom/screens/classroom_popups.h"
#include "src/classroom/screens/classroom_screen_name.h"
#include "src/classroom/screens/create_classroom.h"
#include "src/classroom/screens/create_student.h"
#include "src/classroom/screens/kid_work_panel.h"
#include "src/classroom/screens/per_student_assignmet_detail.h"
#include "src/classroom/screens/post_resource_score_modern.h"
#include "src/classroom/screens/question_card_answer_item.h"
#include "src/classroom/screens/question_card_view.h"
#include "src/classroom/screens/remote_picture.h"
#include "src/classroom/screens/remote_sound.h"
#include "src/classroom/screens/revise_approve_popup.h"
#include "src/classroom/screens/selectable_student_item.h"
#include "src/classroom/screens/student_item.h"
#include "src/classroom/screens/teacher_dashboard.h"
#include "src/games/shell/screens/game_selection_screen.h"
#include "src/core/localized_text.h"
#include "src/ui/confirmation_popup.h"
#include "src/ui/loading_popup.h"
#include "src/ui/popup_layout.h"
#include "src/ui/simple_popup.h"
#include "src/ui/date_picker_popup_builder.h"
#include "engine/ui/vertical_layout_group.h"
#include "src/ui/screen_manager.h"
#include "src/ui/ui_layout.h"
#include "src/games/shell/widgets/games_icons_asset.h"

namespace ZeltorKorvoGames::UI::Screens {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::ui::TextAnchor;
using ZeltorKorvo::UI::PopupLayout;
using ZeltorKorvo::UI::UiLayout;

const Color kScreenBack{0.93f, 0.95f, 0.98f, 1.0f};
const Color kBar{0.12f, 0.32f, 0.66f, 1.0f};
const Color kRow{1.0f, 1.0f, 1.0f, 1.0f};
const Color kMuted{0.3f, 0.3f, 0.36f, 1.0f};
// The go-ahead buttons: dark enough for white words in either language.
const Color kGo{0.07f, 0.4f, 0.19f, 1.0f};
const Color kWarn{0.72f, 0.12f, 0.12f, 1.0f};
constexpr float kW = UiLayout::kWidth;
constexpr float kListW = kW - 40.0f;
// Rows sit inside the scroll list's 6-unit padding.
constexpr float kRowW = kListW - 12.0f;
constexpr float kHalf = (kW - 60.0f) / 2;

engine::ui::Text* Plain(const std::string& name, Transform* parent, float x, float y, float w, float h, int size,
                        TextAnchor anchor, const Color& colour = UiLayout::kDark) {
    return UiLayout::AddText(UiLayout::Place(name, parent, x, y, w, h), "", size, anchor, colour);
}

template <class T>
engine::ui::Button* Button(const std::string& name, Transform* parent, float x, float y, float w, float h,
                           const std::string& key, const Color& fill, T* target, void (T::*method)(),
                           const Color& ink = Color::White()) {
    auto* button = PopupLayout::MakeButton(name, parent, x, y, w, h, key, fill, ink);
    button->onClick.AddPersistentListener(Ref<T>(target), method);
    return button;
}

// The screen's object under the canvas, with its background and top bar; gives the bar.
template <class TScreen>
TScreen* MakeScreen(const std::string& name, Transform* canvas, Transform** bar) {
    auto* rt = UiLayout::Fill(name, canvas);
    rt->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kScreenBack);
    auto* screen = rt->gameObject()->AddComponent<TScreen>();
    auto* top = UiLayout::Place("TopBar", rt, 0.0f, 0.0f, kW, ClassroomScreensBuilder::kBarHeight);
    top->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kBar);
    *bar = top;
    return screen;
}

template <class TScreen>
void BackGlyph(Transform* bar, TScreen* screen, void (TScreen::*method)()) {
    auto* back = UiLayout::GlyphButton("BackButton", bar, 16.0f, 20.0f, "<");
    back->onClick.AddPersistentListener(Ref<TScreen>(screen), method);
}

engine::ui::RectTransform* Row(const std::string& name, Transform* parent, float height) {
    auto* rt = UiLayout::Place(name, parent, 0.0f, 0.0f, kRowW, height);
    auto* element = rt->gameObject()->AddComponent<engine::ui::LayoutElement>();
    element->SetPreferredHeight(height);
    element->SetMinHeight(height);
    rt->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kRow);
    return rt;
}

// A picture of the service in a box of the owner, hidden until it has arrived; the
// download runs on the owner's object.
RemotePicture* PictureAt(const std::string& name, Transform* owner, float x, float y, float w, float h) {
    auto* rt = UiLayout::Place(name, owner, x, y, w, h);
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    rt->gameObject()->SetActive(false);
    auto* picture = owner->gameObject()->AddComponent<RemotePicture>();
    picture->image = image;
    picture->hideWhenNone = true;
    return picture;
}

// The play button of a sound of the service, hidden while there is none.
template <class T>
RemoteSound* SoundAt(const std::string& name, Transform* owner, float x, float y, T* target, void (T::*method)()) {
    auto* button = UiLayout::GlyphButton(name, owner, x, y, "\xE2\x96\xB6");
    button->onClick.AddPersistentListener(Ref<T>(target), method);
    button->gameObject()->SetActive(false);
    auto* sound = owner->gameObject()->AddComponent<RemoteSound>();
    sound->playButton = button->gameObject();
    return sound;
}

void Register(ScreenManager& manager, const char* name, ZeltorScreen* screen) {
    screen->gameObject()->SetActive(false);
    manager.screenDataList.push_back({name, Ref<ZeltorScreen>(screen)});
}

ClassroomItem* MakeClassRow(Transform* parent) {
    auto* rt = Row("ClassroomItem", parent, ClassroomScreensBuilder::kRowHeight);
    auto* item = rt->gameObject()->AddComponent<ClassroomItem>();
    auto* click = rt->gameObject()->AddComponent<engine::ui::Button>();
    click->targetGraphic = rt->gameObject()->GetComponent<engine::ui::Image>();
    click->onClick.AddPersistentListener(Ref<ClassroomItem>(item), &ClassroomItem::OnClick);
    item->button = click;
    auto* back = UiLayout::Place("DarkBackground", rt, 0.0f, 0.0f, 8.0f, ClassroomScreensBuilder::kRowHeight);
    back->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kBar);
    item->background = back->gameObject();
    item->classImage = PictureAt("ClassImage", rt, 10.0f, 30.0f, 44.0f, 44.0f);
    item->className = Plain("ClassName", rt, 68.0f, 6.0f, kRowW - 80.0f, 42.0f, 26, TextAnchor::MiddleLeft);
    const float col = (kRowW - 68.0f) / 3;
    const char* keys[3] = {"student", "sparks_count", "assigned_count"};
    engine::Ref<engine::ui::Text>* counts[3] = {&item->studentsCount, &item->sparksCount, &item->assignmentsCount};
    const char* names[3] = {"Students", "Sparks", "Assignments"};
    for (int i = 0; i < 3; ++i) {
        const float x = 68.0f + col * static_cast<float>(i);
        PopupLayout::Label(std::string(names[i]) + "Label", rt, x, 50.0f, col - 16.0f, 26.0f, keys[i], 18,
                           TextAnchor::MiddleLeft, kMuted);
        *counts[i] = Plain(std::string(names[i]) + "Count", rt, x, 76.0f, col - 16.0f, 26.0f, 22, TextAnchor::MiddleLeft);
    }
    return item;
}

StudentItem* MakeRow(Transform* parent, bool withReflection) {
    auto* rt = Row("StudentItem", parent, 88.0f);
    auto* item = rt->gameObject()->AddComponent<StudentItem>();
    auto* open = rt->gameObject()->AddComponent<engine::ui::Button>();
    open->targetGraphic = rt->gameObject()->GetComponent<engine::ui::Image>();
    open->onClick.AddPersistentListener(Ref<StudentItem>(item), &StudentItem::OpenSparkDetails);
    item->studentAvatar = PictureAt("Avatar", rt, 12.0f, 12.0f, 64.0f, 64.0f);
    item->studentName = Plain("StudentName", rt, 92.0f, 4.0f, kRowW - 236.0f, 40.0f, 24, TextAnchor::MiddleLeft);
    if (withReflection) {
        item->reflectionText =
            Plain("Reflection", rt, 92.0f, 46.0f, kRowW - 236.0f, 38.0f, 18, TextAnchor::MiddleLeft, kMuted);
    }
    // The score button's label is the row's own number, never a localized word.
    auto* scoreRect = UiLayout::Place("ScoreButton", rt, kRowW - 120.0f, 14.0f, 108.0f, 60.0f);
    auto* face = scoreRect->gameObject()->AddComponent<engine::ui::Image>();
    face->SetColor(UiLayout::kSecondary);
    auto* score = scoreRect->gameObject()->AddComponent<engine::ui::Button>();
    score->targetGraphic = face;
    // Where the score cannot be changed it still reads as a badge, not as a faded button.
    score->colors.disabledColor = Color::White();
    item->scoreButton = score;
    item->StudentScorePercent =
        UiLayout::AddText(UiLayout::Fill("Text", scoreRect), "", 24, TextAnchor::MiddleCenter, Color::White());
    score->onClick.AddPersistentListener(Ref<StudentItem>(item), &StudentItem::OnScoreButton);
    auto* badge = UiLayout::Place("StatusBadge", rt, 92.0f, 48.0f, kRowW - 236.0f, 34.0f);
    item->resourceStatusImage = badge->gameObject()->AddComponent<engine::ui::Image>();
    item->resourceStatusText = UiLayout::AddText(UiLayout::Fill("Text", badge), "", 18, TextAnchor::MiddleCenter,
                                                 Color::White());
    badge->gameObject()->SetActive(false);
    item->resourceStatusUI = badge->gameObject();
    // Dark enough for white words: draft, under review, approved, public, sent back, admin review.
    item->resourceStatusColor = {Color(0.36f, 0.36f, 0.4f, 1.0f),  Color(0.6f, 0.3f, 0.0f, 1.0f),
                                 Color(0.07f, 0.4f, 0.19f, 1.0f),  Color(0.12f, 0.32f, 0.66f, 1.0f),
                                 Color(0.66f, 0.12f, 0.12f, 1.0f), Color(0.42f, 0.18f, 0.56f, 1.0f)};
    return item;
}

// A student of an assignment, with the reflection line.
StudentItem* MakeStudentRow(Transform* parent) { return MakeRow(parent, true); }
// A student of a class room: name and level.
StudentItem* MakeKidRow(Transform* parent) { return MakeRow(parent, false); }

engine::ui::ScrollRect* ScrollOf(Transform* content) {
    return content->parent()->gameObject()->GetComponent<engine::ui::ScrollRect>();
}

void BuildDashboard(Transform* canvas, ScreenManager& manager) {
    Transform* bar = nullptr;
    auto* screen = MakeScreen<TeacherDashboard>("TeacherDashboard", canvas, &bar);
    BackGlyph(bar, screen, &TeacherDashboard::NavigateBack);
    PopupLayout::Label("Title", bar, 100.0f, 20.0f, 250.0f, 70.0f, "class_rooms_title", 32, TextAnchor::MiddleLeft,
                       Color::White());
    Button("LogoutButton", bar, 360.0f, 24.0f, 164.0f, 62.0f, "profile_logout", UiLayout::kSecondary, screen,
           &TeacherDashboard::OnLogoutButtonClicked);
    auto* content = PopupLayout::ScrollList("ClassList", screen->transform(), 20.0f, 170.0f, kListW, 560.0f, 10.0f);
    screen->classroomListParent = content;
    auto* scroll = ScrollOf(content);
    scroll->movementType = engine::ui::ScrollRect::MovementType::Elastic;
    screen->scrollView = scroll;
    screen->classroomItemPrefab = &MakeClassRow;
    auto* hint = PopupLayout::Label("ReloadText", screen->transform(), 20.0f, 120.0f, kListW, 44.0f, "pull_to_reload",
                                    22, TextAnchor::MiddleCenter);
    hint->gameObject()->SetActive(false);
    screen->reloadText = hint->gameObject();
    Button("CreateClassroomButton", screen->transform(), 20.0f, 750.0f, kW - 40.0f, 72.0f, "create_classroom_button",
           kGo, screen, &TeacherDashboard::OnCreateClassroom);
    Button("AssignResourceButton", screen->transform(), 20.0f, 836.0f, kHalf, 72.0f, "assign_resource_button",
           UiLayout::kSecondary, screen, &TeacherDashboard::ShowResourceListScreen);
    auto* create = Button("CreateResourceButton", screen->transform(), 40.0f + kHalf, 836.0f, kHalf, 72.0f, "create",
                          UiLayout::kSecondary, screen, &TeacherDashboard::OnCreateNewResource);
    screen->createResourceButton = create->gameObject();
    Register(manager, ClassroomScreenName::TeacherDashboard, screen);
}

// One game a child sent for approval: its title and its game.
engine::ui::Button* MakeKidWorkRow(Transform* parent) {
    auto* rt = Row("KidWorkItem", parent, 88.0f);
    auto* button = rt->gameObject()->AddComponent<engine::ui::Button>();
    button->targetGraphic = rt->gameObject()->GetComponent<engine::ui::Image>();
    Plain("Title", rt, 20.0f, 4.0f, kRowW - 40.0f, 44.0f, 24, TextAnchor::MiddleLeft);
    Plain("Game", rt, 20.0f, 48.0f, kRowW - 40.0f, 34.0f, 18, TextAnchor::MiddleLeft, kMuted);
    return button;
}

// Over My Kids, below its bar: one child's games waiting for the parent's approval.
KidWorkPanel* BuildKidWork(Transform* root) {
    auto* rt = UiLayout::Place("KidWork", root, 0.0f, ClassroomScreensBuilder::kBarHeight, kW,
                               UiLayout::kHeight - ClassroomScreensBuilder::kBarHeight);
    rt->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kScreenBack);
    auto* panel = rt->gameObject()->AddComponent<KidWorkPanel>();
    panel->title = Plain("Title", rt, 20.0f, 10.0f, kListW, 60.0f, 24, TextAnchor::MiddleLeft);
    panel->listParent = PopupLayout::ScrollList("WorkList", rt, 20.0f, 80.0f, kListW, 600.0f, 8.0f);
    panel->rowPrefab = &MakeKidWorkRow;
    auto* empty = PopupLayout::Label("EmptyText", rt, 20.0f, 90.0f, kListW, 60.0f, "kid_nothing_waiting", 22,
                                     TextAnchor::MiddleCenter, kMuted);
    empty->gameObject()->SetActive(false);
    panel->emptyText = empty->gameObject();
    Button("CloseButton", rt, 20.0f, 700.0f, kW - 40.0f, 72.0f, "close", UiLayout::kSecondary, panel,
           &KidWorkPanel::Close);
    rt->gameObject()->SetActive(false);
    return panel;
}

void BuildDetails(Transform* canvas, ScreenManager& manager, Popups::AssignResourcePopup* popup) {
    Transform* bar = nullptr;
    auto* screen = MakeScreen<ClassroomDetails>("ClassroomDetails", canvas, &bar);
    auto* back = UiLayout::GlyphButton("BackButton", bar, 16.0f, 20.0f, "<");
    back->onClick.AddPersistentListener(Ref<ClassroomDetails>(screen), &ClassroomDetails::ShowManageClassroomScreen);
    screen->backButton = back->gameObject();
    screen->classroomName = Plain("ClassroomName", bar, 100.0f, 20.0f, kW - 120.0f, 70.0f, 30, TextAnchor::MiddleLeft,
                                  Color::White());
    Transform* root = screen->transform();
    PopupLayout::Label("SparksLabel", root, 20.0f, 124.0f, 136.0f, 44.0f, "sparks_count", 22, TextAnchor::MiddleLeft);
    screen->sparksCount = Plain("SparksCount", root, 176.0f, 124.0f, 76.0f, 44.0f, 26, TextAnchor::MiddleLeft);
    auto* sparkLoading = Plain("SparkLoading", root, 176.0f, 124.0f, 76.0f, 44.0f, 26, TextAnchor::MiddleLeft, kMuted);
    sparkLoading->SetText("...");
    sparkLoading->gameObject()->SetActive(false);
    screen->sparkLoading = sparkLoading->gameObject();
    PopupLayout::Label("AssignedLabel", root, 280.0f, 124.0f, 136.0f, 44.0f, "assigned_count", 22,
                       TextAnchor::MiddleLeft);
    screen->assignedResourcesCount = Plain("AssignedCount", root, 436.0f, 124.0f, 84.0f, 44.0f, 26, TextAnchor::MiddleLeft);
    auto* assignedLoading = Plain("AssignmentLoading", root, 436.0f, 124.0f, 84.0f, 44.0f, 26, TextAnchor::MiddleLeft, kMuted);
    assignedLoading->SetText("...");
    assignedLoading->gameObject()->SetActive(false);
    screen->assignmentLoading = assignedLoading->gameObject();
    screen->studentsListParent = PopupLayout::ScrollList("StudentList", root, 20.0f, 180.0f, kListW, 470.0f, 8.0f);
    screen->studentItemPrefab = &MakeKidRow;
    auto* add = Button("AddStudentButton", root, 20.0f, 666.0f, kHalf, 72.0f, "create_student_button",
                       kGo, screen, &ClassroomDetails::OnAddStudent);
    auto* assign = Button("AssignResourceButton", root, 40.0f + kHalf, 666.0f, kHalf, 72.0f, "assign_resource_button",
                          kGo, screen, &ClassroomDetails::OnAssignResourceButton);
    auto* menu = UiLayout::Place("SparkMenu", root, 20.0f, 752.0f, kW - 40.0f, 72.0f);
    screen->sparkMenu = menu->gameObject();
    auto* spark = Button("AssignSparkButton", menu, 0.0f, 0.0f, kHalf, 72.0f, "assign_spark_button", UiLayout::kSecondary,
                         screen, &ClassroomDetails::OnAssignSpark);
    Button("ViewSparksButton", menu, 20.0f + kHalf, 0.0f, kHalf, 72.0f, "view_sparks", UiLayout::kSecondary, screen,
           &ClassroomDetails::ShowAssignedSpark);
    // In the spark menu's place, which a parent does not see.
    screen->logoutButton = Button("LogoutButton", root, 20.0f, 752.0f, kW - 40.0f, 72.0f, "profile_logout",
                                  UiLayout::kSecondary, screen, &ClassroomDetails::OnLogoutButtonClicked)
                               ->gameObject();
    screen->viewAssignedResourcesButton =
        Button("ViewAssignedButton", root, 20.0f, 838.0f, kW - 40.0f, 72.0f, "view_assigned", UiLayout::kSecondary,
               screen, &ClassroomDetails::ShowAssignedResources);
    screen->classActions = {Ref<engine::ui::Button>(add), Ref<engine::ui::Button>(assign), Ref<engine::ui::Button>(spark)};
    screen->assignPopup = popup;
    screen->kidWork = BuildKidWork(root);
    Register(manager, ClassroomScreenName::ClassroomDetails, screen);
}

void BuildCreateClassroom(Transform* canvas, ScreenManager& manager) {
    Transform* bar = nullptr;
    auto* screen = MakeScreen<CreateClassroom>("CreateClassroom", canvas, &bar);
    BackGlyph(bar, screen, &CreateClassroom::NavigateBack);
    PopupLayout::Label("Title", bar, 100.0f, 20.0f, kW - 120.0f, 70.0f, "create_classroom_button", 30,
                       TextAnchor::MiddleLeft, Color::White());
    Transform* root = screen->transform();
    screen->classroomName = UiLayout::MakeInput("ClassroomName", root, 150.0f, "classroom_name_hint", false);
    screen->classroomDescription = UiLayout::MakeInput("ClassroomDescription", root, 240.0f, "classroom_description_hint", false);
    PopupLayout::Label("TypeLabel", root, 40.0f, 330.0f, kW - 80.0f, 40.0f, "class_type_label", 22, TextAnchor::MiddleLeft);
    screen->classesType = UiLayout::MakeDropdown("ClassType", root, 374.0f);
    auto* hint = PopupLayout::Label("NoTypesText", root, 40.0f, 456.0f, kW - 80.0f, 60.0f, "create_class_no_type", 20,
                                    TextAnchor::MiddleLeft, kMuted);
    screen->noTypesText = hint;
    screen->createButton = Button("CreateButton", root, 40.0f, 530.0f, kW - 80.0f, 72.0f, "create", kGo,
                                  screen, &CreateClassroom::OnCreateClass);
    screen->defaultButton = screen->createButton;
    Register(manager, ClassroomScreenName::CreateClassroom, screen);
}

void BuildCreateStudent(Transform* canvas, ScreenManager& manager) {
    Transform* bar = nullptr;
    auto* screen = MakeScreen<CreateStudent>("CreateStudent", canvas, &bar);
    BackGlyph(bar, screen, &CreateStudent::NavigateBack);
    PopupLayout::Label("Title", bar, 100.0f, 20.0f, kW - 120.0f, 70.0f, "create_student_button", 30,
                       TextAnchor::MiddleLeft, Color::White());
    Transform* root = screen->transform();
    screen->studentName = UiLayout::MakeInput("FirstName", root, 150.0f, "first_name_hint", false);
    screen->studentLastname = UiLayout::MakeInput("LastName", root, 240.0f, "last_name_hint", false);
    PopupLayout::Label("GradeLabel", root, 40.0f, 330.0f, kW - 80.0f, 40.0f, "grade_label", 22, TextAnchor::MiddleLeft);
    screen->grades = UiLayout::MakeDropdown("Grade", root, 374.0f);
    screen->noGradesText = Plain("NoGradesText", root, 40.0f, 456.0f, kW - 80.0f, 60.0f, 20, TextAnchor::MiddleLeft, kMuted);
    screen->createButton = Button("CreateButton", root, 40.0f, 530.0f, kW - 80.0f, 72.0f, "create", kGo,
                                  screen, &CreateStudent::OnCreateStudent);
    screen->defaultButton = screen->createButton;
    Register(manager, ClassroomScreenName::CreateStudent, screen);
}

AssignedResourceItem* MakeAssignmentRow(Transform* parent) {
    auto* rt = Row("AssignedResourceItem", parent, ClassroomScreensBuilder::kRowHeight);
    auto* item = rt->gameObject()->AddComponent<AssignedResourceItem>();
    auto* click = rt->gameObject()->AddComponent<engine::ui::Button>();
    click->targetGraphic = rt->gameObject()->GetComponent<engine::ui::Image>();
    click->onClick.AddPersistentListener(Ref<AssignedResourceItem>(item), &AssignedResourceItem::OnClick);
    item->iconPicture = PictureAt("Icon", rt, 12.0f, 20.0f, 64.0f, 64.0f);
    item->resourceIcon = item->iconPicture->image;
    item->gameIcons = Widgets::GamesIconsAsset::Painted();
    item->resourceName = Plain("ResourceName", rt, 92.0f, 6.0f, kRowW - 206.0f, 44.0f, 24, TextAnchor::MiddleLeft);
    item->gameName = Plain("GameName", rt, 92.0f, 54.0f, 140.0f, 40.0f, 20, TextAnchor::MiddleLeft, kMuted);
    item->assignmentDate = Plain("DueDate", rt, 244.0f, 54.0f, kRowW - 360.0f, 40.0f, 20, TextAnchor::MiddleLeft, kMuted);
    item->assignmentDate->gameObject()->SetActive(false);
    item->assignmentDateCompleteRatio =
        Plain("CompleteRatio", rt, kRowW - 110.0f, 24.0f, 96.0f, 56.0f, 26, TextAnchor::MiddleCenter);
    return item;
}

void BuildAssigned(Transform* canvas, ScreenManager& manager) {
    Transform* bar = nullptr;
    auto* screen = MakeScreen<AssignedResourcesScreen>("AssignedResourcesScreen", canvas, &bar);
    BackGlyph(bar, screen, &AssignedResourcesScreen::Back);
    screen->classroomName = Plain("Heading", bar, 100.0f, 20.0f, kW - 120.0f, 70.0f, 24, TextAnchor::MiddleLeft,
                                  Color::White());
    Transform* root = screen->transform();
    screen->dueDateHeaderText = PopupLayout::Label("DueDateHeader", root, 20.0f, 120.0f, kListW, 40.0f, "due_date", 20,
                                                   TextAnchor::MiddleRight, kMuted);
    screen->resourcesListParent = PopupLayout::ScrollList("AssignmentList", root, 20.0f, 170.0f, kListW, 640.0f, 10.0f);
    screen->assignedResourceItemPrefab = &MakeAssignmentRow;
    Button("NewAssignmentButton", root, 20.0f, 830.0f, kW - 40.0f, 72.0f, "new_assignment", kGo, screen,
           &AssignedResourcesScreen::OnCreateNewAssignment);
    // A new assignment is made as from the class's own screen: a spark through the assign
    // popup, a resource by choosing it from the resource list.
    const auto details = [] {
        ScreenManager* screens = ClassroomPopups::Screens();
        return screens != nullptr ? screens->GetScreen<ClassroomDetails>() : nullptr;
    };
    screen->sparkAssignment = [details] {
        if (ClassroomDetails* owner = details()) owner->OnAssignSpark();
    };
    screen->resourceAssignment = [details] {
        if (ClassroomDetails* owner = details()) owner->OnAssignResourceButton();
    };
    Register(manager, ClassroomScreenName::AssignedResources, screen);
}

PostResourceScoreModern* BuildScorePopup(Transform* canvas) {
    GameObject* go = PopupLayout::Overlay("ScorePopup", canvas);
    auto* popup = go->AddComponent<PostResourceScoreModern>();
    auto* card = PopupLayout::Card("Card", go->transform(), 40.0f, 330.0f, kW - 80.0f, 260.0f);
    PopupLayout::Label("Title", card, 20.0f, 16.0f, kW - 120.0f, 48.0f, "score", 28, TextAnchor::MiddleCenter);
    popup->scoreInput = PopupLayout::MakeInput("ScoreInput", card, 20.0f, 76.0f, kW - 120.0f, 68.0f, "score_hint", false);
    const float half = (kW - 136.0f) / 2;
    Button("CloseButton", card, 20.0f, 170.0f, half, 68.0f, "cancel", PopupLayout::kNeutral, popup,
           &PostResourceScoreModern::Close, PopupLayout::kDark);
    Button("SubmitButton", card, 36.0f + half, 170.0f, half, 68.0f, "submit", kGo, popup,
           &PostResourceScoreModern::PostScore);
    return popup;
}

void BuildAssignmentDetails(Transform* canvas, ScreenManager& manager) {
    Transform* bar = nullptr;
    auto* screen = MakeScreen<AssignmentDetails>("AssignmentDetails", canvas, &bar);
    BackGlyph(bar, screen, &AssignmentDetails::Back);
    screen->title = Plain("Title", bar, 100.0f, 20.0f, kW - 120.0f, 70.0f, 24, TextAnchor::MiddleLeft, Color::White());
    Transform* root = screen->transform();
    screen->dueDate = Plain("DueDate", root, 20.0f, 116.0f, kListW, 60.0f, 30, TextAnchor::MiddleLeft);
    screen->description = Plain("Description", root, 20.0f, 180.0f, kListW, 60.0f, 20, TextAnchor::UpperLeft, kMuted);
    auto* reflection = PopupLayout::Label("HeaderReflection", root, 20.0f, 244.0f, kListW, 36.0f, "reflection_header", 20,
                                          TextAnchor::MiddleLeft, kMuted);
    screen->headerReflection = reflection->gameObject();
    auto* status = PopupLayout::Label("HeaderGameName", root, 20.0f, 244.0f, kListW, 36.0f, "spark_header", 20,
                                      TextAnchor::MiddleLeft, kMuted);
    screen->headerGameName = status->gameObject();
    screen->studentsListParent = PopupLayout::ScrollList("StudentList", root, 20.0f, 286.0f, kListW, 640.0f, 8.0f);
    screen->studentItemPrefab = &MakeStudentRow;
    screen->scorePopup = BuildScorePopup(canvas);
    Register(manager, ClassroomScreenName::AssignmentDetails, screen);
}

::UI::Screens::QuestionCardAnswerItem* MakeAnswerRow(Transform* parent) {
    auto* rt = UiLayout::Place("AnswerItem", parent, 0.0f, 0.0f, kRowW - 40.0f, 44.0f);
    auto* element = rt->gameObject()->AddComponent<engine::ui::LayoutElement>();
    element->SetPreferredHeight(44.0f);
    auto* item = rt->gameObject()->AddComponent<::UI::Screens::QuestionCardAnswerItem>();
    item->background = rt->gameObject()->AddComponent<engine::ui::Image>();
    item->text = Plain("Text", rt, 12.0f, 0.0f, kRowW - 116.0f, 44.0f, 20, TextAnchor::MiddleLeft, Color::White());
    item->picture = PictureAt("Picture", rt, kRowW - 88.0f, 2.0f, 40.0f, 40.0f);
    return item;
}

::UI::Screens::QuestionCardView* MakeQuestionCard(Transform* parent) {
    constexpr float kCardH = 270.0f;
    auto* rt = Row("QuestionCard", parent, kCardH);
    auto* card = rt->gameObject()->AddComponent<::UI::Screens::QuestionCardView>();
    card->text = Plain("Question", rt, 16.0f, 6.0f, kRowW - 172.0f, 56.0f, 22, TextAnchor::MiddleLeft);
    card->questionAudio = SoundAt("SoundButton", rt, kRowW - 150.0f, 2.0f, card, &::UI::Screens::QuestionCardView::PlayQuestionAudio);
    card->picture = PictureAt("Picture", rt, kRowW - 78.0f, 4.0f, 66.0f, 60.0f);
    auto* open = UiLayout::Place("PictureButton", rt, kRowW - 78.0f, 4.0f, 66.0f, 60.0f);
    auto* openFace = open->gameObject()->AddComponent<engine::ui::Image>();
    openFace->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    auto* openButton = open->gameObject()->AddComponent<engine::ui::Button>();
    openButton->targetGraphic = openFace;
    openButton->onClick.AddPersistentListener(Ref<::UI::Screens::QuestionCardView>(card),
                                              &::UI::Screens::QuestionCardView::ShowBigImage);
    auto* answers = UiLayout::Place("Answers", rt, 20.0f, 70.0f, kRowW - 40.0f, kCardH - 76.0f);
    auto* group = answers->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
    group->spacing = 6.0f;
    group->childControlHeight = false;
    group->childForceExpandHeight = false;
    card->answerItemParent = answers;
    card->answerItemPrefab = &MakeAnswerRow;
    return card;
}

ZeltorKorvoGames::UI::Popups::ReviseApprovePopup* BuildReviewPopup(Transform* canvas) {
    using ZeltorKorvoGames::UI::Popups::ReviseApprovePopup;
    GameObject* go = PopupLayout::Overlay("ReviseApprovePopup", canvas);
    auto* popup = go->AddComponent<ReviseApprovePopup>();
    auto* card = PopupLayout::Card("Card", go->transform(), 20.0f, 280.0f, kW - 40.0f, 360.0f);
    popup->message = PopupLayout::MakeInput("MessageInput", card, 20.0f, 24.0f, kW - 80.0f, 200.0f, "revise_message_hint", true);
    const float half = (kW - 96.0f) / 2;
    Button("CancelButton", card, 20.0f, 268.0f, half, 68.0f, "cancel", PopupLayout::kNeutral, popup,
           &ReviseApprovePopup::OnCancel, PopupLayout::kDark);
    auto* submit = Button("SubmitButton", card, 36.0f + half, 268.0f, half, 68.0f, "approve", kGo,
                          popup, &ReviseApprovePopup::OnSubmit);
    auto* label = submit->gameObject()->GetComponentInChildren<engine::ui::Text>(true);
    // The label's word is set at each opening.
    if (auto* localized = label->gameObject()->GetComponent<LocalizedText>()) engine::Object::Destroy(localized);
    popup->submitText = label;
    return popup;
}

void BuildPerStudent(Transform* canvas, ScreenManager& manager) {
    using Detail = ::UI::Screens::PerStudentAssignmetDetail;
    Transform* bar = nullptr;
    auto* screen = MakeScreen<Detail>("PerStudentAssignmentDetail", canvas, &bar);
    BackGlyph(bar, screen, &Detail::Back);
    screen->resourceTitle = Plain("ResourceTitle", bar, 100.0f, 20.0f, kW - 120.0f, 70.0f, 28, TextAnchor::MiddleLeft,
                                  Color::White());
    Transform* root = screen->transform();
    screen->resourceIcon = PictureAt("ResourceIcon", root, 20.0f, 116.0f, 96.0f, 76.0f);
    screen->resourceDescription = Plain("ResourceDescription", root, 126.0f, 120.0f, kListW - 182.0f, 70.0f, 20,
                                        TextAnchor::UpperLeft, kMuted);
    screen->resourceAudio = SoundAt("SoundButton", root, kW - 84.0f, 122.0f, screen, &Detail::OnPlayDescriptionAudio);
    screen->statusText = Plain("StatusText", root, 20.0f, 198.0f, kListW, 34.0f, 20, TextAnchor::MiddleLeft);
    screen->questionCardParent = PopupLayout::ScrollList("QuestionList", root, 20.0f, 238.0f, kListW, 518.0f, 10.0f);
    screen->questionCardPrefab = &MakeQuestionCard;
    Button("PlayButton", root, 20.0f, 770.0f, kW - 40.0f, 64.0f, "spark_play", kGo, screen, &Detail::OnPlay);
    screen->aproveButton = Button("ApproveButton", root, 20.0f, 848.0f, kHalf, 72.0f, "approve", kGo,
                                  screen, &Detail::OnApprove);
    screen->reviseButton = Button("ReviseButton", root, 40.0f + kHalf, 848.0f, kHalf, 72.0f, "revise",
                                  UiLayout::kSecondary, screen, &Detail::OnRevise);
    auto* send = Button("SendToRevisionButton", root, 20.0f, 848.0f, kW - 40.0f, 72.0f, "send_to_revision",
                        UiLayout::kSecondary, screen, &Detail::OnSendToRevision);
    send->gameObject()->SetActive(false);
    screen->sendToRevisionButton = send;
    screen->submitForAprobalPopUp = BuildReviewPopup(canvas);
    Register(manager, ClassroomScreenName::PerStudentAssignmentDetail, screen);
}

Popups::SelectableStudentItem* MakeSelectableRow(Transform* parent) {
    auto* rt = Row("SelectableStudentItem", parent, 60.0f);
    auto* item = rt->gameObject()->AddComponent<Popups::SelectableStudentItem>();
    auto* toggle = rt->gameObject()->AddComponent<engine::ui::Toggle>();
    toggle->targetGraphic = rt->gameObject()->GetComponent<engine::ui::Image>();
    auto* box = UiLayout::Place("Box", rt, 12.0f, 12.0f, 36.0f, 36.0f);
    box->gameObject()->AddComponent<engine::ui::Image>()->SetColor(PopupLayout::kNeutral);
    auto* mark = UiLayout::Place("Check", box, 6.0f, 6.0f, 24.0f, 24.0f);
    auto* check = mark->gameObject()->AddComponent<engine::ui::Image>();
    check->SetColor(kGo);
    toggle->graphic = check;
    toggle->SetIsOnWithoutNotify(false);
    item->toggle = toggle;
    item->studentAvatar = PictureAt("Avatar", rt, 58.0f, 6.0f, 48.0f, 48.0f);
    item->studentName = Plain("StudentName", rt, 120.0f, 0.0f, kRowW - 140.0f, 60.0f, 22, TextAnchor::MiddleLeft);
    return item;
}

Popups::AssignResourcePopup* BuildAssignPopup(Transform* canvas) {
    using Popup = Popups::AssignResourcePopup;
    GameObject* go = PopupLayout::Overlay("AssignResourcePopup", canvas);
    auto* popup = go->AddComponent<Popup>();
    const float cardW = kW - 40.0f;
    const float innerW = cardW - 40.0f;
    auto* card = PopupLayout::Card("Card", go->transform(), 20.0f, 24.0f, cardW, 912.0f);
    popup->title = Plain("Title", card, 20.0f, 10.0f, innerW, 50.0f, 26, TextAnchor::MiddleCenter);
    auto dropdown = [&](const std::string& name, float y) {
        auto* rt = UiLayout::Place(name, card, 20.0f, y, innerW, 56.0f);
        auto* face = rt->gameObject()->AddComponent<engine::ui::Image>();
        face->SetColor(PopupLayout::kNeutral);
        auto* d = rt->gameObject()->AddComponent<engine::ui::Dropdown>();
        d->targetGraphic = face;
        d->captionText = Plain("Label", rt, 14.0f, 0.0f, innerW - 28.0f, 56.0f, 22, TextAnchor::MiddleLeft);
        return d;
    };
    popup->classDropdown = dropdown("ClassDropdown", 66.0f);
    popup->classDropdown->onValueChanged.AddPersistentListener(Ref<Popup>(popup), &Popup::OnClaseChanged);
    popup->gamesDropdown = dropdown("GamesDropdown", 130.0f);
    // The chosen game's icon before its name ("choose a game" has none).
    popup->gameIcons = Widgets::GamesIconsAsset::Painted();
    {
        auto* games = popup->gamesDropdown.Get();
        auto* icon = UiLayout::Place("Icon", games->transform(), 10.0f, 6.0f, 44.0f, 44.0f)
                         ->gameObject()->AddComponent<engine::ui::Image>();
        icon->raycastTarget = false;
        icon->SetEnabled(false);
        games->captionImage = icon;
        auto* label = engine::ui::RectTransform::Cast(games->captionText->transform());
        label->SetAnchoredPosition(engine::Vector2(62.0f, 0.0f));
        label->SetSizeDelta(engine::Vector2(innerW - 76.0f, 56.0f));
    }
    auto* titleGroup = UiLayout::Place("TitleGroup", card, 20.0f, 194.0f, innerW, 60.0f);
    popup->titleGroup = titleGroup->gameObject();
    popup->titleField = PopupLayout::MakeInput("TitleInput", titleGroup, 0.0f, 0.0f, innerW, 60.0f, "assign_spark_title", false);
    popup->assignmentMessage =
        PopupLayout::MakeInput("MessageInput", card, 20.0f, 262.0f, innerW, 100.0f, "assign_message_hint", true);
    PopupLayout::Label("DueDateLabel", card, 20.0f, 372.0f, 180.0f, 56.0f, "assign_due_date", 22, TextAnchor::MiddleLeft);
    UiLayout::GlyphButton("EarlierDate", card, 206.0f, 368.0f, "<")
        ->onClick.AddPersistentListener(Ref<Popup>(popup), &Popup::OnEarlierDate);
    // All the room between the two arrows: a date of two-digit month and day keeps to one line.
    {
        // A tap on the date opens the picker.
        auto* dateButton = UiLayout::Place("DateButton", card, 272.0f, 368.0f, innerW - 320.0f, 64.0f);
        auto* face = dateButton->gameObject()->AddComponent<engine::ui::Image>();
        face->SetColor(PopupLayout::kNeutral);
        auto* open = dateButton->gameObject()->AddComponent<engine::ui::Button>();
        open->targetGraphic = face;
        open->onClick.AddPersistentListener(Ref<Popup>(popup), &Popup::DatePicker);
        popup->dateText = Plain("DateText", dateButton, 0.0f, 4.0f, innerW - 320.0f, 56.0f, 22, TextAnchor::MiddleCenter);
        popup->dateText->raycastTarget = false;
    }
    UiLayout::GlyphButton("LaterDate", card, innerW - 44.0f, 368.0f, ">")
        ->onClick.AddPersistentListener(Ref<Popup>(popup), &Popup::OnLaterDate);
    popup->studentsListParent = PopupLayout::ScrollList("StudentList", card, 20.0f, 444.0f, innerW, 294.0f, 6.0f);
    popup->studentRowPrefab = &MakeSelectableRow;
    const float half = (innerW - 16.0f) / 2;
    auto* all = PopupLayout::MakeButton("SelectAllButton", card, 20.0f, 748.0f, half, 60.0f, "select_all",
                                        PopupLayout::kNeutral, PopupLayout::kDark);
    all->onClick.AddPersistentListener(Ref<Popup>(popup), [](Popup* p) { p->SelectALlStudents(true); });
    popup->selectedStudentsCount = Plain("SelectedCount", card, 36.0f + half, 748.0f, half, 60.0f, 22, TextAnchor::MiddleCenter);
    Button("CloseButton", card, 20.0f, 826.0f, half, 68.0f, "cancel", PopupLayout::kNeutral, popup, &Popup::Close,
           PopupLayout::kDark);
    Button("AssignButton", card, 36.0f + half, 826.0f, half, 68.0f, "assign", kGo, popup,
           &Popup::OnAssignButtonPressed);
    popup->datePicker = ZeltorKorvo::UI::DatePickerPopupBuilder::BuildWidget(go->transform(), kW, UiLayout::kHeight);
    // Closing shrinks the card away before the popup switches off.
    auto shrink = [card](const char* name, float length, float from, float to) {
        auto clip = std::make_shared<engine::anim::AnimationClip>(name, length);
        clip->AddLocalScaleTrack(card, {{0.0f, engine::Vector3(from, from, 1.0f)}, {length, engine::Vector3(to, to, 1.0f)}});
        return clip;
    };
    auto* animator = go->AddComponent<engine::anim::Animator>();
    animator->AddState(Popup::kShownState, shrink("assign_popup_shown", 0.01f, 1.0f, 1.0f));
    animator->AddState(ZeltorScreen::kExitState, shrink("assign_popup_exit", Popup::kCloseSeconds, 1.0f, 0.8f));
    animator->SetDefaultState(Popup::kShownState);
    popup->animator = animator;
    return popup;
}

}  // namespace

void ClassroomScreensBuilder::Build(Transform* canvas, ScreenManager& manager) {
    auto* popup = BuildAssignPopup(canvas);
    BuildDashboard(canvas, manager);
    BuildDetails(canvas, manager, popup);
    BuildCreateClassroom(canvas, manager);
    BuildCreateStudent(canvas, manager);
    BuildAssigned(canvas, manager);
    BuildAssignmentDetails(canvas, manager);
    BuildPerStudent(canvas, manager);
    // The picker's yes/no question serves these screens too.
    for (const auto& entry : manager.screenDataList) {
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
    for (int i = 0; i < canvas->childCount(); ++i) {
        Transform* child = canvas->GetChild(i);
        const bool listed = std::find(overlays.begin(), overlays.end(), child) != overlays.end();
        if (!listed && child->gameObject()->GetComponent<ZeltorScreen>() == nullptr) overlays.push_back(child);
    }
    for (Transform* overlay : overlays) overlay->SetAsLastSibling();
    // Topmost: the spinner, the question over it, and the message box over everything.
    if (auto* spinner = LoadingPopup::instance.Get()) spinner->transform()->SetAsLastSibling();
    for (const auto& entry : manager.screenDataList) {
        if (auto* picker = dynamic_cast<GameSelectionScreen*>(entry.screen.Get())) {
            if (auto* question = picker->comfirmPopup.Get()) question->transform()->SetAsLastSibling();
        }
    }
    if (auto* box = SimplePopup::instance.Get()) box->transform()->SetAsLastSibling();
}

}  // namespace ZeltorKorvoGames::UI::Screens
