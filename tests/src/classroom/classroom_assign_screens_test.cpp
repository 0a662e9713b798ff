// The screen UI's assigning of sparks by clicks against the stand-in service: the due date
// from its picker, a spark assigned to the class, and what "new assignment" opens on the
// spark and resource lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/services.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "service/database.h"
#include "engine/anim/animator.h"
#include "src/classroom/screens/assign_resource_popup.h"
#include "src/ui/widgets/date_picker_popup.h"
#include "src/classroom/screens/assigned_resources_screen.h"
#include "src/classroom/screens/assignment_details.h"
#include "src/classroom/screens/classroom_details.h"
#include "src/classroom/screens/create_classroom.h"
#include "src/classroom/screens/create_student.h"
#include "src/classroom/screens/teacher_dashboard.h"
#include "src/authoring/screens/create_resource_screen.h"
#include "tests/src/classroom/classroom_screens_fixture.h"

namespace {

using namespace classroomtest;

// The due date is chosen on the date picker the date opens; closing the popup plays its
// exit and switches it off half a second later.
TEST_F(ClassroomScreensTest, TheDueDateComesFromThePickerAndClosingPlaysTheExit) {
    // ASSERT_NO_FATAL_FAILURE is needed around helpers that assert: a fatal failure inside one
    // returns only from the helper, and without the wrapper the test would carry on from the wrong
    // screen.
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    ASSERT_NO_FATAL_FAILURE(OpenClass("Room 4 Readers"));
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/SparkMenu/AssignSparkButton"));
    AssignResourcePopup* popup = Popup();
    // The student rows arrive from the service, so the test waits for both of them and for the
    // spinner to go before it clicks anything on the popup.
    ASSERT_TRUE(WaitFor([&] { return RowTexts("Canvas/AssignResourcePopup/Card/StudentList/Content", "StudentName").size() == 2 && SpinnerHidden(); }));
    auto* picker = popup->datePicker.Get();
    // Fatal because the next lines dereference the picker; a null one has to end the test here.
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(picker->gameObject()->activeInHierarchy());
    ASSERT_TRUE(Ui().Click("Canvas/AssignResourcePopup/Card/DateButton"));
    ASSERT_TRUE(picker->gameObject()->activeInHierarchy());
    Settle(2);
    // Next year keeps the date ahead of today whenever the test runs. Month 2 and day 3 differ, so
    // a swap of the two would show in both the label and the stored date.
    const int year = engine::text::DateTime::Now().Year() + 1;
    picker->SetDate(year, 2, 3);
    ASSERT_TRUE(Ui().Click("Canvas/AssignResourcePopup/DatePicker/Card/ConfirmButton"));
    EXPECT_FALSE(picker->gameObject()->activeInHierarchy());
    EXPECT_EQ(popup->dateText->text(), "2/3/" + std::to_string(year));

    ASSERT_TRUE(Ui().Type("Canvas/AssignResourcePopup/Card/TitleGroup/TitleInput", "Make a quiz"));
    ASSERT_TRUE(Ui().Type("Canvas/AssignResourcePopup/Card/MessageInput", "About our trip"));
    ASSERT_TRUE(Ui().Click("Canvas/AssignResourcePopup/Card/SelectAllButton"));
    // Sets the entry without raising the dropdown's change callback, so nothing that listens for a
    // change runs here.
    popup->gamesDropdown->SetValueWithoutNotify(2);
    ASSERT_TRUE(Ui().Click("Canvas/AssignResourcePopup/Card/AssignButton"));
    ASSERT_TRUE(Lands(Name::AssignedResources));
    std::string due;
    // The store is only used inside the callback, so the result is carried out through the
    // captured string. If no row has the title, value_or gives an empty string and the comparison
    // below fails with a readable message.
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        due = store.QueryText("SELECT due_date FROM assignments WHERE title = 'Make a quiz'").value_or("");
    });
    // The label and the store write the same day differently: for the year 2031 the popup shows
    // 2/3/2031, while the row holds 2031/02/03, year first and zero-padded.
    EXPECT_EQ(due, std::to_string(year) + "/02/03");
    // The confirmation message is still up after assigning, so it is dismissed before the list's
    // own button is clicked.
    ASSERT_NO_FATAL_FAILURE(Dismiss());

    // Close: still up while the exit plays, off once it has.
    ASSERT_TRUE(Ui().Click("Canvas/AssignedResourcesScreen/NewAssignmentButton"));
    ASSERT_TRUE(WaitFor([&] { return popup->gameObject()->activeInHierarchy() && SpinnerHidden(); }));
    // Leaves text in the field so that the empty-message check after closing has something to
    // prove.
    ASSERT_TRUE(Ui().Type("Canvas/AssignResourcePopup/Card/MessageInput", "Not sent"));
    ASSERT_TRUE(Ui().Click("Canvas/AssignResourcePopup/Card/CloseButton"));
    // Read right after the click, with no waiting between: the object is still active, the message
    // is already cleared and layer 0 of the animator is in the exit state. Only the switch-off
    // comes later, hence the wait that follows.
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->assignmentMessage->text(), "");
    EXPECT_EQ(popup->animator->GetCurrentAnimatorStateInfo(0).IsName(ZeltorScreen::kExitState), true);
    ASSERT_TRUE(WaitFor([&] { return !popup->gameObject()->activeSelf(); }));
    // Reopened, it stands at full size.
    ASSERT_TRUE(Ui().Click("Canvas/AssignedResourcesScreen/NewAssignmentButton"));
    ASSERT_TRUE(WaitFor([&] { return popup->gameObject()->activeInHierarchy(); }));
    Settle(5);
    // A card scale left over from the exit would show here as something other than 1.
    EXPECT_FLOAT_EQ(Find("Canvas/AssignResourcePopup/Card")->transform()->localScale().x, 1.0f);
}

