/*
 * Gathers a due date, recipients and a message, checks them and sends them as a resource
 * assignment or a spark. Initialize resets the inputs and chooses the tabs and the source of
 * recipients by the user's group; replies from the web service later rebuild the rows. The choice
 * of students is held by the rows under `content`, so Assign reads it back from them through
 * GetKidsIDs. Callbacks hold a Ref to the popup and resolve it before use, because the popup may
 * be gone when they run.
 */
#include "src/classroom/assign_popup.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/net/web_request.h"
#include "src/classroom/kid_item.h"
#include "src/core/app_settings.h"
#include "src/core/localization_manger.h"
#include "src/core/ui_database.h"
#include "src/data/user.h"
#include "src/games/shell/game_selection_window.h"
#include "src/ui/date_picker_popup.h"
#include "src/ui/popup_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/web_api.h"
#include "src/web/web_service.h"

using engine::text::DateTime;
using ZeltorKorvo::ZeltorLibUI;

namespace {

void Shown(engine::GameObject* object, bool on) {
    if (object != nullptr) object->SetActive(on);
}

// An unset Ref is skipped, so a scene may leave a control out.
template <class T>
void Shown(const engine::Ref<T>& control, bool on) {
    if (control) control->gameObject()->SetActive(on);
}

// Panels are switched by sibling order: the chosen one moves to the end and the others stay
// active.
void Front(engine::GameObject* panel) {
    if (panel != nullptr) panel->transform()->SetAsLastSibling();
}

}  // namespace

// Without a user each group test fails, so Initialize takes its last branch, and GetKidsIDs has no
// own id to add.
bool AssignPopup::UserIs(std::string_view group) const { return user != nullptr && user->Is(group); }

void AssignPopup::Initialize() {
    Popup::Initialize();
    popupManager = ZeltorLibUI::Popups;
    Shown(createNewButton, UserIs(ZeltorKorvo::UserGroupType::Teacher));
    assignTabs = {dateTabString, recipientsTabString, messageTabString};
    ResetInputs();
    // Has to follow ResetInputs, which sets the assignmentDate that is handed to the picker here.
    DatePicker();
    classes.clear();
    classesLoaded = false;
    // Clears rows left from an earlier opening, since the new list arrives only with a later
    // reply.
    SetStudentList({});
    if (UserIs(ZeltorKorvo::UserGroupType::Teacher)) {
        Shown(assignSelf, true);
        if (assignSelf) assignSelf->SetIsOnWithoutNotify(false);
        Shown(classPickerObject.Get(), true);
        Shown(userAssignment.Get(), true);
        Shown(recipientsObject.Get(), true);
        Shown(recipientsTab, true);
        classesCurrentIndex = 0;
        if (classNameText) classNameText->SetText(LocalizationManger::Localize("loading"));
        LoadClasses();
        if (recipientsTabText) recipientsTabText->SetText(LocalizationManger::Localize("student"));
    } else if (UserIs(ZeltorKorvo::UserGroupType::Parent)) {
        Shown(assignSelf, true);
        if (assignSelf) assignSelf->SetIsOnWithoutNotify(false);
        Shown(classPickerObject.Get(), false);
        Shown(userAssignment.Get(), true);
        Shown(recipientsObject.Get(), true);
        Shown(recipientsTab, true);
        LoadKids();
        if (recipientsTabText) recipientsTabText->SetText(LocalizationManger::Localize("kids"));
    } else {
        // The toggle is switched on before it is hidden because GetKidsIDs still reads it: this is
        // how the user's own id becomes the recipient.
        if (assignSelf) assignSelf->SetIsOnWithoutNotify(true);
        Shown(assignSelf, false);
        Shown(classPickerObject.Get(), false);
        Shown(userAssignment.Get(), false);
        Shown(recipientsObject.Get(), false);
        // With two tabs the message is at index 1 and is the last one, so a single step of NextTab
        // brings up the assign button.
        assignTabs = {dateTabString, messageTabString};
        Shown(recipientsTab, false);
    }
    ShowGameLogo();
    // Passing the current flag back applies a mode chosen before Initialize to the select-all
    // toggle and the title field.
    SetSparkMode(isAssignSparkPopup);
}

void AssignPopup::SetGameID(int id) {
    gameID = id;
    ShowGameLogo();
}

void AssignPopup::ShowGameLogo() { SetGameIcon(ZeltorKorvo::UI::GameSelectionWindow::LogoOf(uiDatabase, gameID)); }

void AssignPopup::SetSparkMode(bool spark) {
    isAssignSparkPopup = spark;
    AllSelectOnly_Checker();
    Shown(titleField, isAssignSparkPopup);
}

void AssignPopup::SetGameIcon(std::shared_ptr<engine::media::Sprite> sprite) {
    // A null sprite, such as a logo that was not found, leaves the present icon in place.
    if (GameIcon && sprite) GameIcon->SetSprite(std::move(sprite));
}

