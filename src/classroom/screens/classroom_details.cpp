/*
 * Shows one class, or a parent's own children, with a row per student and the counts of assigned
 * resources and sparks, and starts the actions on that class. Open picks the source: parents load
 * their children, while teachers get a saved history record, the class already set, the cache or
 * the stored class, in that order. Count replies are written into classData, drawn by Refresh and
 * cached. Service replies may arrive late, so they check alive_, and the online checks hold a Ref.
 * SaveScreenData leaves the record that a teacher's next Open uses up.
 */
#include "src/classroom/screens/classroom_details.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/classroom/screens/assign_resource_popup.h"
#include "src/classroom/screens/assigned_resources_screen.h"
#include "src/classroom/screens/check_internet_utility.h"
#include "src/classroom/screens/classroom_popups.h"
#include "src/classroom/screens/classroom_routes.h"
#include "src/classroom/screens/classroom_screen_cache.h"
#include "src/classroom/screens/classroom_screen_name.h"
#include "src/classroom/screens/create_student.h"
#include "src/classroom/screens/kid_work_panel.h"
#include "src/classroom/screens/manage_classes_screen_presenter.h"
#include "src/classroom/screens/student_item.h"
#include "src/core/i_localization.h"
#include "src/data/i_get_assignment_service.h"
#include "src/data/i_manage_classes_service.h"
#include "src/data/error_info.h"
#include "src/data/i_persistance.h"
#include "src/data/screen_user.h"
#include "src/ui/screen_history_manager.h"
#include "src/ui/screen_manager.h"

