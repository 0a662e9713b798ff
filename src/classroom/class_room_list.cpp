/*
 * Runs a teacher's popup for stepping through classes and for creating students and classes.
 * RefreshInfo sends separate requests for grades, classes and class types. Each dropdown has a
 * list of ids beside it, filled in the same order, so option i stands for id i. The class picker
 * works on its own list, `classes`, with classesCurrentIndex as its place, and SelectPickedClass
 * carries that choice over to the student form. The create methods check the form, send it, and
 * tidy up and reload in the reply.
 */
#include "src/classroom/class_room_list.h"

#include <cctype>
#include <utility>

#include "engine/net/web_request.h"
#include "engine/platform/services.h"
#include "src/core/app_settings.h"
#include "src/core/localization_manger.h"
#include "src/core/ui_database.h"
#include "src/data/catalogue_records.h"
#include "src/data/class_requests.h"
#include "src/data/persistence.h"
#include "src/data/user.h"
#include "src/games/shell/game_selection_window.h"
#include "src/ui/loading_widget.h"
#include "src/ui/popup_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/web_api.h"
#include "src/web/web_service.h"

using ZeltorKorvo::ZeltorLibUI;

namespace {

constexpr int kStudentGroup = 5;

void Shown(engine::GameObject* object, bool on) {
    if (object != nullptr) object->SetActive(on);
}

// Hides a creation panel by hiding the layer that holds it; the panel itself stays
// active, so showing the layer alone shows the form again.
void HidePanel(engine::GameObject* panel) {
    if (panel == nullptr) return;
    if (engine::Transform* parent = panel->transform()->parent()) {
        parent->gameObject()->SetActive(false);
    } else {
        panel->SetActive(false);
    }
}

// The counterpart of HidePanel: the layer has to be switched on too, because a panel inside an
// inactive layer stays invisible.
void ShowPanel(engine::GameObject* panel) {
    if (panel == nullptr) return;
    if (engine::Transform* parent = panel->transform()->parent(); parent != nullptr) parent->gameObject()->SetActive(true);
    panel->SetActive(true);
}

}  // namespace

// "  Ann Lee " gives "Ann Lee". Text of white space alone gives an empty string, which the create
// methods treat as a field not filled in.
std::string ClassRoomList::Trimmed(const std::string& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(text[first])) != 0) ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1])) != 0) --last;
    return text.substr(first, last - first);
}

std::string ClassRoomList::Language() const { return store != nullptr ? store->Language() : std::string(); }

void ClassRoomList::TakePopups() {
    popupManager = ZeltorLibUI::Popups;
    // Without settings the previous gameID stays.
    if (appSettings != nullptr) gameID = static_cast<int>(appSettings->appID);
}

void ClassRoomList::Start() {
    // Comes first because it sets gameID, which the icon lookup below needs.
    TakePopups();
    RefreshInfo();
    SetGameIcon(ZeltorKorvo::UI::GameSelectionWindow::LogoOf(uiDatabase, gameID));
}

void ClassRoomList::SetGameIcon(std::shared_ptr<engine::media::Sprite> sprite) {
    // When no logo is found, the icon already shown stays.
    if (gameIcon && sprite) gameIcon->SetSprite(std::move(sprite));
}

void ClassRoomList::Fill(engine::ui::Dropdown* dropdown, const std::vector<std::string>& names) {
    if (dropdown == nullptr) return;
    dropdown->ClearOptions();
    dropdown->AddOptions(names);
    // Goes back to the first option without telling listeners, since this is not a choice by the
    // user. With no names the value is 0 as well, and SelectedId then answers -1.
    dropdown->SetValueWithoutNotify(0);
    dropdown->RefreshShownValue();
}

