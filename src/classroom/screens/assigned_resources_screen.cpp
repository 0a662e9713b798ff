/*
 * Shows the assignments of one class and leads on to the details of a chosen one. Open copies the
 * screen's settings into the presenter, which calls back into Restore, LoadResourcesList or
 * ShowMessage. Opening an assignment stores the current list, class and mode in the screen
 * history, and the presenter uses that record on the way back. Callbacks that may run later hold a
 * Ref to the screen and check it first.
 */
#include "src/classroom/screens/assigned_resources_screen.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "src/classroom/screens/assigned_resource_item.h"
#include "src/classroom/screens/assigned_resource_screen_data.h"
#include "src/classroom/screens/assignment_details.h"
#include "src/classroom/screens/check_internet_utility.h"
#include "src/classroom/screens/classroom_popups.h"
#include "src/classroom/screens/classroom_screen_cache.h"
#include "src/classroom/screens/classroom_screen_name.h"
#include "src/data/i_resources_service.h"
#include "src/ui/screen_history_manager.h"
#include "src/ui/screen_manager.h"

namespace ZeltorKorvoGames::UI::Screens {

// Expires the weak pointer held by requests under way, so a late reply does not reach into the
// destroyed presenter.
AssignedResourcesScreen::~AssignedResourcesScreen() { presenter_.alive.reset(); }

void AssignedResourcesScreen::Initialize() {
    ZeltorScreen::Initialize();
    presenter_.view = this;
    presenter_.resourcesService = services_.resourcesService;
    presenter_.screenHistoryManager = services_.screenHistoryManager;
}

std::string AssignedResourcesScreen::ScreenTypeName(bool spark) const {
    return ClassroomPopups::Text(spark ? "assigned_sparks" : "assigned_resources");
}

// All presenter fields are set before LoadResources, because a record or cached list is shown
// during that call. Without classData the screen keeps the class id it had.
void AssignedResourcesScreen::Open() {
    ZeltorScreen::Open();
    ClassroomPopups::ScreenVisit("assign_resources");
    presenter_.needreload = needReload;
    presenter_.resourceService = resourceProviderService;
    if (classData) currentClassroomID = classData->classID;
    presenter_.classID = currentClassroomID;
    presenter_.classData = classData;
    presenter_.LoadResources();
    presenter_.RefreshStatusCache();
    if (!ClassroomPopups::IsOnline()) {
        engine::Ref<AssignedResourcesScreen> self(this);
        // The load has just put up a spinner; it is dropped so that it does not stay up along with
        // the offline question.
        presenter_.DropSpinner();
        ClassroomPopups::AskOfflineAtOpening([self] {
            if (auto* screen = self.Get()) screen->Back();
        }, false);
    }
    // Comes after loading on purpose: Restore may have replaced classData and isSparkResource, and
    // the heading must match the restored list.
    if (classData) SetClassroomType(classData->className, ScreenTypeName(isSparkResource), false);
}

// Runs inside Open, called by the presenter when the history holds a record. The mode is taken
// over before the heading is built, as the heading's wording depends on it.
void AssignedResourcesScreen::Restore(const AssignedResourceScreenData& record) {
    classData = record.classData;
    isSparkResource = record.isSparkResource;
    if (classData) currentClassroomID = classData->classID;
    SetClassroomType(classData ? classData->className : std::string(), ScreenTypeName(isSparkResource),
                     isSparkResource);
    if (record.assignedData) LoadResourcesList(*record.assignedData);
}

void AssignedResourcesScreen::DestroyRows() {
    auto* parent = resourcesListParent.Get();
    if (parent == nullptr) return;
    // Counting down keeps the remaining indices valid even if a destroyed child leaves its parent
    // at once.
    for (int i = parent->childCount() - 1; i >= 0; --i) engine::Object::Destroy(parent->GetChild(i)->gameObject());
}

// Replaces all rows, so calling it again does not pile up duplicates. An empty list just clears
// the screen.
void AssignedResourcesScreen::LoadResourcesList(const std::vector<Core::Models::AssignedItemData>& list) {
    DestroyRows();
    auto* parent = resourcesListParent.Get();
    if (parent != nullptr && assignedResourceItemPrefab) {
        engine::Ref<AssignedResourcesScreen> self(this);
        int index = 0;
        for (const auto& assignment : list) {
            AssignedResourceItem* row = assignedResourceItemPrefab(parent);
            if (row == nullptr) continue;
            // The running number makes row names distinct. It grows only for rows really made, so
            // a skipped one leaves no gap.
            row->gameObject()->name += std::to_string(index++);
            row->SetUp(assignment, [self](const Core::Models::AssignedItemData& chosen) {
                if (auto* screen = self.Get()) screen->OnLoadAssignmentDetails(chosen);
            });
            // Switched on only after SetUp, so that a row appears already filled.
            row->gameObject()->SetActive(true);
        }
    }
}

void AssignedResourcesScreen::OnLoadAssignmentDetails(const Core::Models::AssignedItemData& assignment) {
    ScreenManager* manager = ClassroomPopups::Screens();
    auto* details = manager != nullptr ? manager->GetScreen<AssignmentDetails>() : nullptr;
    // Leaves before anything is recorded, so a missing details screen does not leave a history
    // record behind.
    if (details == nullptr) return;
    details->classInfo = classData;
    details->assignment = assignment;
    details->isSpark = isSparkResource;
    if (services_.screenHistoryManager) {
        auto record = std::make_shared<AssignedResourceScreenData>();
        // The record takes the list from the shared cache, which the presenter filled for this
        // screen, so coming back needs no new request.
        record->assignedData = ClassroomScreenCache::Get().cacheAssignmentData;
        record->classData = classData;
        record->isSparkResource = isSparkResource;
        services_.screenHistoryManager->SetScreenData(ScreenName::Assignedresources, record);
    }
    // Last, because the details screen must have its class, assignment and mode before it is
    // opened.
    manager->ChangeTo(details);
}

// Leaving waits for the internet check to run the action. The screen may be gone by then, hence
// the Ref. The rows are cleared before the change so that old ones do not linger for the next
// class.
void AssignedResourcesScreen::Back() {
    engine::Ref<AssignedResourcesScreen> self(this);
    CheckInternetUtility::CheckInternetTeacher([self] {
        auto* screen = self.Get();
        if (screen == nullptr) return;
        screen->Close();
        screen->DestroyRows();
        ClassroomPopups::ChangeTo(ClassroomScreenName::ClassroomDetails);
    });
}

// The mode picks which of the two actions runs; if that action is not set, nothing happens.
void AssignedResourcesScreen::OnCreateNewAssignment() {
    if (isSparkResource) {
        if (sparkAssignment) sparkAssignment();
    } else if (resourceAssignment) {
        resourceAssignment();
    }
}

// The heading joins both parts: "5B" and "Sparks" give "5B / Sparks". The due date header is
// hidden in both modes.
void AssignedResourcesScreen::SetClassroomType(const std::string& name, const std::string& screenTypeName, bool) {
    if (auto* header = dueDateHeaderText.Get()) header->gameObject()->SetActive(false);
    if (auto* t = classroomName.Get()) t->SetText(name + " / " + screenTypeName);
}

void AssignedResourcesScreen::ShowMessage(const std::string& message) { ClassroomPopups::Message(ClassroomPopups::Text("message_title"), message); }

void AssignedResourcesScreen::ShowSpinner() { ClassroomPopups::ShowSpinner(ClassroomPopups::Text("classroom_loading")); }

void AssignedResourcesScreen::HideSpinner() { ClassroomPopups::HideSpinner(); }

// A load may still be under way when the screen closes, so its spinner is released here instead of
// staying up until the reply.
void AssignedResourcesScreen::Close() {
    presenter_.DropSpinner();
    ZeltorScreen::Close();
}

void AssignedResourcesScreen::ResetScreen() {
    ZeltorScreen::ResetScreen();
    if (auto* t = classroomName.Get()) t->SetText("");
    if (auto* t = dueDateHeaderText.Get()) t->SetText("");
    DestroyRows();
}

}  // namespace ZeltorKorvoGames::UI::Screens