void AssignPopup::SetTitleText(const std::string& text) {
    if (title) title->SetText(LocalizationManger::Localize("assigning_for") + text);
}

void AssignPopup::ResetInputs() {
    if (titleField) titleField->SetText("");
    if (messageField) messageField->SetText("");
    // Carries the time of day as well; ValidationError compares whole days, so this default passes
    // as a due date.
    assignmentDate = DateTime::Now();
    ShowDate();
    if (datePickerPopup) datePickerPopup->Reset();
    Shown(assignButton, false);
    Shown(nextButton, true);
    assignTabIndex = 0;
    if (dateTab) dateTab->SetIsOnWithoutNotify(true);
    if (recipientsTab) recipientsTab->SetIsOnWithoutNotify(false);
    if (messageTab) messageTab->SetIsOnWithoutNotify(false);
    Front(dateObject.Get());
}

void AssignPopup::ShowDate() {
    if (datePickerText) datePickerText->SetText(assignmentDate.ToShortDateString());
}

void AssignPopup::DatePicker() {
    if (!datePickerPopup) return;
    datePickerPopup->SetDateTime(assignmentDate);
    engine::Ref<AssignPopup> self(this);
    // The picker keeps this callback, so it holds a Ref instead of a bare pointer to the popup.
    datePickerPopup->OnDateSelected = [self](const DateTime& date) {
        if (AssignPopup* popup = self.Get()) {
            popup->assignmentDate = date;
            popup->ShowDate();
        }
    };
}

void AssignPopup::NextTab() {
    if (assignTabs.empty()) return;
    // Stops at the end: with three tabs, index 2 stays 2.
    assignTabIndex = std::min(assignTabIndex + 1, static_cast<int>(assignTabs.size()) - 1);
    ChangeUITabTo(assignTabs[static_cast<std::size_t>(assignTabIndex)]);
}

void AssignPopup::ChangeUITabTo(const std::string& tabName) {
    std::string name = tabName;
    // The tab keys are lower case, so "Date" from a scene control finds "date".
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto found = std::find(assignTabs.begin(), assignTabs.end(), name);
    // A tab this user does not have (a student's recipients) is not shown.
    if (found == assignTabs.end()) return;
    if (name == dateTabString) Front(dateObject.Get());
    if (name == recipientsTabString) {
        Front(recipientsObject.Get());
        // Reapplies the mode on each visit to this tab; outside spark mode that deselects the rows
        // again.
        AllSelectOnly_Checker();
    }
    if (name == messageTabString) Front(messageObject.Get());
    assignTabIndex = static_cast<int>(found - assignTabs.begin());
    for (const auto& [tab, tabKey] : {std::pair{dateTab, dateTabString}, std::pair{recipientsTab, recipientsTabString},
                                      std::pair{messageTab, messageTabString}}) {
        // Set without notifying, so that listeners on the toggles do not run while a tab change is
        // under way.
        if (tab) tab->SetIsOnWithoutNotify(name == tabKey);
    }
    // The last tab swaps the next button for the assign button; with three tabs that is index 2.
    const bool last = assignTabIndex >= static_cast<int>(assignTabs.size()) - 1;
    Shown(nextButton, !last);
    Shown(assignButton, last);
}

// Spark mode selects every row and locks it, as the task goes to the class as a whole. Otherwise
// every row is unlocked and deselected, which drops choices made earlier, so call this when the
// rows or the mode change and not after the user has picked students.
void AssignPopup::AllSelectOnly_Checker() {
    if (selectAllToggle) {
        selectAllToggle->SetInteractable(!isAssignSparkPopup);
        selectAllToggle->SetIsOnWithoutNotify(isAssignSparkPopup);
    }
    for (KidItem* row : Rows()) {
        if (isAssignSparkPopup) {
            row->SetSelected();
        } else {
            row->SetDeselected();
        }
        if (row->toggle) row->toggle->SetInteractable(!isAssignSparkPopup);
    }
}

void AssignPopup::UserSelectionToggle(bool enabled) {
    for (KidItem* row : Rows()) {
        if (enabled) {
            row->SetSelected();
        } else {
            row->SetDeselected();
        }
    }
}

void AssignPopup::LoadClasses() {
    if (webService == nullptr) return;
    engine::Ref<AssignPopup> self(this);
    webService->GetClasses([self](const ZeltorKorvo::Models::ClassListData& reply) {
        AssignPopup* popup = self.Get();
        // A reply that arrives after the popup was destroyed or hidden is dropped, leaving the
        // classes as they were.
        if (popup == nullptr || !popup->gameObject()->activeSelf()) return;
        popup->classes = reply.classes;
        popup->classesLoaded = true;
        popup->UpdateClassPicker();
    });
}