// Loads everything the popup shows, and does so for a teacher only. It can be called again at any
// time: each reply replaces its old list instead of adding to it.
void ClassRoomList::RefreshInfo() {
    if (popupManager == nullptr) TakePopups();
    if (user == nullptr || !user->Is(ZeltorKorvo::UserGroupType::Teacher)) return;
    if (webService == nullptr || webAPI == nullptr) return;
    Shown(userAssignment.Get(), true);
    Shown(recipientObject.Get(), true);
    classesCurrentIndex = 0;
    LoadClasses();
    // Draws the picker from the classes known so far; on a first load it reads "no_classes_found"
    // until a reply brings some.
    UpdatePicker();
    engine::Ref<ClassRoomList> self(this);
    webAPI->GetGrades([self](const ZeltorKorvo::Models::GradeSubjectsList2& reply) {
        ClassRoomList* popup = self.Get();
        if (popup == nullptr) return;
        // The ids are cleared and refilled together with the names; if one list were changed
        // alone, a picked option would lead to the wrong id.
        popup->gradeIDs.clear();
        std::vector<std::string> names;
        const std::string language = popup->Language();
        for (const auto& grade : reply.GradeSubjectList) {
            popup->gradeIDs.push_back(grade.id);
            names.push_back(language == "es" ? grade.name_es : grade.name);
        }
        Fill(popup->gradeDropDown.Get(), names);
    });
    // Fills the student form's dropdown, while LoadClasses fills the picker. Either reply may come
    // first, so both end in SelectPickedClass and the later one lines the two up.
    webService->GetClasses([self](const ZeltorKorvo::Models::ClassListData& reply) {
        ClassRoomList* popup = self.Get();
        if (popup == nullptr) return;
        popup->ClassesID.clear();
        std::vector<std::string> names;
        for (const auto& room : reply.classes) {
            popup->ClassesID.push_back(room.id);
            names.push_back(room.name);
        }
        Fill(popup->classDropDown.Get(), names);
        popup->SelectPickedClass();
    });
    webService->GetClassesTypes([self](const ZeltorKorvo::Models::ClassesTypesList& reply) {
        ClassRoomList* popup = self.Get();
        if (popup == nullptr) return;
        popup->ClassesTypesIDs.clear();
        std::vector<std::string> names;
        const std::string language = popup->Language();
        for (const auto& type : reply.classes) {
            popup->ClassesTypesIDs.push_back(type.id);
            names.push_back(type.GetName(language));
        }
        Fill(popup->classesTypesDropdown.Get(), names);
    });
}

// Replaces the picker's list only and keeps the index. If the list has become shorter,
// UpdatePicker brings the index back into range.
void ClassRoomList::LoadClasses() {
    if (webService == nullptr) return;
    engine::Ref<ClassRoomList> self(this);
    webService->GetClasses([self](const ZeltorKorvo::Models::ClassListData& reply) {
        ClassRoomList* popup = self.Get();
        if (popup == nullptr) return;
        popup->classes = reply.classes;
        popup->UpdatePicker();
        popup->SelectPickedClass();
    });
}

// Moves the index without a check; UpdatePicker wraps it, so the two always go together.
// PreviousClass works the same way.
void ClassRoomList::NextClass() {
    ++classesCurrentIndex;
    UpdatePicker();
}

void ClassRoomList::PreviousClass() {
    --classesCurrentIndex;
    UpdatePicker();
}

void ClassRoomList::UpdatePicker() {
    Shown(userAssignment.Get(), true);
    if (classes.empty()) {
        // Without this reset, clicks on the arrows of an empty picker would move the index further
        // and further away.
        classesCurrentIndex = 0;
        if (classroomName) classroomName->SetText(LocalizationManger::Localize("no_classes_found"));
        return;
    }
    const int count = static_cast<int>(classes.size());
    // With three classes, stepping back from 0 gives -1 and then 2, and stepping on from 2 gives 3
    // and then 0.
    if (classesCurrentIndex < 0) classesCurrentIndex = count - 1;
    if (classesCurrentIndex >= count) classesCurrentIndex = 0;
    if (classroomName) classroomName->SetText(classes[static_cast<std::size_t>(classesCurrentIndex)].name);
}

// Gives -1 when the dropdown is missing or its value has no id or no option. Callers test for a
// negative result, so an id of 0 still counts as a choice.
int ClassRoomList::SelectedId(const engine::Ref<engine::ui::Dropdown>& dropdown, const std::vector<int>& ids) {
    if (!dropdown) return -1;
    const int index = dropdown->value();
    if (index < 0 || index >= static_cast<int>(ids.size()) ||
        index >= static_cast<int>(dropdown->options.size())) {
        return -1;
    }
    return ids[static_cast<std::size_t>(index)];
}

