/*
 * Runs the teacher's class list screen as the view of a presenter. Initialize gives the presenter
 * its view and services, Open asks it for the list, and it works through the view methods here:
 * RefreshList rebuilds the rows, RefreshCounts updates the rows of one record, and the spinner and
 * error calls go to the shared popups. Taps on rows and buttons go the other way, to another
 * screen through the screen manager or back to the presenter. Initialize must come before Open,
 * which relies on that wiring.
 */
#include "src/classroom/screens/teacher_dashboard.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "src/classroom/screens/check_internet_utility.h"
#include "src/classroom/screens/classroom_details.h"
#include "src/classroom/screens/classroom_item.h"
#include "src/classroom/screens/classroom_popups.h"
#include "src/classroom/screens/classroom_routes.h"
#include "src/classroom/screens/classroom_screen_name.h"
#include "src/core/manage_classroom_service_adapter.h"
#include "src/web/web_api.h"
#include "src/data/i_persistance.h"
#include "src/data/screen_resource.h"
#include "src/ui/screen_manager.h"

namespace ZeltorKorvoGames::UI::Screens {

// A destructor's body runs before the members are destroyed, so alive is already released while
// services_ and presenter_ go.
TeacherDashboard::~TeacherDashboard() { presenter_.alive.reset(); }

void TeacherDashboard::Initialize() {
    ZeltorScreen::Initialize();
    presenter_.view = this;
    // The dashboard only lists the class rooms and their counts: no class room is made and
    // no child is loaded from it.
    presenter_.classroomService =
        std::make_shared<ManageClassroomServiceAdapter>(services_.webAPI.Get(), services_.store, nullptr, nullptr);
    presenter_.webAPI = services_.webAPI;
}

void TeacherDashboard::Open() {
    ZeltorScreen::Open();
    gameObject()->SetActive(true);
    if (auto* button = createResourceButton.Get()) {
        ScreenManager* manager = ClassroomPopups::Screens();
        // Looked up again on each Open, so a create-resource screen registered after this one was
        // built is still noticed.
        button->SetActive(manager != nullptr && manager->GetScreenByName(ClassroomScreenName::CreateResource) != nullptr);
    }
    presenter_.OnOpen(isForceReload);
    ClassroomPopups::ScreenVisit("teachers_dashboard");
}

void TeacherDashboard::Close() {
    // The spinner is dropped while the screen is still open, ahead of the base class's own closing
    // work.
    presenter_.DropSpinner();
    ZeltorScreen::Close();
}

void TeacherDashboard::ResetScreen() {
    CheckInternetUtility::CheckInternetTeacher([this] {
        ZeltorScreen::ResetScreen();
        DestroyRows();
    });
}

void TeacherDashboard::Update() {
    auto* scroll = scrollView.Get();
    auto* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    if (content == nullptr) return;
    const float y = content->anchoredPosition().y;
    const float h = content->rect().height;
    const bool pulled = y > h - kPullThreshold && scroll->verticalNormalizedPosition() > 1.0f;
    if (pulled) {
        if (auto* hint = reloadText.Get()) hint->SetActive(true);
        // The reload needs the release to happen in a frame where the list is still pulled;
        // letting go after it has slid back does nothing. Holding it there just keeps the hint
        // visible.
        if (engine::input::Input::GetMouseButtonUp(0)) presenter_.RefreshList();
        return;
    }
    // Update runs each frame, so the hint is switched off just when it is on.
    if (auto* hint = reloadText.Get(); hint != nullptr && hint->activeSelf()) hint->SetActive(false);
}

void TeacherDashboard::ShowCreateNewClassesScreen() {
    CheckInternetUtility::CheckInternetTeacher([] { ClassroomPopups::ChangeTo(ClassroomScreenName::CreateClassroom); });
}

void TeacherDashboard::OnCreateClassroom() { ShowCreateNewClassesScreen(); }

void TeacherDashboard::ShowResourceListScreen() {
    ScreenManager* manager = ClassroomPopups::Screens();
    ZeltorScreen* list = manager != nullptr ? manager->GetScreenByName(ScreenName::ResourceListScreen) : nullptr;
    // The hook prepares the list screen before it is shown. Without a hook or a screen found by
    // that name, the change is still requested.
    if (list != nullptr && ClassroomRoutes::prepareAssignmentList) ClassroomRoutes::prepareAssignmentList(*list, true);
    ClassroomPopups::ChangeTo(ScreenName::ResourceListScreen);
}

void TeacherDashboard::DestroyRows() {
    auto* parent = classroomListParent.Get();
    if (parent == nullptr) return;
    // Goes from the last child to the first, so the indexes still to come stay right even if a
    // destroyed row leaves its parent at once.
    for (int i = parent->childCount() - 1; i >= 0; --i) engine::Object::Destroy(parent->GetChild(i)->gameObject());
}

void TeacherDashboard::RefreshList(const std::vector<std::shared_ptr<ClassInfo>>& list) {
    // Old rows go first, even when no new ones can be made, so an empty list leaves an empty
    // screen.
    DestroyRows();
    auto* parent = classroomListParent.Get();
    if (parent != nullptr && classroomItemPrefab) {
        engine::Ref<TeacherDashboard> self(this);
        int index = 0;
        for (const auto& record : list) {
            ClassroomItem* row = classroomItemPrefab(parent);
            if (row == nullptr) continue;
            // The number grows just for rows that were made: if the second of three records yields
            // no row, the names end in 0 and 1.
            row->gameObject()->name += std::to_string(index++);
            row->SetUp(record, false);
            row->gameObject()->SetActive(true);
            // The row holds a Ref to the screen and checks it on each tap, so a tap after the
            // screen is gone is ignored.
            row->onSelect = [self](std::shared_ptr<ClassInfo> chosen) {
                if (auto* screen = self.Get()) screen->OnSelectClassroom(std::move(chosen));
            };
        }
    }
}

void TeacherDashboard::RefreshCounts(const std::shared_ptr<ClassInfo>& record, bool failed) {
    auto* parent = classroomListParent.Get();
    if (parent == nullptr) return;
    for (int i = 0; i < parent->childCount(); ++i) {
        auto* row = parent->GetChild(i)->gameObject()->GetComponent<ClassroomItem>();
        // Compares the shared pointers, not the class ids, so the presenter must pass the very
        // record the row was set up with; an equal copy matches no row. Children without a
        // ClassroomItem are skipped.
        if (row != nullptr && row->record() == record) row->ShowCounts(failed);
    }
}

void TeacherDashboard::OnSelectClassroom(std::shared_ptr<ClassInfo> record) {
    engine::Ref<TeacherDashboard> self(this);
    CheckInternetUtility::CheckInternetTeacher([self, record] {
        if (auto* screen = self.Get()) screen->ShowClassDetail(record);
    });
}

void TeacherDashboard::ShowClassDetail(std::shared_ptr<ClassInfo> record) {
    ScreenManager* manager = ClassroomPopups::Screens();
    auto* details = manager != nullptr ? manager->GetScreen<ClassroomDetails>() : nullptr;
    if (details == nullptr) return;
    // Reopening the same class keeps the record the details screen already holds: with id 7 there
    // and id 7 chosen, classData stays, while id 8 replaces it. needRefresh is set in both cases.
    if (!details->classData || !record || details->classData->classID != record->classID) details->classData = record;
    details->needRefresh = true;
    manager->ChangeTo(details);
}

void TeacherDashboard::ShowError(const std::string& message) { ClassroomPopups::Message(ClassroomPopups::Text("error_title_loud"), message); }

void TeacherDashboard::ShowSpinner() { ClassroomPopups::ShowSpinner(ClassroomPopups::Text("loading_classes")); }

void TeacherDashboard::HideSpinner() { ClassroomPopups::HideSpinner(); }

void TeacherDashboard::OnCreateNewResource() {
    // Cleared before the editor is prepared and shown, so a new resource does not start from the
    // data of an earlier edit.
    if (services_.persistance) services_.persistance->ClearEditData();
    ScreenManager* manager = ClassroomPopups::Screens();
    ZeltorScreen* editor = manager != nullptr ? manager->GetScreenByName(ClassroomScreenName::CreateResource) : nullptr;
    if (editor == nullptr) return;
    if (ClassroomRoutes::prepareNewResource) ClassroomRoutes::prepareNewResource(*editor);
    manager->ChangeTo(editor);
}

void TeacherDashboard::NavigateBack() { ClassroomPopups::ChangeTo(ClassroomScreenName::Start); }

void TeacherDashboard::OnLogoutButtonClicked() {
    // Signs out first, then removes the rows, so the former teacher's classes are not left on this
    // screen when it is opened again.
    presenter_.LogOut(services_.registry);
    DestroyRows();
    ClassroomPopups::ChangeTo(ClassroomScreenName::Start);
}

}  // namespace ZeltorKorvoGames::UI::Screens
