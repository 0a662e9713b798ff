// The screen UI's assigning of resources by clicks against the stand-in service: from a
// resource's detail to the chosen students, one the student already has, what an
// assignment puts away and what the assign popup refuses.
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
#include "src/classroom/screens/assigned_resources_screen.h"
#include "src/classroom/screens/assignment_details.h"
#include "src/classroom/screens/classroom_details.h"
#include "src/classroom/screens/classroom_screen_cache.h"
#include "src/classroom/screens/create_classroom.h"
#include "src/classroom/screens/create_student.h"
#include "src/classroom/screens/selectable_student_item.h"
#include "src/classroom/screens/teacher_dashboard.h"
#include "src/authoring/screens/create_resource_screen.h"
#include "src/core/localization_manger.h"
#include "src/resources/screens/resource_detail_screen.h"
#include "src/resources/screens/resource_list_screen.h"
#include "src/resources/screens/zeltor_scroll.h"
#include "src/ui/popups.h"
#include "tests/src/classroom/classroom_screens_fixture.h"

namespace {

using namespace classroomtest;

TEST_F(ClassroomScreensTest, AResourceIsAssignedFromItsDetailToTheChosenStudents) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    OpenedDetail opened;
    ASSERT_NO_FATAL_FAILURE(OpenFirstDetailFromClass("Room 4 Readers", true, &opened));
    // A copy, so the title and id can still be compared after the detail screen has been put away.
    const ZeltorKorvoGames::Core::Resource chosen = opened.resource;
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/AssignGroup/AssignButton"));
    AssignResourcePopup* popup = Popup();
    const std::string rows = "Canvas/AssignResourcePopup/Card/StudentList/Content";
    // Both conditions matter: the rows must be listed and the spinner gone before a student is
    // picked. On a timeout the message prints each part, to show which one was missing.
    ASSERT_TRUE(WaitFor([&] { return RowTexts(rows, "StudentName").size() == 2 && SpinnerHidden(); }))
        << RowTexts(rows, "StudentName").size() << " rows, spinner hidden " << SpinnerHidden() << ", popup shown "
        << popup->gameObject()->activeSelf() << ", " << MessageBody();
    // Resource mode: no spark title, the resource's own game, locked.
    EXPECT_FALSE(popup->isAssignSparkPopup);
    EXPECT_FALSE(popup->titleGroup->activeSelf());
    EXPECT_EQ(popup->title->text(), LocalizationManger::Localize("assigning_for") + chosen.title);
    // The dropdown holds just the resource's own game and cannot be changed, unlike in spark mode,
    // where the teacher picks one.
    EXPECT_FALSE(popup->gamesDropdown->interactable());
    EXPECT_EQ(popup->gamesDropdown->options.size(), 1u);
    EXPECT_EQ(popup->resourceID, chosen.id);
    // Only the first student.
    auto* first = Find(rows + "/SelectableStudentItem0")->GetComponent<ZeltorKorvoGames::UI::Popups::SelectableStudentItem>();
    // One of the two listed students is chosen, so the single assignment_students row checked
    // later shows that the selection was respected and not the whole class sent.
    first->Select();
    ASSERT_TRUE(Ui().Type("Canvas/AssignResourcePopup/Card/MessageInput", "Read it twice"));
    // Counted just before the click, so that before + 1 means this click sent exactly one request,
    // whatever was sent earlier.
    const int before = RequestsTo("POST /api/v2/assign_resources/");
    ASSERT_TRUE(Ui().Click("Canvas/AssignResourcePopup/Card/AssignButton"));
    ASSERT_TRUE(Lands(Name::AssignedResources));
    EXPECT_EQ(RequestsTo("POST /api/v2/assign_resources/"), before + 1);
    EXPECT_TRUE(MessageShows("Assignment completed!."));
    // The message typed above singles out the new row, since the same resource may have other
    // assignments in the store.
    const std::int64_t assignment = QueryInt(
        "SELECT id FROM assignments WHERE resource_id = ? AND message = 'Read it twice' AND is_spark = 0", chosen.id);
    ASSERT_GT(assignment, 0);
    EXPECT_EQ(QueryInt("SELECT class_id FROM assignments WHERE id = ?", assignment), server.seeded().classIds[0]);
    EXPECT_EQ(QueryInt("SELECT count(*) FROM assignment_students WHERE assignment_id = ?", assignment), 1);
    EXPECT_EQ(QueryInt("SELECT student_id FROM assignment_students WHERE assignment_id = ?", assignment),
              first->GetKidID());
    // The confirmation lies over the new screen and is closed before the list is examined.
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    // The class's assigned resources, the new one among them.
    EXPECT_FALSE(Screen<AssignedResourcesScreen>()->isSparkResource);
    ASSERT_TRUE(WaitFor([&] { return Contains(RowTexts(kAssignmentRows, "ResourceName"), chosen.title); }));
    // Each resource row shows the resource's picture from the service, when it has one.
    auto listed = ClassroomScreenCache::Get().cacheAssignmentData;
    ASSERT_NE(listed, nullptr);
    // Counts the rows that have a picture, so the loop cannot pass merely because every icon was
    // empty.
    int pictures = 0;
    for (std::size_t i = 0; i < listed->size(); ++i) {
        // Rows are numbered in the order of the cached list, so entry i of the cache belongs to
        // AssignedResourceItem i.
        const std::string row = std::string(kAssignmentRows) + "/AssignedResourceItem" + std::to_string(i);
        if ((*listed)[i].icon.empty()) {
            // Without an address the icon object is switched off rather than left blank.
            EXPECT_FALSE(FindAny(row + "/Icon")->activeSelf()) << row;
            continue;
        }
        ++pictures;
        EXPECT_TRUE(WaitFor([&] { return PictureShown(row); })) << row;
    }
    // The seeded quiz and word game have pictures.
    EXPECT_GE(pictures, 2);
}