void AssignPopup::RefreshList() {
    classesCurrentIndex = 0;
    LoadClasses();
}

void AssignPopup::LoadKids() {
    if (webService == nullptr) return;
    engine::Ref<AssignPopup> self(this);
    webService->GetKids(
        [self](const ZeltorKorvo::Models::ClassData& reply) {
            if (AssignPopup* popup = self.Get()) popup->SetStudentList(reply.students);
        },
        [](engine::net::WebRequest&) {
            // Uses the shared popup manager and captures nothing of this popup, so the message can
            // appear even if the popup is gone.
            if (ZeltorLibUI::Popups != nullptr) {
                ZeltorLibUI::Popups->ShowNotificationMessage(LocalizationManger::Localize("kids_fail_load"));
            }
        });
}

void AssignPopup::NextClass() {
    // May step past the end; UpdateClassPicker brings the index back into range.
    ++classesCurrentIndex;
    UpdateClassPicker();
}

void AssignPopup::PreviousClass() {
    --classesCurrentIndex;
    UpdateClassPicker();
}

void AssignPopup::UpdateClassPicker() {
    Shown(userAssignment.Get(), true);
    if (classes.empty()) {
        // Nothing to step through: the index stays on the first place.
        classesCurrentIndex = 0;
        if (classNameText) classNameText->SetText(LocalizationManger::Localize("no_classes_found"));
        SetStudentList({});
        AllSelectOnly_Checker();
        return;
    }
    const int count = static_cast<int>(classes.size());
    // The picker wraps around: with three classes, -1 becomes 2 and 3 becomes 0.
    if (classesCurrentIndex < 0) classesCurrentIndex = count - 1;
    if (classesCurrentIndex >= count) classesCurrentIndex = 0;
    const auto& shown = classes[static_cast<std::size_t>(classesCurrentIndex)];
    if (classNameText) classNameText->SetText(shown.name);
    SetStudentList(shown.students);
    // SetStudentList has just made new rows, which do not have the spark or normal mode applied
    // yet.
    AllSelectOnly_Checker();
}

void AssignPopup::SetStudentList(const std::vector<ZeltorKorvo::Models::KidData>& kids) {
    if (content) {
        for (KidItem* row : Rows()) engine::Object::Destroy(row->gameObject());
        // Detaching empties `content` at once, so Rows() finds just the new rows even if the
        // destroyed ones linger for a while.
        content->DetachChildren();
    }
    if (content && studentTemplate) {
        for (const auto& kid : kids) {
            engine::GameObject* rowObject = engine::Object::Instantiate(studentTemplate->gameObject(), content.Get());
            // The copy starts inactive like its template and has to be switched on.
            rowObject->SetActive(true);
            if (auto* row = rowObject->GetComponent<KidItem>()) row->SetKidData(kid);
        }
    }
    Shown(noStudentsObject.Get(), kids.empty());
}

std::vector<KidItem*> AssignPopup::Rows() const {
    std::vector<KidItem*> rows;
    if (!content) return rows;
    for (int i = 0; i < content->childCount(); ++i) {
        // Children without a KidItem are passed over.
        if (auto* row = content->GetChild(i)->gameObject()->GetComponent<KidItem>()) rows.push_back(row);
    }
    return rows;
}

// Selected students 12 and 15 plus the user's own id 7 give "12,15,7". With nobody chosen the
// result is empty, which ValidationError reports as missing recipients.
std::string AssignPopup::GetKidsIDs() const {
    std::string ids;
    auto add = [&ids](std::int32_t id) {
        if (!ids.empty()) ids += ",";
        ids += std::to_string(id);
    };
    for (KidItem* row : Rows()) {
        if (row->IsSelected()) add(row->GetKidData().id);
    }
    if (assignSelf && assignSelf->isOn() && user != nullptr) add(user->ID());
    return ids;
}

int AssignPopup::GetClassID() const {
    if (!UserIs(ZeltorKorvo::UserGroupType::Teacher) || classes.empty()) return 0;
    // The index is a public field, so it is clamped before it is used to look up a class.
    const int index = std::clamp(classesCurrentIndex, 0, static_cast<int>(classes.size()) - 1);
    return classes[static_cast<std::size_t>(index)].id;
}