void ClassRoomList::Notify(const std::string& key) {
    if (popupManager != nullptr) popupManager->ShowNotificationMessage(LocalizationManger::Localize(key));
}

// The service shows the new password only in its reply: this is the one chance to pass it on.
void ClassRoomList::ShowAccount(const ZeltorKorvo::Models::CreatedStudent& account) {
    if (popupManager == nullptr) return;
    // Built as a string of its own and copied into the callback, because the teacher may confirm
    // long after `account` has gone.
    const std::string credentials = LocalizationManger::Localize("login_username") + ": " + account.username + "\n" +
                                    LocalizationManger::Localize("login_password") + ": " + account.password;
    popupManager->ShowConfirmationPopup(
        credentials + "\n" + LocalizationManger::Localize("student_account_note") + " " +
            LocalizationManger::Localize("student_account_copy_ask"),
        [credentials] {
            // If the clipboard refuses the text, the message repeats the name and password so that
            // they are not lost.
            const bool copied = engine::platform::Services::clipboard().SetText(credentials);
            // Reads the shared popup manager and not a member, so this works even when the class
            // list has been closed in the meantime.
            if (ZeltorLibUI::Popups == nullptr) return;
            ZeltorLibUI::Popups->ShowNotificationMessage(copied ? LocalizationManger::Localize("student_account_copied")
                                                   : credentials + "\n" +
                                                         LocalizationManger::Localize("student_account_not_copied"));
        });
}

void ClassRoomList::HideLoading() {
    if (ZeltorKorvo::UI::LoadingWidget* loading = ZeltorLibUI::LoadingWidget()) loading->Hide();
}

// Checks names, then class, then grade; the first one missing gives its own message and ends the
// call, so nothing is sent from an incomplete form.
void ClassRoomList::CreateStudent() {
    const std::string first = Trimmed(studentFirstname ? studentFirstname->text() : "");
    const std::string last = Trimmed(studentLastName ? studentLastName->text() : "");
    if (first.empty() || last.empty()) {
        Notify("fill_all_fields");
        return;
    }
    const int classId = SelectedId(classDropDown, ClassesID);
    if (classId < 0) {
        Notify("create_student_no_class");
        return;
    }
    const int gradeId = SelectedId(gradeDropDown, gradeIDs);
    if (gradeId < 0) {
        Notify("create_student_no_grade");
        return;
    }
    if (webAPI == nullptr) return;
    // Taken down again by HideLoading in the reply.
    if (ZeltorKorvo::UI::LoadingWidget* loading = ZeltorLibUI::LoadingWidget()) loading->Show("", false);
    ZeltorKorvo::Web::CreateStudentData data;
    data.classID = classId;
    data.groupID = kStudentGroup;
    data.firstName = first;
    data.lastName = last;
    data.gradeID = gradeId;
    data.hasMediaConsent = true;
    engine::Ref<ClassRoomList> self(this);
    webAPI->CreateStudent(data, [self](const std::optional<ZeltorKorvo::Models::CreatedStudent>& account) {
        ClassRoomList* popup = self.Get();
        if (popup == nullptr) return;
        popup->OnStudentCreated.Invoke();
        // Without an account there are no credentials to show, but the steps below still run, so
        // the form is emptied and the loading widget goes away.
        if (account) popup->ShowAccount(*account);
        if (popup->gradeDropDown) popup->gradeDropDown->SetValueWithoutNotify(0);
        if (popup->studentFirstname) popup->studentFirstname->SetText("");
        if (popup->studentLastName) popup->studentLastName->SetText("");
        popup->HideLoading();
        // The picker's rooms now list the new student.
        popup->LoadClasses();
    });
    // The form closes as soon as the request is sent; its fields are emptied only when the reply
    // comes.
    HidePanel(panelCreateStudents.Get());
    UpdatePicker();
}