// The service refuses a resource the student already has open; the popup says so and stays.
TEST_F(ClassroomScreensTest, AResourceTheStudentAlreadyHasOpenIsReportedAsAlreadyAssigned) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    // The refused request is logged as an error, so it is announced before the click that causes
    // it.
    h.ExpectLog(engine::LogLevel::Error, "400");
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    OpenedDetail opened;
    ASSERT_NO_FATAL_FAILURE(OpenFirstDetailFromClass("Room 4 Readers", true, &opened));
    const ZeltorKorvoGames::Core::Resource chosen = opened.resource;
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/AssignGroup/AssignButton"));
    AssignResourcePopup* popup = Popup();
    const std::string rows = "Canvas/AssignResourcePopup/Card/StudentList/Content";
    ASSERT_TRUE(WaitFor([&] { return RowTexts(rows, "StudentName").size() == 2 && SpinnerHidden(); }));
    auto* first = Find(rows + "/SelectableStudentItem0")->GetComponent<ZeltorKorvoGames::UI::Popups::SelectableStudentItem>();
    // The first student already has it open, from an earlier assignment.
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        // Planted after the popup has listed its students, so the popup has no way to know of it
        // and the refusal has to come from the service.
        store.Run("INSERT INTO assignments(assigner_id, class_id, resource_id, is_spark, game, title, message, due_date, "
                  "created_at) VALUES (?, ?, ?, 0, 3, 'Earlier', 'Earlier', '2030/06/30', 0)",
                  server.seeded().teacherId, server.seeded().classIds[0], chosen.id);
        // LastInsertId is evaluated before this statement runs, so it still gives the id of the
        // assignment inserted just above.
        store.Run("INSERT INTO assignment_students(assignment_id, student_id) VALUES (?, ?)", store.LastInsertId(),
                  first->GetKidID());
    });
    // Taken after the planting, so the earlier assignment is already included and any growth would
    // come from the refused attempt.
    const std::int64_t before = QueryInt("SELECT count(*) FROM assignments WHERE resource_id = ?", chosen.id);
    first->Select();
    ASSERT_TRUE(Ui().Type("Canvas/AssignResourcePopup/Card/MessageInput", "Once more"));
    ASSERT_TRUE(Ui().Click("Canvas/AssignResourcePopup/Card/AssignButton"));
    // The text is compared exactly as the app spells it; correcting the wording on one side alone
    // breaks this check.
    ASSERT_TRUE(WaitFor([] { return MessageShows("Alrady assigned!!."); }, 2000)) << MessageBody();
    EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
    EXPECT_EQ(QueryInt("SELECT count(*) FROM assignments WHERE resource_id = ?", chosen.id), before);
}

