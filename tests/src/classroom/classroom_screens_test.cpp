// The screen UI's class-room screens by clicks against the stand-in service: a teacher's
// dashboard and its counts, new class rooms and students, a parent's child added, a new
// resource from the dashboard, and what is left of one teacher when the next one signs in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/services.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/anim/animator.h"
#include "src/core/app.h"
#include "src/core/zeltor_lib.h"
#include "src/classroom/screens/assigned_resources_screen.h"
#include "src/classroom/screens/assignment_details.h"
#include "src/classroom/screens/classroom_details.h"
#include "src/classroom/screens/create_classroom.h"
#include "src/classroom/screens/create_student.h"
#include "src/classroom/screens/teacher_dashboard.h"
#include "src/authoring/screens/create_resource_screen.h"
#include "src/core/localization_manger.h"
#include "src/ui/confirmation_popup.h"
#include "tests/src/classroom/classroom_screens_fixture.h"

namespace {

using namespace classroomtest;


TEST_F(ClassroomScreensTest, ATeacherSeesTheClassRoomsWithTheirCounts) {
    // A fatal failure inside a helper only returns from that helper. The wrapper ends the test as
    // well, so the steps below never run on a screen that was not reached.
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    // Row order matters for all the lists in this test: the first entry of each belongs to Room 4
    // Readers and the second to Math Explorers, so "2", "1" means two students in the first and
    // one in the second.
    const auto names = RowTexts(kClassRows, "ClassName");
    EXPECT_EQ(names, (std::vector<std::string>{"Room 4 Readers", "Math Explorers"}));
    EXPECT_EQ(RowTexts(kClassRows, "StudentsCount"), (std::vector<std::string>{"2", "1"}));
    // Each row asks for its own counts after the list: the numbers the class details show.
    ASSERT_TRUE(WaitFor([] { return RowTexts(kClassRows, "SparksCount") == std::vector<std::string>{"1", "0"}; }));
    // Read without a wait of its own, because it is expected to arrive together with the sparks
    // count. The next test shows the link: refusing sparks_data alone turns both counts into "?".
    EXPECT_EQ(RowTexts(kClassRows, "AssignmentsCount"), (std::vector<std::string>{"2", "0"}));
    // Each class room's picture comes from the service.
    for (const char* row : {"/ClassroomItem0", "/ClassroomItem1"}) {
        // Pictures arrive after the rows, so each is waited for; the row's name is added to the
        // message to tell which one failed.
        EXPECT_TRUE(WaitFor([&] { return PictureShown(std::string(kClassRows) + row); })) << row;
    }
    ASSERT_NO_FATAL_FAILURE(OpenClass("Room 4 Readers"));
    EXPECT_EQ(Text("Canvas/ClassroomDetails/TopBar/ClassroomName"), "Room 4 Readers");
    // And a student's avatar; a student without one shows none.
    EXPECT_TRUE(WaitFor([&] { return PictureShown(std::string(kStudentRows) + "/StudentItem0"); }));
    EXPECT_FALSE(FindAny(std::string(kStudentRows) + "/StudentItem1/Avatar")->activeSelf());
    // These must agree with the dashboard's first row, where the same class room shows 1 spark and
    // 2 assignments.
    EXPECT_EQ(Text("Canvas/ClassroomDetails/SparksCount"), "1");
    EXPECT_EQ(Text("Canvas/ClassroomDetails/AssignedCount"), "2");
    EXPECT_EQ(RowTexts(kStudentRows, "StudentName"), (std::vector<std::string>{"Mika", "Leo"}));
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/TopBar/BackButton"));
    ASSERT_TRUE(Lands(Name::TeacherDashboard));
    // Leaves time for a reload to show itself. Reading the rows at once could pass merely because
    // nothing had started yet.
    Settle(5);
    // Back without a reload: the rows keep their counts and ask for nothing.
    EXPECT_EQ(RowTexts(kClassRows, "SparksCount"), (std::vector<std::string>{"1", "0"}));
    EXPECT_EQ(RowTexts(kClassRows, "AssignmentsCount"), (std::vector<std::string>{"2", "0"}));
}

TEST_F(ClassroomScreensTest, CountsThatCouldNotLoadReadAsUnknownAndAreAskedForAgain) {
    // Set before the sign-in, since the rows ask for their counts as soon as the dashboard has its
    // list. The wildcard covers the request of each class room, so both rows fail.
    RefuseWith500("api/v2/sparks_data/*");
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    // Never a made-up zero: a count the service did not give reads "?".
    ASSERT_TRUE(WaitFor([] { return RowTexts(kClassRows, "SparksCount") == std::vector<std::string>{"?", "?"}; }));
    EXPECT_EQ(RowTexts(kClassRows, "AssignmentsCount"), (std::vector<std::string>{"?", "?"}));
    // The rule has to go before the dashboard opens again, or the second try would be refused like
    // the first. Going to the new class room screen and straight back is only a way to reopen it.
    server.faults().Clear();
    // The next opening of the dashboard asks again.
    ASSERT_TRUE(Ui().Click("Canvas/TeacherDashboard/CreateClassroomButton"));
    ASSERT_TRUE(Lands(Name::CreateClassroom));
    ASSERT_TRUE(Ui().Click("Canvas/CreateClassroom/TopBar/BackButton"));
    ASSERT_TRUE(Lands(Name::TeacherDashboard));
    ASSERT_TRUE(WaitFor([] { return RowTexts(kClassRows, "SparksCount") == std::vector<std::string>{"1", "0"}; }));
    EXPECT_EQ(RowTexts(kClassRows, "AssignmentsCount"), (std::vector<std::string>{"2", "0"}));
}

TEST_F(ClassroomScreensTest, ATeacherCreatesAClassRoomAndAStudentInIt) {
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    ASSERT_TRUE(Ui().Click("Canvas/TeacherDashboard/CreateClassroomButton"));
    ASSERT_TRUE(Lands(Name::CreateClassroom));
    auto* create = Screen<CreateClassroom>();
    // The types come from the service. The dropdown is set to its third entry further down, so all
    // three must be there first.
    ASSERT_TRUE(WaitFor([&] { return create->ClassesTypesIDs.size() == 3; }));
    EXPECT_FALSE(create->createButton->interactable());
    // A name of blanks is no name.
    ASSERT_TRUE(Ui().Type("Canvas/CreateClassroom/ClassroomName", "   "));
    ASSERT_TRUE(Ui().Type("Canvas/CreateClassroom/ClassroomDescription", "Stories and songs"));
    // The button follows the fields with a delay. Without the pause the check could read the state
    // from before the typing and pass for the wrong reason.
    Settle(2);
    EXPECT_FALSE(create->createButton->interactable());
    // The blanks are removed first so that the name sent is exactly 'Story Time', which the
    // database query below looks for.
    create->classroomName->SetText("");
    ASSERT_TRUE(Ui().Type("Canvas/CreateClassroom/ClassroomName", "Story Time"));
    // The dropdown holds a position, not an id: position 2 must be stored as ClassesTypesIDs[2],
    // which is checked against the database below.
    create->classesType->SetValue(2);
    Settle(2);
    ASSERT_TRUE(create->createButton->interactable());
    ASSERT_TRUE(Ui().Click("Canvas/CreateClassroom/CreateButton"));
    // If the creation is refused the screen stays where it is, and the message shown then explains
    // the failure.
    ASSERT_TRUE(Lands(Name::TeacherDashboard)) << MessageBody();
    EXPECT_EQ(SimplePopup::instance->popupTitle->text(), "CLASSROOM CREATED");
    EXPECT_EQ(MessageBody(), "Your classroom 'Story Time' has been successfully created.");
    EXPECT_EQ(create->classroomName->text(), "");
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    ASSERT_TRUE(WaitFor([] { return Contains(RowTexts(kClassRows, "ClassName"), "Story Time"); }));
    // The id is read from the service's own database, limited to this teacher's class rooms. It
    // proves the row was really stored, and the checks on its type and its students below reuse
    // it.
    const std::int64_t classId = QueryInt("SELECT id FROM classes WHERE name = 'Story Time' AND owner_id = ?",
                                          server.seeded().teacherId);
    ASSERT_GT(classId, 0);
    EXPECT_EQ(QueryInt("SELECT type_id FROM classes WHERE id = ?", classId), create->ClassesTypesIDs[2]);
    // The fields start empty again.
    EXPECT_EQ(create->classroomName->text(), "");

    ASSERT_NO_FATAL_FAILURE(OpenClass("Story Time"));
    EXPECT_TRUE(RowTexts(kStudentRows, "StudentName").empty());
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/AddStudentButton"));
    ASSERT_TRUE(Lands(Name::CreateStudent));
    auto* student = Screen<CreateStudent>();
    ASSERT_TRUE(WaitFor([&] { return !student->gradeIDs.empty(); }));
    // A name of blanks is refused before anything is sent.
    const int before = RequestsTo("api/v2/create_student/");
    ASSERT_TRUE(Ui().Type("Canvas/CreateStudent/FirstName", "  "));
    ASSERT_TRUE(Ui().Type("Canvas/CreateStudent/LastName", "Diaz"));
    Settle(2);
    // Unlike the new class room screen, this one leaves its button enabled with a first name of
    // blanks; the refusal comes only on the click, as a message.
    ASSERT_TRUE(student->createButton->interactable());
    ASSERT_TRUE(Ui().Click("Canvas/CreateStudent/CreateButton"));
    EXPECT_TRUE(MessageShows("first name is invalid"));
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    // An unchanged count shows that the refusal was made on the screen and not by the service.
    EXPECT_EQ(RequestsTo("api/v2/create_student/"), before);
    student->studentName->SetText("");
    ASSERT_TRUE(Ui().Type("Canvas/CreateStudent/FirstName", "Lucía"));
    ASSERT_TRUE(Ui().Click("Canvas/CreateStudent/CreateButton"));
    ASSERT_TRUE(Lands(Name::TeacherDashboard));
    // The new account is shown once; Copy puts it on the clipboard.
    const Account account = ShownAccount();
    // The accented letter is dropped from the user name, not turned into a plain i: "Lucía" and
    // "Diaz" give "luca" and "diaz", then the number 1.
    EXPECT_EQ(account.username, "lucadiaz1");
    // The password cannot be known in advance, so it is read from the popup and used again for the
    // clipboard check and the sign-in at the end.
    ASSERT_FALSE(account.password.empty());
    EXPECT_EQ(AskBody(), "User name: lucadiaz1\nPassword: " + account.password + "\n" +
                             LocalizationManger::Localize("student_account_note"));
    ASSERT_TRUE(Ui().Click("Canvas/ConfirmationPopup/Panel/Card/YesButton"));
    // The clipboard gets the two account lines only; the note that follows them in the popup is
    // left out.
    EXPECT_EQ(clipboard->text, "User name: lucadiaz1\nPassword: " + account.password);
    EXPECT_TRUE(MessageShows(LocalizationManger::Localize("student_account_copied")));
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    EXPECT_EQ(QueryInt("SELECT count(*) FROM class_students WHERE class_id = ?", classId), 1);
    // The landing on the dashboard does not mean its loading is over, so the next click waits
    // until the spinner is gone.
    ASSERT_TRUE(WaitFor([] { return SpinnerHidden(); }));
    ASSERT_NO_FATAL_FAILURE(OpenClass("Story Time"));
    // The shown name keeps the accent that the user name lost.
    EXPECT_EQ(RowTexts(kStudentRows, "StudentName"), (std::vector<std::string>{"Lucía"}));

    // The student signs in with what was shown.
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/TopBar/BackButton"));
    ASSERT_TRUE(Lands(Name::TeacherDashboard));
    ASSERT_TRUE(Ui().Click("Canvas/TeacherDashboard/TopBar/LogoutButton"));
    ASSERT_TRUE(Lands(AccountScreenName::Start));
    ASSERT_NO_FATAL_FAILURE(SignInWith(account.username, account.password));
    // Waits for the stored user to change rather than for a screen: this is what shows that the
    // new account, and not the teacher's, is now signed in.
    ASSERT_TRUE(WaitFor([] { return App::reference->persistance->GetUser().username == "lucadiaz1"; }, 2000));
    EXPECT_EQ(App::reference->persistance->GetUser().userType, "student");
}

// A parent's children belong to no class room: "Add a student" on My Kids makes an own child,
// whose account is shown once, and My Kids then lists the child.
TEST_F(ClassroomScreensTest, AParentAddsAChildFromMyKids) {
    ASSERT_NO_FATAL_FAILURE(SignIn("parent"));
    // A parent has no dashboard in between: the sign-in leads straight to the class details
    // screen, which serves as My Kids.
    ASSERT_TRUE(Lands(Name::ClassroomDetails));
    // One child is there from the start. Waiting for it gives the later count of two a known
    // starting point.
    ASSERT_TRUE(WaitFor([] { return RowTexts(kStudentRows, "StudentName").size() == 1; }));
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/AddStudentButton"));
    ASSERT_TRUE(Lands(Name::CreateStudent));
    auto* student = Screen<CreateStudent>();
    ASSERT_TRUE(WaitFor([&] { return !student->gradeIDs.empty(); }));
    ASSERT_TRUE(Ui().Type("Canvas/CreateStudent/FirstName", "Tomas"));
    ASSERT_TRUE(Ui().Type("Canvas/CreateStudent/LastName", "Okafor"));
    Settle(2);
    EXPECT_FALSE(student->noGradesText->gameObject()->activeInHierarchy());
    ASSERT_TRUE(student->createButton->interactable());
    ASSERT_TRUE(Ui().Click("Canvas/CreateStudent/CreateButton"));
    // The account popup is answered before the landing is checked, and here the parent returns to
    // My Kids, not to the dashboard as a teacher does.
    const Account account = ShownAccount();
    EXPECT_EQ(account.username, "tomasokafor1");
    // No declines the copy, so the clipboard must still be empty at the end of the test.
    ASSERT_TRUE(Ui().Click("Canvas/ConfirmationPopup/Panel/Card/NoButton"));
    ASSERT_TRUE(Lands(Name::ClassroomDetails));
    ASSERT_TRUE(WaitFor([] { return RowTexts(kStudentRows, "StudentName").size() == 2; }));
    EXPECT_EQ(RowTexts(kStudentRows, "StudentName"), (std::vector<std::string>{"Mika", "Tomas"}));
    // Two links: the child the parent already had and the new one.
    EXPECT_EQ(QueryInt("SELECT count(*) FROM parent_children WHERE parent_id = ?", server.seeded().parentId), 2);
    // The child joined no class room.
    EXPECT_EQ(QueryInt("SELECT count(*) FROM class_students cs JOIN users u ON u.id = cs.student_id WHERE "
                       "u.username = 'tomasokafor1' AND cs.class_id > ?",
                       0),
              0);
    // Nothing was copied without asking.
    EXPECT_EQ(clipboard->text, "");
}

TEST_F(ClassroomScreensTest, WithoutTypesOrGradesNothingCanBeCreated) {
    // The service lists no class-room types and no grades.
    for (const char* path : {"api/classestypes/", "api/grades/"}) {
        // A status of 200 with an empty list is a valid answer, not a failed request, so this
        // tests "there are none" rather than "could not load". The rules are added before the
        // sign-in so that no earlier request gets the real lists.
        zeltor::service::FaultRule empty;
        empty.path = path;
        empty.status = 200;
        empty.body = "[]";
        server.faults().Add(empty);
    }
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    ASSERT_TRUE(Ui().Click("Canvas/TeacherDashboard/CreateClassroomButton"));
    ASSERT_TRUE(Lands(Name::CreateClassroom));
    auto* create = Screen<CreateClassroom>();
    // An empty list leaves nothing on the screen to wait for, so the test waits for the request
    // and then gives its reply time to be handled. Otherwise ClassesTypesIDs could be empty just
    // because no reply had come.
    ASSERT_TRUE(WaitFor([&] { return RequestsTo("api/classestypes/") >= 1; }));
    Settle(20);
    // Both text fields are filled so that the missing type is the only thing left to keep the
    // button disabled.
    ASSERT_TRUE(Ui().Type("Canvas/CreateClassroom/ClassroomName", "Empty"));
    ASSERT_TRUE(Ui().Type("Canvas/CreateClassroom/ClassroomDescription", "No type"));
    Settle(2);
    EXPECT_TRUE(create->ClassesTypesIDs.empty());
    EXPECT_FALSE(create->createButton->interactable());
    EXPECT_TRUE(create->noTypesText->gameObject()->activeInHierarchy());
    // The method is part of the pattern because the dashboard reads its list from the same path
    // with GET, and those requests must not be counted.
    const int before = RequestsTo("POST /api/classes/");
    // The handler is called directly since a disabled button cannot be clicked. It has to refuse
    // by itself, with a message and without a request.
    create->OnCreateClass();
    EXPECT_TRUE(MessageShows(LocalizationManger::Localize("create_class_no_type")));
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    EXPECT_EQ(RequestsTo("POST /api/classes/"), before);

    ASSERT_TRUE(Ui().Click("Canvas/CreateClassroom/TopBar/BackButton"));
    ASSERT_TRUE(Lands(Name::TeacherDashboard));
    ASSERT_NO_FATAL_FAILURE(OpenClass("Room 4 Readers"));
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/AddStudentButton"));
    ASSERT_TRUE(Lands(Name::CreateStudent));
    auto* student = Screen<CreateStudent>();
    ASSERT_TRUE(WaitFor([&] { return RequestsTo("api/grades/") >= 1; }));
    // As with the types above, the empty reply shows nothing to wait for, so it gets time to be
    // handled before the button is judged.
    Settle(20);
    ASSERT_TRUE(Ui().Type("Canvas/CreateStudent/FirstName", "Ana"));
    ASSERT_TRUE(Ui().Type("Canvas/CreateStudent/LastName", "Diaz"));
    Settle(2);
    EXPECT_FALSE(student->createButton->interactable());
    student->OnCreateStudent();
    EXPECT_TRUE(MessageShows(LocalizationManger::Localize("create_student_no_grade")));
    // No student is created anywhere in this test, so the count is compared with zero and needs no
    // earlier reading.
    EXPECT_EQ(RequestsTo("api/v2/create_student/"), 0);
}

// The dashboard's Create opens an empty editor that can go on to the questions, whatever
// resource was opened for editing before.
TEST_F(ClassroomScreensTest, CreateOnTheDashboardOpensANewResourceReadyForItsQuestions) {
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    ZeltorKorvoGames::Core::Resource earlier;
    // The resource exists only in the stored edit data, as if an editor had been left with it.
    earlier.id = 77;
    App::reference->persistance->SaveEditData(earlier);
    ASSERT_TRUE(Ui().Click("Canvas/TeacherDashboard/CreateResourceButton"));
    ASSERT_TRUE(Lands(Name::CreateResource));
    Settle(5);
    // Opening the editor through Create must drop the stored resource; if it stayed, the editor
    // could take the new work for a change to resource 77.
    EXPECT_EQ(App::reference->persistance->GetEditResourceData(), nullptr);
    auto* editor = manager->GetScreenByName(Name::CreateResource)->GetComponent<CreateResourceScreen>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->continueButton->interactable());
    // No resource was asked for by its id, so the editor did not try to load the earlier one
    // either.
    EXPECT_EQ(RequestsTo("api/resources_info/"), 0);
}