void ClassRoomList::CreateClassroom() {
    const std::string name = Trimmed(createClassroomName ? createClassroomName->text() : "");
    const std::string description = Trimmed(classRoomDescription ? classRoomDescription->text() : "");
    if (name.empty() || description.empty()) {
        Notify("fill_all_fields");
        return;
    }
    // The type is looked up by its place in the dropdown, so it depends on the list that
    // RefreshInfo loaded.
    const int typeId = SelectedId(classesTypesDropdown, ClassesTypesIDs);
    if (typeId < 0) {
        Notify("create_class_no_type");
        return;
    }
    if (webAPI == nullptr) return;
    if (ZeltorKorvo::UI::LoadingWidget* loading = ZeltorLibUI::LoadingWidget()) loading->Show("", false);
    ZeltorKorvo::Web::CreateClassData data;
    data.classTypeId = typeId;
    data.className = name;
    data.description = description;
    engine::Ref<ClassRoomList> self(this);
    webAPI->CreateClass(data, [self](int classId) {
        ClassRoomList* popup = self.Get();
        if (popup == nullptr || popup->webAPI == nullptr) return;
        const int userId = popup->user != nullptr ? popup->user->ID() : 0;
        const int schoolId = popup->store != nullptr ? popup->store->GetSchoolID() : 0;
        // A separate request that can be sent only now, because it needs the id of the new class.
        // Without a user or a store, 0 is sent in their place.
        popup->webAPI->RelateClassWithSchoolRequest(userId, schoolId, classId);
        popup->OnStudentCreated.Invoke();
        // Loads the dropdowns as well as the picker, so the student form can offer the new class
        // too; LoadClasses would renew the picker alone. The picker goes back to the first class.
        popup->RefreshInfo();
        if (popup->classesTypesDropdown) popup->classesTypesDropdown->SetValueWithoutNotify(0);
        if (popup->createClassroomName) popup->createClassroomName->SetText("");
        if (popup->classRoomDescription) popup->classRoomDescription->SetText("");
        popup->HideLoading();
    });
    HidePanel(panelCreateClassroom.Get());
    LoadClasses();
}

void ClassRoomList::ShowCreateStudent() {
    // Hiding comes before showing: HidePanel switches off the whole layer, so if both panels lie
    // in one layer the other order would hide the form just opened.
    HidePanel(panelCreateClassroom.Get());
    // The arrows do not touch the form's dropdown, so the class on show is carried over here.
    SelectPickedClass();
    ShowPanel(panelCreateStudents.Get());
}

// Matches by id and not by position, because the picker and the dropdown are filled by separate
// replies. With ids 7 and 12 in the dropdown, a picked class 12 selects option 1. If the id is not
// there yet, the dropdown keeps its value.
void ClassRoomList::SelectPickedClass() {
    auto* dropdown = classDropDown.Get();
    if (dropdown == nullptr || classesCurrentIndex < 0 || classesCurrentIndex >= static_cast<int>(classes.size())) return;
    const int picked = classes[static_cast<std::size_t>(classesCurrentIndex)].id;
    for (std::size_t i = 0; i < ClassesID.size() && i < dropdown->options.size(); ++i) {
        if (ClassesID[i] != picked) continue;
        dropdown->SetValueWithoutNotify(static_cast<int>(i));
        dropdown->RefreshShownValue();
        return;
    }
}

void ClassRoomList::ShowCreateClassroom() {
    HidePanel(panelCreateStudents.Get());
    ShowPanel(panelCreateClassroom.Get());
}

// When openClassroomForm is set it takes the place of the built-in panel; the student form is
// hidden in either case.
void ClassRoomList::OnAddClassroom() {
    if (!openClassroomForm) {
        ShowCreateClassroom();
        return;
    }
    HidePanel(panelCreateStudents.Get());
    openClassroomForm();
}

void ClassRoomList::HidePanels() {
    HidePanel(panelCreateStudents.Get());
    HidePanel(panelCreateClassroom.Get());
}

// With no popup manager to remove it, the popup is only switched off and still exists.
void ClassRoomList::Close() {
    if (popupManager != nullptr) {
        popupManager->RemovePopup(gameObject());
    } else {
        gameObject()->SetActive(false);
    }
}