namespace ZeltorKorvoGames::UI::Screens {

namespace {

std::string OrZero(const std::string& count) { return count.empty() ? "0" : count; }

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// Expires the weak pointers held by pending service replies before any member is destroyed, so a
// late reply leaves the screen alone.
ClassroomDetails::~ClassroomDetails() { alive_.reset(); }

void ClassroomDetails::Initialize() {
    ZeltorScreen::Initialize();
    // Makes the first opening with a class set ask the service for counts instead of drawing from
    // the cache.
    needRefresh = true;
    persistance_ = services_.persistance;
    presenter_.view = this;
    presenter_.classroomService = services_.classroomService;
    presenter_.screenHistoryManager = services_.screenHistoryManager;
    if (services_.localization) {
        // A parent's "My Kids" is named in the new language.
        engine::Ref<ClassroomDetails> self(this);
        services_.localization->OnAddChangeListener(this, [self] {
            // ShownClassName reads classData without a check, so the class is tested here along
            // with the screen.
            if (ClassroomDetails* screen = self.Get(); screen != nullptr && screen->classData) {
                SetText(screen->classroomName, screen->ShownClassName());
            }
        });
    }
}

// Needs a non-null classData. A parent's class 0 shows the localized text, whatever className
// holds; another class shows its own name, or the default text when that is empty.
std::string ClassroomDetails::ShownClassName() const {
    if (IsParent() && classData->classID == 0) return ClassroomPopups::Text("my_kids");
    return classData->className.empty() ? ClassroomPopups::Text("class_default_name") : classData->className;
}

// Answers for the user read at the last Open, since userType is written there and not looked up
// again.
bool ClassroomDetails::IsParent() const { return presenter_.userType == ::Core::UserType::Parent; }

void ClassroomDetails::Open() {
    ZeltorScreen::Open();
    if (auto* panel = kidWork.Get()) panel->Close();
    ClassroomPopups::ScreenVisit("classroom_details");
    presenter_.userType = persistance_ ? persistance_->GetUser().userType : std::string();
    if (IsParent()) {
        // A fresh object on each opening also marks that opening: the reply below compares
        // pointers to tell whether it is still wanted.
        classData = std::make_shared<ClassInfo>();
        classData->className = "My Kids";
        RefreshStudentslList({});
        Refresh();
        if (presenter_.classroomService) {
            std::weak_ptr<bool> live = alive_;
            std::shared_ptr<ClassInfo> shown = classData;
            presenter_.classroomService->LoadKids([this, live, shown](const std::vector<ZeltorKorvo::Models::KidData>& kids) {
                // The liveness test has to come first, as classData belongs to the screen. The
                // second test drops replies of earlier openings: if the screen opens twice before
                // the first reply, that reply holds the old object and only the second one fills
                // the list.
                if (live.expired() || classData != shown) return;
                classData->students = kids;
                Refresh();
                // The sign-in's loading popup waits for the children.
                ClassroomPopups::HideSpinner();
            });
        }
        Show(backButton, false);
        Show(sparkMenu, false);
        Show(logoutButton, true);
        ShowAssignedResourcesButton(false);
        SetClassActions(true);
    } else {
        auto history = presenter_.screenHistoryManager
                           ? presenter_.screenHistoryManager->GetScreenData<ClassroomDetailsData>(ScreenName::TeacherClassDetail)
                           : nullptr;
        if (history) {
            // The local pointer keeps the record alive after it is taken out of the history below.
            classCacheData = history;
            classData = history->classData;
            RefreshStudentslList(history->kids);
            Refresh();
            // Has to follow Refresh, which writes the counts from classData; the saved label texts
            // then replace them.
            SetText(assignedResourcesCount, history->assignedResourcesCount);
            SetText(sparksCount, history->sparksCount);
            // Asks again without a spinner. The count labels are hidden behind the loading signs
            // until the reply shows them.
            RequestCounts(false);
            // Used once, so the next opening chooses its source anew instead of returning to this
            // record.
            presenter_.screenHistoryManager->SetScreenData(ScreenName::TeacherClassDetail, nullptr);
            Show(backButton, true);
            Show(sparkMenu, true);
            Show(logoutButton, false);
            ShowAssignedResourcesButton(true);
            SetClassActions(classData != nullptr);
            return;
        }
        classCacheData = nullptr;
        // Asks the service only for a real class that still needs it. OnCountsComplete clears
        // needRefresh, so the next opening takes the other branch, where the cache replaces
        // classData. Code that sets a different class therefore has to set needRefresh too.
        if (classData && needRefresh && classData->classID != 0) {
            RefreshStudentslList(classData->students);
            Refresh();
            RequestCounts(true);
        } else {
            needRefresh = false;
            auto& cache = ClassroomScreenCache::Get();
            if (cache.classDataCache) {
                classData = cache.classDataCache;
            } else if (persistance_ && persistance_->GetClassInfo()) {
                // Makes a copy, so counts written into classData later don't change the stored
                // class.
                classData = std::make_shared<ClassInfo>(*persistance_->GetClassInfo());
            } else {
                classData = nullptr;
            }
            if (classData) RefreshStudentslList(classData->students);
            else RefreshStudentslList({});
            Refresh();
        }
        Show(backButton, true);
        Show(sparkMenu, true);
        Show(logoutButton, false);
        ShowAssignedResourcesButton(true);
        // Has to come after ShowAssignedResourcesButton, which turns the button on again. With no
        // class the button is then visible but can't be pressed.
        SetClassActions(classData != nullptr);
        if (!classData) ClassroomPopups::Message(ClassroomPopups::Text("message_title"), ClassroomPopups::Text("no_class_chosen"));
    }
    if (persistance_ && classData) {
        // Stores className as it is, so for a parent this is the fixed "My Kids" and not the
        // localized name on screen.
        persistance_->SetSelectedClass(classData->classID);
        persistance_->SetSelectedClassName(classData->className);
    }
}

// A parent's My Kids has no assigned resources to view: the button is not there for them,
// rather than there and dead.
void ClassroomDetails::ShowAssignedResourcesButton(bool shown) {
    auto* button = viewAssignedResourcesButton.Get();
    if (button == nullptr) return;
    button->SetInteractable(shown);
    button->gameObject()->SetActive(shown);
}

void ClassroomDetails::SetClassActions(bool enabled) {
    for (const auto& action : classActions) {
        if (auto* button = action.Get()) button->SetInteractable(enabled);
    }
    // Only ever switches this button off; switching it on is left to ShowAssignedResourcesButton,
    // so a parent's hidden button isn't enabled here.
    if (!enabled) {
        if (auto* button = viewAssignedResourcesButton.Get()) button->SetInteractable(false);
    }
}

void ClassroomDetails::Close() {
    // Ends the spinner without waiting for the reply. The request goes on, and its reply still
    // updates the class if the ID matches.
    ClassroomPopups::Release(spinner_);
    if (auto* panel = kidWork.Get()) panel->Close();
    ZeltorScreen::Close();
}

// Empties what is drawn but keeps classData and needRefresh, from which the next Open decides what
// to load.
void ClassroomDetails::ResetScreen() {
    ZeltorScreen::ResetScreen();
    RefreshStudentslList({});
    SetText(classroomName, "");
    SetText(sparksCount, "");
    SetText(assignedResourcesCount, "");
}

// Draws everything from classData. Rows are replaced, not added, so it can be called repeatedly.
// An empty count, as before the first reply, is shown as "0".
void ClassroomDetails::Refresh() {
    if (!classData) {
        SetText(classroomName, ClassroomPopups::Text("no_class_chosen"));
        SetText(sparksCount, "0");
        SetText(assignedResourcesCount, "0");
        return;
    }
    RefreshStudentslList(classData->students);
    SetText(classroomName, ShownClassName());
    SetText(sparksCount, OrZero(classData->sparks));
    SetText(assignedResourcesCount, OrZero(classData->assignments));
}

// The loading signs and the count labels are opposites: one pair is visible while the other is
// hidden.
void ClassroomDetails::ShowCounts(bool shown) {
    Show(assignmentLoading, !shown);
    Show(sparkLoading, !shown);
    if (auto* t = sparksCount.Get()) t->gameObject()->SetActive(shown);
    if (auto* t = assignedResourcesCount.Get()) t->gameObject()->SetActive(shown);
}

void ClassroomDetails::RequestCounts(bool withSpinner) {
    if (!classData || !presenter_.classroomService) return;
    ShowCounts(false);
    std::weak_ptr<bool> live = alive_;
    // Each request keeps its own spinner token, because spinner_ may belong to a newer request by
    // the time the reply comes. Without a spinner the token stays null.
    std::shared_ptr<bool> token;
    if (withSpinner) {
        ClassroomPopups::Release(spinner_);
        spinner_ = token = ClassroomPopups::ShowOwnedSpinner(ClassroomPopups::Text("classroom_loading"));
    }
    // Each reply closes the spinner its own request showed, also a reply that is dropped.
    presenter_.classroomService->GetClassroomAssignmentData(
        classData->classID,
        [this, live, token](const ClassroomAssignmentData& data) {
            // The token belongs to the callback, so it can be released even when the screen is
            // gone; only the call after it needs the screen.
            ClassroomPopups::Release(token);
            if (!live.expired()) OnCountsComplete(data);
        },
        [this, live, token](const ErrorInfo&) {
            ClassroomPopups::Release(token);
            if (!live.expired()) OnCountsFail();
        });
}

void ClassroomDetails::OnCountsComplete(const ClassroomAssignmentData& data) {
    // The class may have changed while the request ran: if class 3 was asked for and class 5 is
    // now shown, the reply for 3 is dropped and can't overwrite the counts of 5.
    if (!classData || data.classID != classData->classID) {
        engine::Log::Warning("CLASS-ID DONT MATCH!!, Dismissing call data...");
        return;
    }
    // The counts are kept as text on the class, and have to be written before Refresh, which reads
    // them from there.
    classData->sparks = std::to_string(data.sparks);
    classData->assignments = std::to_string(data.assignments);
    Refresh();
    needRefresh = false;
    // The cache shares this object rather than copying it, so later changes to classData show up
    // in the cache as well.
    ClassroomScreenCache::Get().classDataCache = classData;
    ShowCounts(true);
}

void ClassroomDetails::OnCountsFail() {
    // needRefresh isn't touched, so if it was set the next opening asks for the counts again.
    ClassroomPopups::Message(ClassroomPopups::Text("error"), ClassroomPopups::Text("error_try_later"));
}

// Removes the old rows from the last to the first, then makes one per child. An empty list, or a
// missing row factory, just leaves the list empty. Only a parent's rows get the callback that
// opens the child's work.
void ClassroomDetails::RefreshStudentslList(const std::vector<ZeltorKorvo::Models::KidData>& list) {
    if (auto* parent = studentsListParent.Get()) {
        for (int i = parent->childCount() - 1; i >= 0; --i) engine::Object::Destroy(parent->GetChild(i)->gameObject());
        if (studentItemPrefab) {
            int index = 0;
            for (const auto& kid : list) {
                StudentItem* row = studentItemPrefab(parent);
                if (row == nullptr) continue;
                row->gameObject()->name += std::to_string(index++);
                row->SetUp(AssignedKidData::FromKid(kid), nullptr);
                if (IsParent()) {
                    engine::Ref<ClassroomDetails> self(this);
                    row->onOpenStudent = [self](int id, const std::string& name) {
                        if (auto* screen = self.Get()) screen->OpenKidWork(id, name);
                    };
                }
                row->gameObject()->SetActive(true);
            }
        }
    }
}

void ClassroomDetails::ShowManageClassroomScreen() { ClassroomPopups::ChangeTo(ClassroomScreenName::TeacherDashboard); }

void ClassroomDetails::OnLogoutButtonClicked() {
    ManageClassesScreenPresenter::LogOut(services_.registry);
    // Also cuts off pending replies: a children reply no longer finds its own object here, and a
    // count reply finds no class.
    classData = nullptr;
    RefreshStudentslList({});
    ClassroomPopups::ChangeTo(ClassroomScreenName::Start);
}

void ClassroomDetails::OpenKidWork(int studentID, const std::string& name) {
    if (!IsParent() || kidWork.Get() == nullptr) return;
    // The check's callback needs only the panel, so it holds a Ref to that and not to the screen.
    engine::Ref<KidWorkPanel> panel = kidWork;
    CheckInternetUtility::CheckInternetTeacher([panel, studentID, name] {
        if (auto* shown = panel.Get()) shown->Open(studentID, name);
    });
}

void ClassroomDetails::ShowAddStudentScreen(int) {
    // A parent's My Kids is class 0: the child is the parent's own.
    if (!classData || (classData->classID <= 0 && !IsParent())) {
        ClassroomPopups::Message(ClassroomPopups::Text("message_title"), ClassroomPopups::Text("create_student_no_class"));
        return;
    }
    // Fixes the class at the moment of the click, so a change of classData before the callback
    // runs doesn't send the new student elsewhere.
    std::shared_ptr<ClassInfo> shown = classData;
    CheckInternetUtility::CheckInternetTeacher([shown] {
        ScreenManager* manager = ClassroomPopups::Screens();
        auto* create = manager != nullptr ? manager->GetScreen<CreateStudent>() : nullptr;
        if (create == nullptr) return;
        // Set before the change of screen, so the class ID is in place when the create screen
        // opens.
        create->classID = shown->classID;
        manager->ChangeTo(create);
    });
}

void ClassroomDetails::OnAssignResourceButton() {
    if (!classData) return;
    engine::Ref<ClassroomDetails> self(this);
    CheckInternetUtility::CheckInternetTeacher([self] {
        auto* screen = self.Get();
        if (screen == nullptr) return;
        // A teacher goes to the assignment list; every other user type gets the parent's list.
        if (screen->presenter_.userType == ::Core::UserType::Teacher) screen->ShowResourceListPopup({});
        else screen->ShowParentResourceList();
        if (screen->persistance_ && screen->classData) screen->persistance_->SaveClassData(*screen->classData);
    });
}

void ClassroomDetails::ShowResourceListPopup(std::function<void()>) {
    ScreenManager* manager = ClassroomPopups::Screens();
    ZeltorScreen* list = manager != nullptr ? manager->GetScreenByName(ScreenName::ResourceListScreen) : nullptr;
    if (persistance_) {
        // Sets the saved game to Kartlane whatever it was before, unlike the parent's list, which
        // keeps a saved game.
        persistance_->SaveGame(GameID::Kartlane);
        persistance_->SaveGrade(-1);
    }
    // The list has to be prepared before the change of screen, so that it opens in assignment
    // mode. The hook is optional and is skipped when unset.
    if (list != nullptr && ClassroomRoutes::prepareAssignmentList) ClassroomRoutes::prepareAssignmentList(*list, false);
    ClassroomPopups::ChangeTo(ScreenName::ResourceListScreen);
    // Leaves a record so that a teacher's next Open returns to this class and its counts.
    SaveScreenData();
}

void ClassroomDetails::ShowParentResourceList() {
    // Keeps the game saved earlier and falls back to Kartlane when there is none or no storage. No
    // history record is left, as the parent branch of Open doesn't read one.
    GameID game = persistance_ ? persistance_->GetSavedGame() : GameID::noGame;
    if (game == GameID::noGame) game = GameID::Kartlane;
    if (persistance_) {
        persistance_->SaveGame(game);
        persistance_->SaveGrade(-1);
    }
    ScreenManager* manager = ClassroomPopups::Screens();
    ZeltorScreen* list = manager != nullptr ? manager->GetScreenByName(ScreenName::ResourceListScreen) : nullptr;
    if (list != nullptr && ClassroomRoutes::prepareParentList) ClassroomRoutes::prepareParentList(*list, game);
    ClassroomPopups::ChangeTo(ScreenName::ResourceListScreen);
}

void ClassroomDetails::OnAssignSpark() {
    if (!classData) return;
    engine::Ref<ClassroomDetails> self(this);
    CheckInternetUtility::CheckInternetTeacher([self] {
        auto* screen = self.Get();
        if (screen == nullptr || !screen->classData) return;
        if (screen->persistance_) screen->persistance_->SaveClassData(*screen->classData);
        if (auto* popup = screen->assignPopup.Get()) {
            // The mode is set before opening, so the popup already knows it is assigning a spark.
            popup->isAssignSparkPopup = true;
            popup->OpenAssignPopup();
        }
    });
}

void ClassroomDetails::OpenAssigned(bool spark) {
    if (!classData) return;
    engine::Ref<ClassroomDetails> self(this);
    CheckInternetUtility::CheckInternetTeacher([self, spark] {
        auto* screen = self.Get();
        ScreenManager* manager = ClassroomPopups::Screens();
        auto* assigned = manager != nullptr ? manager->GetScreen<AssignedResourcesScreen>() : nullptr;
        if (screen == nullptr || assigned == nullptr) return;
        // Both screens now share one class object, so changes made to it through either are seen
        // by the other.
        assigned->classData = screen->classData;
        if (spark) {
            // Reads the mode from the last visit, so it has to run before SetSparkScreen. If the
            // screen last held resources, a reload is forced; if it held sparks, it reloads only
            // while needRefresh is set.
            assigned->needReload = assigned->isSparkResource ? screen->needRefresh : true;
            assigned->SetSparkScreen();
            assigned->resourceProviderService = screen->services_.sparkDownloader;
        } else {
            assigned->needReload = true;
            assigned->SetResourceScreen();
            assigned->resourceProviderService = screen->services_.resourceDownloader;
        }
        screen->SaveScreenData();
        manager->ChangeTo(assigned);
    });
}

void ClassroomDetails::ShowAssignedResources() { OpenAssigned(false); }

void ClassroomDetails::ShowAssignedSpark() { OpenAssigned(true); }

// Records the label texts as they stand and a copy of the students, but shares the class object
// itself. Without a class or a history nothing is written, and an earlier record stays as it is.
void ClassroomDetails::SaveScreenData() {
    if (!presenter_.screenHistoryManager || !classData) return;
    auto record = std::make_shared<ClassroomDetailsData>();
    if (auto* t = assignedResourcesCount.Get()) record->assignedResourcesCount = t->text();
    if (auto* t = classroomName.Get()) record->classroomName = t->text();
    if (auto* t = sparksCount.Get()) record->sparksCount = t->text();
    record->classData = classData;
    record->kids = classData->students;
    presenter_.screenHistoryManager->SetScreenData(ScreenName::TeacherClassDetail, record);
}

}  // namespace ZeltorKorvoGames::UI::Screens