// The order of the checks decides which message the user sees when several inputs are wrong: texts
// first, then a missing date, recipients, and a date in the past.
std::string AssignPopup::ValidationError(const std::string& recipients) const {
    const std::string message = messageField ? messageField->text() : "";
    const std::string sparkTitle = titleField ? titleField->text() : "";
    auto blank = [](const std::string& text) {
        // True for empty text too, since all_of holds on an empty range. The unsigned char matters
        // because isspace is undefined for negative values.
        return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    };
    if (blank(message)) return "no_message";
    if (isAssignSparkPopup && blank(sparkTitle)) return "no_message";
    // The minimum date stands for no date at all and is tested before the past-date check, which
    // would otherwise report it with the wrong message.
    if (assignmentDate.Ticks() <= DateTime::MinValue().Ticks()) return "no_due_date";
    if (recipients.empty()) return "please_assign";
    // A spark goes to a whole class: without one there is nobody to send it to.
    if (isAssignSparkPopup && UserIs(ZeltorKorvo::UserGroupType::Teacher) && GetClassID() == 0) return "please_assign";
    // Both sides are cut to the day, so a due date of today is accepted at any hour and yesterday
    // is refused.
    if (assignmentDate.Date().Ticks() < DateTime::Now().Date().Ticks()) return "no_date_in_past";
    return "";
}

void AssignPopup::Notify(const std::string& key) {
    if (popupManager != nullptr) popupManager->ShowNotificationMessage(LocalizationManger::Localize(key));
}

void AssignPopup::Assign() {
    engine::Log::Info("AssignPopup: assigning");
    // Runs before the checks because OnDateSelected writes assignmentDate: a date taken from the
    // open picker is then the one validated and sent.
    if (datePickerPopup && datePickerPopup->gameObject()->activeSelf()) datePickerPopup->PickDate();
    const std::string recipients = GetKidsIDs();
    if (const std::string error = ValidationError(recipients); !error.empty()) {
        Notify(error);
        return;
    }
    if (webService == nullptr) return;
    const std::string message = messageField ? messageField->text() : "";
    engine::Ref<AssignPopup> self(this);
    if (!isAssignSparkPopup) {
        ZeltorKorvo::Web::AssignData data;
        data.resourceID = resourceID;
        data.kidsIDs = recipients;
        data.message = message;
        data.date = assignmentDate;
        data.classID = GetClassID();
        // Copied before the request, like the message and the date, so the reply reports what was
        // sent even if the inputs have changed since.
        const bool toMyself = assignSelf && assignSelf->isOn();
        const DateTime date = assignmentDate;
        webService->AssignResource(
            data,
            [self, toMyself, message, date] {
                if (ZeltorLibUI::Popups != nullptr) {
                    ZeltorLibUI::Popups->ShowNotificationMessage(LocalizationManger::Localize("assignment_success"));
                }
                AssignPopup* popup = self.Get();
                if (popup == nullptr) return;
                // Taken out before Close, after which the popup's members may no longer be there
                // to read.
                auto callback = popup->OnAssignedToMyself;
                popup->Close();
                if (toMyself && callback) callback(message, date);
            },
            [](engine::net::WebRequest& www) {
                if (ZeltorLibUI::Popups == nullptr) return;
                // The reason may be in the error or in the reply's body, so both are searched.
                if (www.Error().find("Duplicate Assignment") != std::string::npos ||
                    www.Text().find("Duplicate Assignment") != std::string::npos) {
                    ZeltorLibUI::Popups->ShowErrorPopup(LocalizationManger::Localize("already_assigned"));
                }
            });
        return;
    }
    // A spark is addressed by class id and does not carry the recipients list, which served only
    // the check above. GetClassID gives 0 for a user who is not a teacher.
    ZeltorKorvo::Web::AssignSparkData spark;
    if (const ZeltorKorvo::Web::AppSettings* settings = appSettings) {
        const auto row = settings->gameDataList.find(static_cast<APIGameIDs>(settings->appID));
        // An app without an entry in the game list sends 0.
        spark.assignmentGameID = row != settings->gameDataList.end() ? static_cast<std::int32_t>(row->second.assignmentID) : 0;
    }
    spark.message = message;
    spark.title = titleField ? titleField->text() : "";
    spark.dueDate = assignmentDate;
    spark.classID = GetClassID();
    if (webAPI == nullptr) return;
    webAPI->AssignSpark(spark, [self] {
        if (ZeltorLibUI::Popups != nullptr) {
            ZeltorLibUI::Popups->ShowNotificationMessage(LocalizationManger::Localize("assignment_success"));
        }
        if (AssignPopup* popup = self.Get()) popup->Close();
    });
}

void AssignPopup::OpenCreationWindows() {
    if (popupManager != nullptr) popupManager->ShowCreationWindows();
}

void AssignPopup::Close() {
    if (webService != nullptr) webService->DisposeRequest();
    // Assign takes an active picker to have a date waiting, so it must not stay open behind a
    // closed popup.
    if (datePickerPopup) datePickerPopup->gameObject()->SetActive(false);
    if (popupManager != nullptr) {
        popupManager->RemovePopup(gameObject());
    } else {
        // Without a manager the popup is just deactivated, which is the state LoadClasses checks
        // for when a late reply arrives.
        gameObject()->SetActive(false);
    }
}
