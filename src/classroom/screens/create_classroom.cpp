/*
 * Runs the form for a new class room between the input fields and its presenter. Opening the
 * screen asks for the class types, whose answer fills the dropdown and the matching id list;
 * pressing create copies the fields into the presenter and starts it. The presenter reports back
 * through the view methods, which show messages, clear the form or change the screen. Initialize
 * must run before Open, as it gives the presenter its view and services.
 */
#include "src/classroom/screens/create_classroom.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "src/classroom/screens/classroom_popups.h"
#include "src/classroom/screens/classroom_screen_name.h"
#include "src/classroom/screens/teacher_dashboard.h"
#include "src/data/persistence.h"
#include "src/data/screen_user.h"
#include "src/ui/screen_manager.h"

namespace ZeltorKorvoGames::UI::Screens {

// Runs before any member is destroyed, so the presenter's alive handle is already empty while the
// screen is taken apart.
CreateClassroom::~CreateClassroom() { presenter_.alive.reset(); }

void CreateClassroom::Initialize() {
    ZeltorScreen::Initialize();
    presenter_.view = this;
    presenter_.classroomService = services_.classroomService;
    presenter_.localization = services_.localization;
}

// The hook's answer wins over the stored id when it is set. Otherwise an id of 0 or a missing
// store counts as no school.
bool CreateClassroom::HasSchool() const {
    if (isUserInSchool) return isUserInSchool();
    return services_.store != nullptr && services_.store->GetSchoolID() > 0;
}

void CreateClassroom::OpenSchoolChoice() const {
    if (openSchoolChoice) openSchoolChoice();
}

void CreateClassroom::Open() {
    ClassroomPopups::ScreenVisit("create_classroom");
    // A missing school does not stop the screen from opening; OnCreateClass checks again before
    // anything is sent.
    if (!HasSchool()) OpenSchoolChoice();
    ZeltorScreen::Open();
    // The types may arrive after the screen has gone, so the callback holds a Ref and checks it
    // instead of using this.
    engine::Ref<CreateClassroom> self(this);
    presenter_.FillClassTypes([self](const ZeltorKorvo::Models::ClassesTypesList& types) {
        if (auto* screen = self.Get()) screen->AddDropdownClassesTypes(types);
    });
    if (!ClassroomPopups::IsOnline()) {
        ClassroomPopups::AskOfflineAtOpening([] { ClassroomPopups::ChangeTo(ClassroomScreenName::TeacherDashboard); }, false);
    }
}

void CreateClassroom::Update() {
    auto* button = createButton.Get();
    if (button == nullptr) return;
    // Both texts must be filled in and at least one type listed: the name "3B" with an empty
    // description keeps the button off.
    const bool filled = classroomName && !CreateClassroomScreenPresenter::IsBlank(classroomName->text()) &&
                        classroomDescription && !CreateClassroomScreenPresenter::IsBlank(classroomDescription->text());
    button->SetInteractable(filled && !ClassesTypesIDs.empty());
    if (auto* hint = noTypesText.Get()) hint->gameObject()->SetActive(ClassesTypesIDs.empty());
}

void CreateClassroom::AddDropdownClassesTypes(const ZeltorKorvo::Models::ClassesTypesList& types) {
    const std::string language = presenter_.classroomService ? presenter_.classroomService->GetZeltorLibLanguage() : "en";
    std::vector<std::string> names;
    // Cleared first so that opening the screen again does not add the types twice. Ids and names
    // are then filled in the same loop, which keeps a dropdown index valid for both.
    ClassesTypesIDs.clear();
    for (const auto& type : types.classes) {
        ClassesTypesIDs.push_back(type.id);
        names.push_back(type.GetName(language));
    }
    if (auto* dropdown = classesType.Get()) {
        dropdown->ClearOptions();
        dropdown->AddOptions(names);
        dropdown->SetValueWithoutNotify(0);
    }
}

void CreateClassroom::OnCreateClass() {
    if (!HasSchool()) {
        OpenSchoolChoice();
        ClassroomPopups::Message(ClassroomPopups::Text("need_school_title"), ClassroomPopups::Text("need_school_body"));
        return;
    }
    auto* dropdown = classesType.Get();
    // A missing dropdown gives -1, which the range check below refuses. With two types the indexes
    // 0 and 1 pass; with none even 0 is refused, because 0 >= 0.
    const int index = dropdown != nullptr ? dropdown->value() : -1;
    // Without a listed type there is nothing to send.
    if (index < 0 || static_cast<std::size_t>(index) >= ClassesTypesIDs.size()) {
        ShowError(ClassroomPopups::Text("create_class_no_type"));
        return;
    }
    // The presenter's call takes no arguments, so its fields have to be set before it.
    presenter_.classname = classroomName ? classroomName->text() : std::string();
    presenter_.classDescription = classroomDescription ? classroomDescription->text() : std::string();
    presenter_.classType = ClassesTypesIDs[static_cast<std::size_t>(index)];
    presenter_.OnCreateClassroom();
}

void CreateClassroom::ShowTeachersDashboard() {
    ScreenManager* manager = ClassroomPopups::Screens();
    if (auto* dashboard = manager != nullptr ? manager->GetScreen<TeacherDashboard>() : nullptr) {
        // The reload is asked for before the change of screen, so the dashboard already knows of
        // it when it opens.
        dashboard->ForceReload(true);
    }
    ClassroomPopups::ChangeTo(ClassroomScreenName::TeacherDashboard);
}

void CreateClassroom::ShowError(const std::string& error) { ClassroomPopups::Message(ClassroomPopups::Text("error_title_loud"), error); }

// The name is read from the input, which still holds it: the fields are cleared only after this popup.
void CreateClassroom::ShowCompletePopup(const std::string&) {
    const std::string name = classroomName.Get() != nullptr ? classroomName->text() : std::string();
    std::string body = ClassroomPopups::Text("classroom_created_body");
    // Only the first placeholder is replaced, three characters long: "{0} is ready" with the name
    // "3B" becomes "3B is ready". A text without it is shown unchanged.
    if (const std::size_t at = body.find("{0}"); at != std::string::npos) body.replace(at, 3, name);
    ClassroomPopups::Message(ClassroomPopups::Text("classroom_created_title"), body);
}

// The listed types and their ids stay; only the choice goes back to the first entry, without
// telling the dropdown's listeners.
void CreateClassroom::ClearFields() {
    if (auto* input = classroomName.Get()) input->SetText("");
    if (auto* input = classroomDescription.Get()) input->SetText("");
    if (auto* dropdown = classesType.Get()) dropdown->SetValueWithoutNotify(0);
}

void CreateClassroom::ResetScreen() {
    ZeltorScreen::ResetScreen();
    ClearFields();
}

// Unlike ShowTeachersDashboard this asks for no reload, since going back has created nothing.
void CreateClassroom::NavigateBack() { ClassroomPopups::ChangeTo(ClassroomScreenName::TeacherDashboard); }

}  // namespace ZeltorKorvoGames::UI::Screens