TEST_F(ClassroomScreensTest, TheNextTeacherSeesNothingOfTheLastOne) {
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    // The class room is opened only to fill the class details screen with the first teacher's
    // data; without it the last checks of this test would have nothing to find.
    ASSERT_NO_FATAL_FAILURE(OpenClass("Room 4 Readers"));
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/TopBar/BackButton"));
    ASSERT_TRUE(Lands(Name::TeacherDashboard));
    ASSERT_TRUE(Ui().Click("Canvas/TeacherDashboard/TopBar/LogoutButton"));
    ASSERT_TRUE(Lands(AccountScreenName::Start));
    // Hold the second teacher's class list, so the screen is seen before its reply.
    zeltor::service::FaultRule hold;
    hold.path = "api/classes/";
    // Only the reading of the list is held back; other methods on the same path are not touched.
    hold.method = "GET";
    hold.hold = true;
    server.faults().Add(hold);
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher2"));
    ASSERT_TRUE(Lands(Name::TeacherDashboard));
    // With the reply held, empty rows can only mean that the old ones were cleared. Without the
    // hold, the new list could replace them before anyone looked, and a short glimpse of the last
    // teacher's rows would go unnoticed.
    Settle(5);
    EXPECT_TRUE(RowTexts(kClassRows, "ClassName").empty());
    // Release lets the waiting reply go; Clear then removes the rule, so later requests for the
    // list are not held again.
    server.faults().Release("api/classes/");
    server.faults().Clear();
    ASSERT_TRUE(WaitFor([] { return !RowTexts(kClassRows, "ClassName").empty(); }));
    EXPECT_EQ(RowTexts(kClassRows, "ClassName"), (std::vector<std::string>{"Art Corner"}));
    // Nor does the class details screen keep the last teacher's class room.
    auto* details = Screen<ClassroomDetails>();
    // The screen is opened without a class room chosen, so whatever it shows can only be left over
    // from earlier. The title is checked just for not being the old name; what it reads instead is
    // not fixed here.
    details->classData = nullptr;
    manager->ChangeTo(Name::ClassroomDetails);
    ASSERT_TRUE(Lands(Name::ClassroomDetails));
    Settle(5);
    EXPECT_NE(Text("Canvas/ClassroomDetails/TopBar/ClassroomName"), "Room 4 Readers");
    EXPECT_TRUE(RowTexts(kStudentRows, "StudentName").empty());
}

}  // namespace