// Once an assignment is made every overlay of the menu goes away with the popup, the
// detail it was made from among them, and only the confirmation stays; the list then
// shows its cards again.
TEST_F(ClassroomScreensTest, AnAssignmentPutsEveryOverlayAwayButItsConfirmation) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    // The hub holds the menu's shared overlays, whose state is checked after the assignment.
    auto* hub = ZeltorKorvoGames::UI::Popups::Popups::instance.Get();
    ASSERT_NE(hub, nullptr);
    OpenedDetail opened;
    ASSERT_NO_FATAL_FAILURE(OpenFirstDetailFromClass("Room 4 Readers", false, &opened));
    auto* list = opened.list;
    auto* detail = opened.detail;
    const int chosen = opened.resource.id;
    // An open detail hides the cards. This is the starting state that the last check of the test
    // expects to be undone.
    EXPECT_FALSE(list->content->gameObject()->activeSelf());
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/AssignGroup/AssignButton"));
    const std::string rows = "Canvas/AssignResourcePopup/Card/StudentList/Content";
    ASSERT_TRUE(WaitFor([&] { return RowTexts(rows, "StudentName").size() == 2 && SpinnerHidden(); }));
    // Goes through the select-all button, where the earlier test picks a single row.
    ASSERT_TRUE(Ui().Click("Canvas/AssignResourcePopup/Card/SelectAllButton"));
    ASSERT_TRUE(Ui().Type("Canvas/AssignResourcePopup/Card/MessageInput", "Play before Friday"));
    ASSERT_TRUE(Ui().Click("Canvas/AssignResourcePopup/Card/AssignButton"));
    ASSERT_TRUE(Lands(Name::AssignedResources));
    EXPECT_GT(QueryInt("SELECT count(*) FROM assignments WHERE resource_id = ? AND message = 'Play before Friday'", chosen), 0);
    // The detail was opened on the list screen, not by the popup, yet finishing the assignment has
    // to close it too.
    EXPECT_FALSE(detail->gameObject()->activeSelf());
    // The popup plays its way out before it switches off.
    EXPECT_TRUE(WaitFor([&] { return !Popup()->gameObject()->activeSelf(); }));
    EXPECT_FALSE(hub->userProfileDrawer->activeSelf());
    EXPECT_FALSE(hub->selectSchoolPopup->activeSelf());
    EXPECT_FALSE(hub->searchPanel->activeSelf());
    EXPECT_TRUE(MessageShows("Assignment completed!."));
    // The popup's closing runs on for a while after the landing, so the confirmation is checked
    // again later to show that nothing takes it down with the rest.
    Settle(30);
    EXPECT_TRUE(MessageShows("Assignment completed!."));
    ASSERT_NO_FATAL_FAILURE(Dismiss());

    // The next resource to assign starts from the cards, not from the detail put away.
    ASSERT_TRUE(Ui().Click("Canvas/AssignedResourcesScreen/TopBar/BackButton"));
    ASSERT_TRUE(Lands(Name::ClassroomDetails));
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/AssignResourceButton"));
    ASSERT_TRUE(Lands(ScreenName::ResourceListScreen));
    // Waits until the scroll has cards in use and loading has ended; checking earlier could look
    // at a list not yet filled.
    ASSERT_TRUE(WaitFor([&] { return !list->zeltorPooledScroll->activeElements().empty() && SpinnerHidden(); }));
    EXPECT_FALSE(detail->gameObject()->activeSelf());
    EXPECT_TRUE(list->content->gameObject()->activeInHierarchy());
}