TEST_F(ClassroomScreensTest, ASparkIsAssignedToTheClassAndItsConfirmationStays) {
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    ASSERT_NO_FATAL_FAILURE(OpenClass("Room 4 Readers"));
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/SparkMenu/AssignSparkButton"));
    AssignResourcePopup* popup = Popup();
    ASSERT_TRUE(WaitFor([&] { return RowTexts("Canvas/AssignResourcePopup/Card/StudentList/Content", "StudentName").size() == 2 && SpinnerHidden(); }));
    // The class entries are those of the reply, once each, however often the popup opens.
    EXPECT_EQ(popup->classIDs, (std::vector<int>{static_cast<int>(server.seeded().classIds[0]),
                                                 static_cast<int>(server.seeded().classIds[1])}));
    ASSERT_TRUE(Ui().Type("Canvas/AssignResourcePopup/Card/TitleGroup/TitleInput", "Make a quiz"));
    ASSERT_TRUE(Ui().Type("Canvas/AssignResourcePopup/Card/MessageInput", "About our trip"));
    ASSERT_TRUE(Ui().Click("Canvas/AssignResourcePopup/Card/SelectAllButton"));
    // The game is read when assigning: Gulpfin, the second game of the list.
    popup->gamesDropdown->SetValueWithoutNotify(2);
    // Counted just before the click, so the check below is on the difference: exactly one request
    // for one press, whatever was sent earlier.
    const int before = RequestsTo("POST /api/v2/assign_resources/");
    ASSERT_TRUE(Ui().Click("Canvas/AssignResourcePopup/Card/AssignButton"));
    ASSERT_TRUE(Lands(Name::AssignedResources));
    EXPECT_EQ(RequestsTo("POST /api/v2/assign_resources/"), before + 1);
    EXPECT_TRUE(MessageShows("Assignment completed!."));
    // Gives anything delayed, such as the popup's own switch-off after its exit, time to run; the
    // message must outlast it.
    Settle(60);
    EXPECT_TRUE(MessageShows("Assignment completed!."));
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    // Matches on title and class together, so the row must belong to the opened class. The stored
    // type is 7 although the dropdown stood at 2: the entry's position is not what ends up in the
    // table.
    EXPECT_EQ(QueryInt("SELECT assignment_type FROM assignments WHERE title = 'Make a quiz' AND class_id = ?",
                       server.seeded().classIds[0]),
              7);
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    ASSERT_TRUE(WaitFor([&] { return Contains(RowTexts(kAssignmentRows, "ResourceName"), "Make a quiz"); }));
    EXPECT_TRUE(Screen<AssignedResourcesScreen>()->isSparkResource);
}

// The list of a class's assignments offers a new one of its own kind.
TEST_F(ClassroomScreensTest, NewAssignmentOnTheSparkListOpensTheSparkPopupAndOnTheResourceListTheResources) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    ASSERT_NO_FATAL_FAILURE(OpenClass("Room 4 Readers"));
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/SparkMenu/ViewSparksButton"));
    ASSERT_TRUE(Lands(Name::AssignedResources));
    ASSERT_TRUE(WaitFor([] { return SpinnerHidden(); }));
    // Fatal because the rest depends on it: the same button is pressed for both kinds of list, and
    // this flag tells them apart.
    ASSERT_TRUE(Screen<AssignedResourcesScreen>()->isSparkResource);
    ASSERT_TRUE(Ui().Click("Canvas/AssignedResourcesScreen/NewAssignmentButton"));
    AssignResourcePopup* popup = Popup();
    ASSERT_TRUE(WaitFor([&] { return popup->gameObject()->activeInHierarchy(); }));
    EXPECT_TRUE(popup->isAssignSparkPopup);
    // Waits for the students to load before closing, so the popup is not closed in the middle of
    // its loading.
    ASSERT_TRUE(WaitFor([&] { return RowTexts("Canvas/AssignResourcePopup/Card/StudentList/Content", "StudentName").size() == 2 && SpinnerHidden(); }));
    ASSERT_TRUE(Ui().Click("Canvas/AssignResourcePopup/Card/CloseButton"));
    // The exit has to finish first; until then the popup is still active over the list whose Back
    // button comes next.
    ASSERT_TRUE(WaitFor([&] { return !popup->gameObject()->activeInHierarchy(); }));

    ASSERT_TRUE(Ui().Click("Canvas/AssignedResourcesScreen/TopBar/BackButton"));
    ASSERT_TRUE(Lands(Name::ClassroomDetails));
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/ViewAssignedButton"));
    ASSERT_TRUE(Lands(Name::AssignedResources));
    ASSERT_TRUE(WaitFor([] { return SpinnerHidden(); }));
    // The same screen object is used again, so this also shows that the flag set by the spark
    // visit does not stick.
    ASSERT_FALSE(Screen<AssignedResourcesScreen>()->isSparkResource);
    ASSERT_TRUE(Ui().Click("Canvas/AssignedResourcesScreen/NewAssignmentButton"));
    ASSERT_TRUE(Lands(ScreenName::ResourceListScreen));
}

}  // namespace
