/*
 * Joins the create-student form to its presenter, which does the checking and sending. Open hands
 * the presenter the class and the kind of user, then the presenter asks for the grades and brings
 * them back through AddGradesDropdown. Update keeps the button and its hint in step with the form,
 * and OnCreateStudent copies the form into the presenter. The presenter then drives the spinner,
 * the popups and the change of screen through the view methods.
 */
#include "src/classroom/screens/create_student.h"

#include "engine/core/game_object.h"
#include "engine/platform/services.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "src/classroom/screens/classroom_popups.h"
#include "src/classroom/screens/classroom_screen_name.h"
#include "src/classroom/screens/teacher_dashboard.h"
#include "src/core/i_localization.h"
#include "src/data/i_persistance.h"
#include "src/data/i_student_service.h"
#include "src/data/screen_user.h"
#include "src/ui/screen_manager.h"

namespace ZeltorKorvoGames::UI::Screens {

// Dropping the last strong reference expires the weak copies held by pending replies, so a late
// one does not reach the destroyed screen.
CreateStudent::~CreateStudent() { presenter_.alive.reset(); }

void CreateStudent::Initialize() {
    ZeltorScreen::Initialize();
    // The presenter skips its view calls while this pointer is null, so it is set here, before an
    // opening can ask for grades.
    presenter_.view = this;
    presenter_.studentService = services_.studentService;
}

void CreateStudent::Open() {
    ClassroomPopups::ScreenVisit("create_student");
    ZeltorScreen::Open();
    // Must come before presenter_.Open(), which ends in ClearFields and sets this screen's classID
    // to 0. Opened with class 12, the presenter keeps 12 while the screen goes back to 0.
    presenter_.classID = classID;
    // When there is no persistance the user counts as not a parent, so a class id is then
    // required.
    presenter_.forParent =
        services_.persistance && services_.persistance->GetUser().userType == ::Core::UserType::Parent;
    presenter_.Open();
    if (!ClassroomPopups::IsOnline()) {
        ClassroomPopups::AskOfflineAtOpening([] { ClassroomPopups::ChangeTo(ClassroomScreenName::ClassroomDetails); }, false);
    }
}

void CreateStudent::Update() {
    auto* button = createButton.Get();
    if (button == nullptr) return;
    // Tests for empty text alone: a name of spaces still enables the button, and the presenter's
    // ValidName turns it down afterwards.
    const bool named = studentName && !studentName->text().empty() && studentLastname && !studentLastname->text().empty();
    // A parent's child has class 0, so the id is required only of the other users.
    const bool hasClass = presenter_.classID > 0 || presenter_.forParent;
    const bool ready = !gradeIDs.empty() && hasClass;
    button->SetInteractable(named && ready);
    if (auto* hint = noGradesText.Get()) {
        hint->gameObject()->SetActive(!ready);
        // A missing class is named before a missing grade, the same order in which OnCreateStudent
        // refuses them.
        hint->SetText(ClassroomPopups::Text(hasClass ? "create_student_no_grade" : "create_student_no_class"));
    }
}

void CreateStudent::OnCreateStudent() {
    auto* dropdown = grades.Get();
    // A missing dropdown gives -1, which falls into the no-grade refusal below instead of indexing
    // the list.
    const int index = dropdown != nullptr ? dropdown->value() : -1;
    if (presenter_.classID <= 0 && !presenter_.forParent) {
        ShowError(ClassroomPopups::Text("create_student_no_class"));
        return;
    }
    // Without a listed grade there is nothing to send.
    if (index < 0 || static_cast<std::size_t>(index) >= gradeIDs.size()) {
        ShowError(ClassroomPopups::Text("create_student_no_grade"));
        return;
    }
    presenter_.firstName = studentName ? studentName->text() : std::string();
    presenter_.lastName = studentLastname ? studentLastname->text() : std::string();
    // The dropdown gives a position, not an id. With gradeIDs {3, 7}, choosing the second entry
    // gives index 1 and sends grade 7.
    presenter_.studentType = gradeIDs[static_cast<std::size_t>(index)];
    // The data goes in empty; the presenter fills it from the fields set above, so they have to be
    // set first.
    presenter_.OnCreateStudent(ZeltorKorvo::Web::CreateStudentData{});
}

void CreateStudent::ShowError(const std::string& error) { ClassroomPopups::Message(ClassroomPopups::Text("error"), error); }

void CreateStudent::ShowStudentCreatedPopup(const std::optional<ZeltorKorvo::Models::CreatedStudent>& account) {
    const std::string created = ClassroomPopups::Text("student_created_body");
    const std::string title = ClassroomPopups::Text("student_created_title");
    // No account in the reply is still a success: the plain sentence is shown, without a copy
    // button.
    if (!account) {
        ClassroomPopups::Message(title, created);
        return;
    }
    // The service shows the password only in its reply: this popup is the one chance to pass it on.
    // The account takes the place of the sentence above, which would leave it no room.
    const std::string credentials = ClassroomPopups::Text("login_username") + ": " + account->username + "\n" +
                                    ClassroomPopups::Text("login_password") + ": " + account->password;
    const std::string body = credentials + "\n" + ClassroomPopups::Text("student_account_note");
    ClassroomPopups::Ask(
        title, body, ClassroomPopups::Text("copy"), ClassroomPopups::Text("ok"),
        [credentials, title] {
            const bool copied = engine::platform::Services::clipboard().SetText(credentials);
            ClassroomPopups::Message(title,
                                     copied ? ClassroomPopups::Text("student_account_copied")
                                            : credentials + "\n\n" + ClassroomPopups::Text("student_account_not_copied"));
        },
        [] {});
}

// Where it leads depends on the user: a parent goes to the class details screen, anyone else to
// the teacher dashboard.
void CreateStudent::ShowClassroomDetails() {
    // A parent's home is My Kids, which lists the new child when it opens.
    if (presenter_.forParent) {
        ClassroomPopups::ChangeTo(ClassroomScreenName::ClassroomDetails);
        return;
    }
    ScreenManager* manager = ClassroomPopups::Screens();
    if (auto* dashboard = manager != nullptr ? manager->GetScreen<TeacherDashboard>() : nullptr) {
        // Asked for before the change of screen, so that the request already stands when the
        // dashboard opens.
        dashboard->ForceReload(true);
    }
    ClassroomPopups::ChangeTo(ClassroomScreenName::TeacherDashboard);
}

void CreateStudent::ClearFields() {
    if (auto* input = studentName.Get()) input->SetText("");
    if (auto* input = studentLastname.Get()) input->SetText("");
    if (auto* dropdown = grades.Get()) dropdown->SetValueWithoutNotify(0);
    // The id serves one opening. The presenter holds its own copy, which is the one Update and
    // OnCreateStudent test.
    classID = 0;
}

void CreateStudent::ShowSpinner() { ClassroomPopups::ShowSpinner(ClassroomPopups::Text("creating_student")); }

void CreateStudent::HideSpinner() { ClassroomPopups::HideSpinner(); }

void CreateStudent::DisableButton() {
    if (auto* button = createButton.Get()) button->SetInteractable(false);
}

void CreateStudent::AddGradesDropdown(const ZeltorKorvo::Models::GradeSubjectsList2& gradeSubjects) {
    const std::string language = services_.localization ? services_.localization->GetLanguage() : "en";
    std::vector<std::string> names;
    // Cleared and refilled in the same loop as the names, so position i in the dropdown and
    // gradeIDs[i] are the same grade. An empty list leaves Update holding the button off.
    gradeIDs.clear();
    for (const auto& grade : gradeSubjects.GradeSubjectList) {
        gradeIDs.push_back(grade.id);
        names.push_back(grade.GetName(language));
    }
    if (auto* dropdown = grades.Get()) {
        dropdown->ClearOptions();
        dropdown->AddOptions(names);
        dropdown->SetValueWithoutNotify(0);
    }
}

void CreateStudent::NavigateBack() { ClassroomPopups::ChangeTo(ClassroomScreenName::ClassroomDetails); }

}  // namespace ZeltorKorvoGames::UI::Screens