// Opens the popup in spark mode, where title and game are the teacher's to fill in. Five
// incomplete or wrong forms must each be refused with their own message and send nothing; then a
// complete form for another class goes through.
TEST_F(ClassroomScreensTest, TheAssignPopupRefusesInOrderAndFollowsTheChosenClass) {
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    ASSERT_NO_FATAL_FAILURE(OpenClass("Room 4 Readers"));
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/SparkMenu/AssignSparkButton"));
    AssignResourcePopup* popup = Popup();
    const std::string rows = "Canvas/AssignResourcePopup/Card/StudentList/Content";
    ASSERT_TRUE(WaitFor([&] { return RowTexts(rows, "StudentName").size() == 2 && SpinnerHidden(); }));
    const int before = RequestsTo("POST /api/v2/assign_resources/");
    struct Case {
        const char* what;
        const char* title;
        const char* message;
        bool select;
        // An index into the games dropdown, where 0 stands for no game chosen.
        int game;
        // Days added to the date the popup currently holds, not an absolute date; 0 leaves it as
        // it is.
        int dayShift;
        std::string expected;
    };
    // The expected texts also fix the order of the checks. With nothing filled in, the message is
    // reported first, ahead of title, student and game. "no student" also lacks a game, yet the
    // student is reported, so students are checked before the game. The last row is complete
    // except for its date.
    const std::vector<Case> cases = {
        {"nothing", "", "", false, 0, 0, "No message has been added, please add one."},
        {"no title", "", "Hello", true, 1, 0, "No Title has been added, please add one."},
        {"no student", "T", "Hello", false, 0, 0, "Please add atleast one student."},
        {"no game", "T", "Hello", true, 0, 0, "Please Select a Game."},
        {"yesterday", "T", "Hello", true, 1, -2, "Date is incorrect 2."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case sets title, message, selection and game again, so nothing carries over from
        // the case before.
        popup->titleField->SetText(c.title);
        popup->assignmentMessage->SetText(c.message);
        popup->SelectALlStudents(c.select);
        popup->gamesDropdown->SetValueWithoutNotify(c.game);
        popup->ShiftDate(c.dayShift);
        ASSERT_TRUE(Ui().Click("Canvas/AssignResourcePopup/Card/AssignButton"));
        EXPECT_EQ(MessageBody(), c.expected);
        // The refusal's message has to be closed before the next round can click the assign button
        // beneath it.
        ASSERT_NO_FATAL_FAILURE(Dismiss());
        // ShiftDate is relative, so the shift is taken back: -2 is followed by +2. Otherwise the
        // past date would remain and the valid assignment at the end would be refused.
        popup->ShiftDate(-c.dayShift);
    }
    // An unchanged count shows that all five refusals were made in the popup, before any request
    // went out.
    EXPECT_EQ(RequestsTo("POST /api/v2/assign_resources/"), before);
    // Another class: its own students are listed and its id is the one sent.
    popup->classDropdown->SetValue(1);
    Settle(3);
    // Compares the whole list, so rows left over from the first class would fail it as well.
    EXPECT_EQ(RowTexts(rows, "StudentName"), (std::vector<std::string>{"Mika"}));
    EXPECT_EQ(popup->currentClassID(), static_cast<int>(server.seeded().classIds[1]));
    popup->titleField->SetText("Count to ten");
    popup->assignmentMessage->SetText("Numbers");
    // Selects again because the rows now belong to the new class; the earlier selection was made
    // on the old ones.
    popup->SelectALlStudents(true);
    popup->gamesDropdown->SetValueWithoutNotify(7);
    ASSERT_TRUE(Ui().Click("Canvas/AssignResourcePopup/Card/AssignButton"));
    ASSERT_TRUE(Lands(Name::AssignedResources));
    EXPECT_EQ(QueryInt("SELECT class_id FROM assignments WHERE title = 'Count to ten' AND assigner_id = ?",
                       server.seeded().teacherId),
              server.seeded().classIds[1]);
    // The popup was opened from Room 4 Readers, but the screen that follows must show the class
    // chosen in the popup.
    EXPECT_EQ(Screen<AssignedResourcesScreen>()->classData->className, "Math Explorers");
}

}  // namespace
