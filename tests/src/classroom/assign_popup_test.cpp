// The window UI's assignment wizard and class-room popup, against the stand-in service:
// a teacher creates a class room and a student, then assigns a resource from its card.

#include "src/classroom/assign_popup.h"

#include <gtest/gtest.h>

#include "engine/input/key_code.h"
#include "engine/ui/input_field.h"
#include "service/database.h"
#include "src/classroom/class_room_list.h"
#include "src/classroom/kid_item.h"
#include "src/classroom/screens/assign_resource_popup.h"
#include "src/core/localization_manger.h"
#include "src/resources/resource_card.h"
#include "src/ui/date_picker_popup.h"
#include "src/ui/drawer.h"
#include "src/ui/drawer_toggle.h"
#include "src/games/shell/game_selection_window.h"
#include "src/ui/notification_popup.h"
#include "src/ui/popup_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "tests/src/resources/game_list_test_support.h"

namespace {

using engine::text::DateTime;
using gamelisttest::GameListTest;
using ZeltorKorvo::ResourceCard;
using ZeltorKorvo::SearchFilter;
using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::ZeltorLibUI;
using zeltor::service::Database;
using zeltor::service::MediaStore;

// Pairs the scene's wizard and class-room list with direct queries on the service's store, so a
// test can hold what the UI shows against what was really saved.
class AssignPopupTest : public GameListTest {
protected:
    AssignPopup* Wizard() { return db().AssignPopup->GetComponent<AssignPopup>(); }
    ClassRoomList* Rooms() { return db().CreationWindows->GetComponent<ClassRoomList>(); }
    std::string Notice() {
        return db().NotificationPopup->GetComponent<ZeltorKorvo::Panels::NotificationPopup>()->notificationMessage->text();
    }
    // A query without a result also counts as 0, so an expected 0 proves less than an expected 1.
    int64_t Count(const std::string& sql) {
        int64_t n = 0;
        zeltor_test::WithServiceStore(server, [&](Database& store, MediaStore&) { n = store.QueryInt(sql).value_or(0); });
        return n;
    }
    int64_t FirstResource() {
        int64_t id = 0;
        zeltor_test::WithServiceStore(server, [&](Database& store, MediaStore&) {
            // Ordered by id so that repeated calls return the same resource; tests call this again
            // to compare with the wizard. It gives 0 when there is no such resource.
            id = store.QueryInt("SELECT id FROM resources WHERE status = '4' AND deleted = 0 ORDER BY id").value_or(0);
        });
        return id;
    }
    // Opens the wizard from a card of a public resource, as its Assign button does.
    ResourceCard* OpenFromCard(SearchFilter& filter) {
        ZeltorKorvo::Models::Resource r;
        r.id = static_cast<int>(FirstResource());
        r.title = "Sea animals";
        auto* panel = ActivePanel();
        // The panel keeps the address, not a copy. That is why the filter comes from the test and
        // is not a local of this helper.
        panel->currentFilter = &filter;
        ResourceCard* card = panel->CreateCard(r);
        // A missing card is passed on as null, and the tests assert on it before they use the
        // wizard.
        if (card != nullptr) card->OnAssign();
        return card;
    }
    bool ClassesShown() {
        // The classes come from the service after the wizard has opened, so rows and class names
        // may be read only after this wait.
        return WaitFor([&] { return Wizard()->classesLoaded; });
    }
};

// The full path in resource mode: card, date, recipients, message, then the row in the store. The
// steps follow the wizard's Next button and cannot be swapped.
TEST_F(AssignPopupTest, ATeacherAssignsAResourceFromItsCardToOneStudent) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher.rivera", "lessons2468"));
    SearchFilter filter;
    ASSERT_NE(OpenFromCard(filter), nullptr);
    ASSERT_TRUE(db().AssignPopup->activeSelf());
    AssignPopup* w = Wizard();
    EXPECT_FALSE(w->isAssignSparkPopup);
    EXPECT_EQ(w->title->text(), "Assigning: Sea animals");
    // The heading keeps the resource's title once the popup has run its first frames.
    Settle(3);
    EXPECT_EQ(w->title->text(), "Assigning: Sea animals");
    EXPECT_EQ(w->resourceID, FirstResource());
    EXPECT_TRUE(w->createNewButton->gameObject()->activeSelf());
    // Only a spark takes a title from the teacher; here the title is the resource's.
    EXPECT_FALSE(w->titleField->gameObject()->activeSelf());
    // The order of the keys is the order of the Next button, so index 0 is the date, 1 the
    // recipients and 2 the message.
    EXPECT_EQ(w->assignTabs, (std::vector<std::string>{"date", "recipients", "message"}));
    // The due date starts on today and shows on its button.
    ASSERT_TRUE(w->datePickerText);
    EXPECT_EQ(w->datePickerText->text(), DateTime::Now().ToShortDateString());
    ASSERT_TRUE(ClassesShown());
    ASSERT_FALSE(w->classes.empty());
    EXPECT_EQ(w->classNameText->text(), w->classes.front().name);
    // One row for each student of the class shown, which is the first one.
    EXPECT_EQ(w->Rows().size(), w->classes.front().students.size());
    ASSERT_FALSE(w->Rows().empty());

    // Date, then recipients: in resource mode every row starts cleared.
    ASSERT_TRUE(Ui().Click("Canvas/AssignPopup/Card/NextButton"));
    EXPECT_EQ(w->assignTabIndex, 1);
    for (KidItem* row : w->Rows()) EXPECT_FALSE(row->IsSelected());
    // The row is read once more after the wizard has closed, for the student's id in the query
    // below.
    KidItem* chosen = w->Rows().front();
    chosen->SetSelected();
    ASSERT_TRUE(Ui().Click("Canvas/AssignPopup/Card/NextButton"));
    EXPECT_EQ(w->assignTabIndex, 2);
    // On the last tab Next gives way to Assign, so only one of the two is visible.
    EXPECT_FALSE(w->nextButton->gameObject()->activeSelf());
    ASSERT_TRUE(w->assignButton->gameObject()->activeSelf());
    w->messageField->SetText("Play it before Friday");
    ASSERT_TRUE(Ui().Click("Canvas/AssignPopup/Card/AssignButton"));
    // Both conditions are needed: the notice confirms the answer, and the closed wizard shows that
    // it was taken as a success.
    ASSERT_TRUE(WaitFor([&] { return db().NotificationPopup->activeSelf() && !db().AssignPopup->activeSelf(); }));
    EXPECT_EQ(Notice(), "The assignment was sent.");
    // The join gives one line per assignment and student. Filtered by message, resource, student
    // and class, 1 means that this student got it exactly once.
    EXPECT_EQ(Count("SELECT count(*) FROM assignments a JOIN assignment_students s ON s.assignment_id = a.id WHERE "
                    "a.message = 'Play it before Friday' AND a.resource_id = " + std::to_string(FirstResource()) +
                    " AND s.student_id = " + std::to_string(chosen->GetKidData().id) +
                    " AND a.class_id = " + std::to_string(w->classes.front().id)),
              1);
}

// The same resource again to a student who has it open: the service refuses it, the
// wizard says it was already assigned and nothing new is stored.
TEST_F(AssignPopupTest, AResourceAssignedTwiceToTheSameStudentIsAlreadyAssigned) {
    // Announced before anything is sent, as the refusal in the second round is logged as an error
    // that contains 400.
    h.ExpectLog(engine::LogLevel::Error, "400");
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher.rivera", "lessons2468"));
    const std::string resource = std::to_string(FirstResource());
    int64_t student = 0;
    // Round 0 has to succeed and round 1 has to be refused, with the same resource, student and
    // message in both.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        SearchFilter filter;
        ASSERT_NE(OpenFromCard(filter), nullptr);
        AssignPopup* w = Wizard();
        ASSERT_TRUE(ClassesShown());
        ASSERT_FALSE(w->Rows().empty());
        ASSERT_TRUE(Ui().Click("Canvas/AssignPopup/Card/NextButton"));
        KidItem* chosen = w->Rows().front();
        chosen->SetSelected();
        // Kept outside the loop for the final count. The first row is taken in both rounds, so it
        // is the same student.
        student = chosen->GetKidData().id;
        ASSERT_TRUE(Ui().Click("Canvas/AssignPopup/Card/NextButton"));
        w->messageField->SetText("Twice over");
        ASSERT_TRUE(Ui().Click("Canvas/AssignPopup/Card/AssignButton"));
        if (round == 0) {
            ASSERT_TRUE(WaitFor([&] { return db().NotificationPopup->activeSelf() && !db().AssignPopup->activeSelf(); }));
            continue;
        }
        // A scene object separate from the plain notice, though it carries the same component
        // type. Checking the wrong one would miss the refusal.
        auto* error = db().ErrorPopup->GetComponent<ZeltorKorvo::Panels::NotificationPopup>();
        // Waits for the text as well as the popup, so another error cannot pass for this one. The
        // text is looked up by its key and so follows the language in use.
        ASSERT_TRUE(WaitFor([&] {
            return db().ErrorPopup->activeSelf() &&
                   error->notificationMessage->text() == LocalizationManger::Localize("already_assigned");
        })) << error->notificationMessage->text();
        EXPECT_TRUE(db().AssignPopup->activeSelf()) << "the wizard stays for another choice";
    }
    // Still 1 after two attempts: the refused one left no row behind.
    EXPECT_EQ(Count("SELECT count(*) FROM assignments a JOIN assignment_students s ON s.assignment_id = a.id WHERE "
                    "a.message = 'Twice over' AND a.resource_id = " + resource +
                    " AND s.student_id = " + std::to_string(student)),
              1);
}

TEST_F(AssignPopupTest, InSparkModeTheRecipientsTabSelectsAndLocksTheWholeClass) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher.rivera", "lessons2468"));
    SelectGame(3);
    // Opened without a card or the side menu, so the test has to choose the mode itself.
    ASSERT_NE(ZeltorLibUI::Popups->AddPopup(db().AssignPopup.Get()), nullptr);
    AssignPopup* w = Wizard();
    w->SetSparkMode(true);
    EXPECT_TRUE(w->titleField->gameObject()->activeSelf());
    ASSERT_TRUE(ClassesShown());
    ASSERT_FALSE(w->Rows().empty());
    w->ChangeUITabTo("Recipients");
    // The switch for the whole class is on and locked, and so is every row: a spark goes to the
    // class, never to a part of it.
    EXPECT_FALSE(w->selectAllToggle->IsInteractable());
    EXPECT_TRUE(w->selectAllToggle->isOn());
    for (KidItem* row : w->Rows()) {
        EXPECT_TRUE(row->IsSelected());
        EXPECT_FALSE(row->toggle->IsInteractable());
    }
    // A spark without a title is refused with the message key.
    w->messageField->SetText("Make a quiz about plants");
    // The message is filled in but the title is not, and the key is still no_message: both fields
    // share it.
    EXPECT_EQ(w->ValidationError(w->GetKidsIDs()), "no_message");
    w->titleField->SetText("Plants");
    EXPECT_EQ(w->ValidationError(w->GetKidsIDs()), "");
    // The difference is what counts, so requests made before this point do not matter.
    const int before = RequestsTo("/api/v2/assign_resources/");
    w->Assign();
    ASSERT_TRUE(WaitFor([&] { return !db().AssignPopup->activeSelf(); }));
    EXPECT_EQ(RequestsTo("/api/v2/assign_resources/"), before + 1);
    // Limited to the spark flag, the title and the class, so the result does not depend on other
    // assignments in the store.
    EXPECT_EQ(Count("SELECT count(*) FROM assignments WHERE is_spark = 1 AND title = 'Plants' AND assignment_type = 10 AND "
                    "class_id = " +
                    std::to_string(w->classes.front().id)),
              1);
}

TEST_F(AssignPopupTest, ATeachersSideMenuAssignsASparkOfTheSelectedGameToTheClass) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher.rivera", "lessons2468"));
    SelectGame(15);
    // Called for its effect on the window; the returned panel is not needed here.
    ActivePanel();
    auto* drawer = Window()->drawer.Get();
    ASSERT_NE(drawer, nullptr);
    drawer->Open();
    Settle(2);
    ASSERT_TRUE(drawer->assignToggle->gameObject()->activeSelf());
    // Switching the entry on acts as its press: it opens the wizard and closes the drawer, as the
    // next two checks show.
    drawer->assignToggle->SetToggle(true);
    ASSERT_TRUE(db().AssignPopup->activeSelf());
    EXPECT_FALSE(drawer->gameObject()->activeSelf());
    AssignPopup* w = Wizard();
    EXPECT_TRUE(w->isAssignSparkPopup);
    EXPECT_EQ(w->gameID, 15);
    // Without a resource the heading takes the display name of the selected game.
    EXPECT_EQ(w->title->text(), "Assigning: " + ZeltorLib::AppSettings()->displayAppName);
    // The header shows the chosen game's logo, as the game picker draws it.
    std::shared_ptr<engine::media::Sprite> logo;
    // The expected logo is taken from the game picker's own list. The comparison below is by
    // address, so the wizard must show that same sprite and not a look-alike.
    for (const auto& game : db().GameSelectionWindow->GetComponent<ZeltorKorvo::UI::GameSelectionWindow>()->gameDataList) {
        if (static_cast<int>(game.ID) == 15) logo = game.gameLogoSprite;
    }
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(w->GameIcon->sprite(), logo);
    ASSERT_TRUE(ClassesShown());
    w->titleField->SetText("Animal words");
    w->messageField->SetText("Five words at least");
    // The recipients tab is never visited here, so the class must already count as chosen for the
    // checks to let this through.
    w->Assign();
    ASSERT_TRUE(WaitFor([&] { return !db().AssignPopup->activeSelf(); }));
    EXPECT_EQ(Count("SELECT count(*) FROM assignments WHERE is_spark = 1 AND title = 'Animal words' AND game = 15 "
                    "AND class_id = " + std::to_string(w->classes.front().id)),
              1);
    // Opened again, the entry is not left marked.
    drawer->Open();
    // The entry was switched on above. If it stayed on, the next press would switch it off instead
    // of opening the wizard.
    EXPECT_FALSE(drawer->assignToggle->toggle->isOn());
}

// The counterpart of the teacher's test: the same drawer and the same steps, with only the account
// changed.
TEST_F(AssignPopupTest, OnlyATeachersSideMenuOffersSparkTasks) {
    ASSERT_NO_FATAL_FAILURE(SignIn("student.mika", "reading2020"));
    ActivePanel();
    auto* drawer = Window()->drawer.Get();
    ASSERT_NE(drawer, nullptr);
    drawer->Open();
    Settle(2);
    EXPECT_FALSE(drawer->assignToggle->gameObject()->activeSelf());
}

// Tickrush has no spark type of its own: neither UI offers a Tickrush spark.
TEST_F(AssignPopupTest, ATeachersSideMenuOffersNoSparkForTickrush) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher.rivera", "lessons2468"));
    struct Case {
        int game;
        bool offered;
    };
    // The second case is the control: with the same account and the same steps the entry does
    // appear, so its absence in the first is due to the game.
    for (const Case c : {Case{11, false}, Case{16, true}}) {
        SCOPED_TRACE(c.game);
        // The game is chosen before the drawer opens, and the entry is looked at only after the
        // drawer has run some frames.
        SelectGame(c.game);
        ActivePanel();
        auto* drawer = Window()->drawer.Get();
        ASSERT_NE(drawer, nullptr);
        drawer->Open();
        Settle(2);
        EXPECT_EQ(drawer->assignToggle->gameObject()->activeSelf(), c.offered);
        // Closed again so that the next round starts from a shut drawer and opens it for the new
        // game.
        drawer->Hide();
        Settle(2);
    }
    // The screen UI's spark list has no Tickrush either.
    const auto& games = ZeltorKorvoGames::UI::Popups::AssignResourcePopup::SparkGames();
    // The screen UI keeps a list of its own, so a change to one of the two has to be made in the
    // other as well.
    EXPECT_EQ(std::find(games.begin(), games.end(), ZeltorKorvoGames::UI::Screens::GameID::tickrush), games.end());
}

TEST_F(AssignPopupTest, TheChecksRunInOrderAndStopAtTheFirstFailure) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher.rivera", "lessons2468"));
    ASSERT_NE(ZeltorLibUI::Popups->AddPopup(db().AssignPopup.Get()), nullptr);
    AssignPopup* w = Wizard();
    // Resource mode leaves the title check out, so the table has to deal only with message, date
    // and recipients.
    w->SetSparkMode(false);
    ASSERT_TRUE(ClassesShown());
    const DateTime today = DateTime::Now();
    struct Case {
        const char* name;
        std::string message;
        bool selectOne;
        DateTime date;
        // The message key of the first check that fails; empty when all of them pass.
        std::string expected;
    };
    // Spaces alone count as no message. The last row breaks three rules at once, with no message,
    // nobody chosen and a date of yesterday, and must report only the first. The two rows that
    // pass show that today is still allowed and that only earlier days are refused.
    const Case cases[] = {
        {"no message", "", true, today, "no_message"},
        {"blank message", "   ", true, today, "no_message"},
        {"no due date", "Hi", true, DateTime::MinValue(), "no_due_date"},
        {"nobody chosen", "Hi", false, today, "please_assign"},
        {"yesterday", "Hi", true, today.AddDays(-1), "no_date_in_past"},
        {"today passes", "Hi", true, today, ""},
        {"next week passes", "Hi", true, today.AddDays(7), ""},
        {"message checked before recipients", "", false, today.AddDays(-1), "no_message"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w->messageField->SetText(c.message);
        w->assignmentDate = c.date;
        // Clears what the previous case selected; otherwise the "nobody chosen" case would inherit
        // a student.
        w->UserSelectionToggle(false);
        if (c.selectOne) w->Rows().front()->SetSelected();
        EXPECT_EQ(w->ValidationError(w->GetKidsIDs()), c.expected);
    }
    // A refused assignment sends nothing and leaves the wizard open with the reason.
    const int before = RequestsTo("/api/v2/assign_resources/");
    w->messageField->SetText("");
    w->Assign();
    // Some frames pass first, so that a request sent by mistake would have time to be counted
    // below.
    Settle(5);
    EXPECT_TRUE(db().AssignPopup->activeSelf());
    EXPECT_TRUE(db().NotificationPopup->activeSelf());
    // The text the user sees for the key no_message.
    EXPECT_EQ(Notice(), "Please write a reflection first.");
    EXPECT_EQ(RequestsTo("/api/v2/assign_resources/"), before);
}

// A student has no class to choose from, so the recipients tab is left out and the ids consist of
// the student's own.
TEST_F(AssignPopupTest, AStudentSeesOnlyDateAndMessageAndAssignsToThemself) {
    ASSERT_NO_FATAL_FAILURE(SignIn("student.mika", "reading2020"));
    ASSERT_NE(ZeltorLibUI::Popups->AddPopup(db().AssignPopup.Get()), nullptr);
    AssignPopup* w = Wizard();
    EXPECT_EQ(w->assignTabs, (std::vector<std::string>{"date", "message"}));
    EXPECT_FALSE(w->recipientsTab->gameObject()->activeSelf());
    EXPECT_FALSE(w->createNewButton->gameObject()->activeSelf());
    // The ids travel as text; a single recipient is just the number, with no separator.
    EXPECT_EQ(w->GetKidsIDs(), std::to_string(server.seeded().studentId));
    // 0 stands for no class here, as the student assigns to no class room.
    EXPECT_EQ(w->GetClassID(), 0);
    w->NextTab();
    EXPECT_EQ(w->assignTabIndex, 1);
    EXPECT_TRUE(w->assignButton->gameObject()->activeSelf());
    // With two tabs the last index is 1, and a further step stays there instead of wrapping round
    // or running past the end.
    w->NextTab();
    EXPECT_EQ(w->assignTabIndex, 1);
}

TEST_F(AssignPopupTest, TheClassPickerWrapsAroundBothWays) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher.rivera", "lessons2468"));
    // Written straight into the store before the wizard opens, so that the first load already
    // contains a second room.
    zeltor_test::WithServiceStore(server, [&](Database& store, MediaStore&) {
        store.Run("INSERT INTO classes(owner_id, name, description, type_id, school_id, created_at, updated_at) VALUES "
                  "(?, 'Second room', 'Two', (SELECT min(id) FROM class_types), 0, '', '')",
                  server.seeded().teacherId);
    });
    ASSERT_NE(ZeltorLibUI::Popups->AddPopup(db().AssignPopup.Get()), nullptr);
    AssignPopup* w = Wizard();
    ASSERT_TRUE(ClassesShown());
    const int count = static_cast<int>(w->classes.size());
    // With a single class both steps would end on index 0 and the test would prove nothing.
    ASSERT_GE(count, 2);
    // Going back from index 0 lands on the last class, and the next step returns to the first:
    // with two classes the index runs 0, 1, 0.
    w->PreviousClass();
    EXPECT_EQ(w->classesCurrentIndex, count - 1);
    EXPECT_EQ(w->classNameText->text(), w->classes.back().name);
    w->NextClass();
    EXPECT_EQ(w->classesCurrentIndex, 0);
    EXPECT_EQ(w->classNameText->text(), w->classes.front().name);
    // The class that would be sent follows the picker, not just the name on the screen.
    EXPECT_EQ(w->GetClassID(), w->classes.front().id);
}

TEST_F(AssignPopupTest, ATeacherWithoutClassesSeesNoClassesAndMustAssignToThemself) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher.rivera", "lessons2468"));
    // The classes are handed to another owner instead of being deleted, so the rows that refer to
    // them stay intact while the teacher is left with none.
    zeltor_test::WithServiceStore(server, [&](Database& store, MediaStore&) {
        store.Run("UPDATE classes SET owner_id = ? WHERE owner_id = ?", server.seeded().parentId, server.seeded().teacherId);
    });
    ASSERT_NE(ZeltorLibUI::Popups->AddPopup(db().AssignPopup.Get()), nullptr);
    AssignPopup* w = Wizard();
    w->SetSparkMode(false);
    // The flag means that the answer has arrived, not that there are classes, so it is set for an
    // empty list too.
    ASSERT_TRUE(ClassesShown());
    EXPECT_EQ(w->classNameText->text(), "No class rooms found");
    EXPECT_TRUE(w->Rows().empty());
    EXPECT_TRUE(w->noStudentsObject->activeSelf());
    // A step with no classes must leave the index alone: a plain wrap by the class count would
    // divide by zero.
    w->NextClass();
    EXPECT_EQ(w->classesCurrentIndex, 0);
    w->messageField->SetText("Hi");
    // The message is there and the date starts on today, so the missing recipient is what gets
    // reported.
    EXPECT_EQ(w->ValidationError(w->GetKidsIDs()), "please_assign");
    w->assignSelf->SetIsOn(true);
    // Assigning to oneself needs no class: the teacher's own id is the whole recipient list, and
    // the check then passes.
    EXPECT_EQ(w->GetKidsIDs(), std::to_string(server.seeded().teacherId));
    EXPECT_EQ(w->ValidationError(w->GetKidsIDs()), "");
    // A spark needs a class room to go to.
    w->SetSparkMode(true);
    // Title, message and the self switch are all set, so the missing class is the one reason left
    // for the refusal.
    w->titleField->SetText("Plants");
    EXPECT_EQ(w->ValidationError(w->GetKidsIDs()), "please_assign");
}

// Two forms in a row that depend on each other: the student is placed in the room created first.
// Each stage waits for the service before the next one reads its lists.
TEST_F(AssignPopupTest, ATeacherCreatesAClassRoomAndThenAStudentInIt) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher.rivera", "lessons2468"));
    ASSERT_NE(ZeltorLibUI::Popups->AddPopup(db().AssignPopup.Get()), nullptr);
    ASSERT_TRUE(Ui().Click("Canvas/AssignPopup/Card/CreateNewButton"));
    ASSERT_TRUE(db().CreationWindows->activeSelf());
    ClassRoomList* rooms = Rooms();
    // The forms draw on all four lists, so each must be filled before a dropdown is compared or
    // used.
    ASSERT_TRUE(WaitFor([&] {
        return !rooms->classes.empty() && !rooms->gradeIDs.empty() && !rooms->ClassesTypesIDs.empty() &&
               !rooms->ClassesID.empty();
    }));
    EXPECT_EQ(rooms->classroomName->text(), rooms->classes.front().name);
    // The options and the ids run in parallel: the row chosen in a dropdown is the index into its
    // id list, so their sizes must agree.
    EXPECT_EQ(rooms->gradeDropDown->options.size(), rooms->gradeIDs.size());
    EXPECT_EQ(rooms->classDropDown->options.size(), rooms->ClassesID.size());
    const std::size_t roomsBefore = rooms->classes.size();

    ASSERT_TRUE(Ui().Click("Canvas/ClassRoomList/Card/Recipients/AddClassroomButton"));
    ASSERT_TRUE(rooms->panelCreateClassroom->activeInHierarchy());
    // Typed with spaces on both sides. The query below looks for the bare name, so the form has to
    // trim it before sending.
    ASSERT_TRUE(Ui().Type("Canvas/ClassRoomList/Card/PanelCreateClassroomLayer/PanelCreateClassroom/ClassroomName",
                          "  Room 7B  "));
    ASSERT_TRUE(Ui().Type(
        "Canvas/ClassRoomList/Card/PanelCreateClassroomLayer/PanelCreateClassroom/ClassroomDescription", "Mornings"));
    ASSERT_TRUE(
        Ui().Click("Canvas/ClassRoomList/Card/PanelCreateClassroomLayer/PanelCreateClassroom/CreateClassroomButton"));
    EXPECT_FALSE(rooms->panelCreateClassroom->activeInHierarchy());
    // The picker and the student form's dropdown use separate lists, so both have to have grown by
    // the new room.
    ASSERT_TRUE(WaitFor([&] { return rooms->classes.size() == roomsBefore + 1 && rooms->ClassesID.size() == roomsBefore + 1; }));
    EXPECT_EQ(Count("SELECT count(*) FROM classes WHERE name = 'Room 7B' AND description = 'Mornings'"), 1);
    // The wizard under the popup lists the new room too.
    ASSERT_TRUE(WaitFor([&] { return Wizard()->classes.size() == roomsBefore + 1; }));
    // Exactly one request links the new class with the school. It follows the creation and is
    // awaited by itself.
    ASSERT_TRUE(WaitFor([&] { return RequestsTo("/api/relate_class_with_school/") == 1; }));
    int64_t newRoom = 0;
    zeltor_test::WithServiceStore(server, [&](Database& store, MediaStore&) {
        newRoom = store.QueryInt("SELECT id FROM classes WHERE name = 'Room 7B'").value_or(0);
    });

    // The student goes into the new room, with the second grade offered.
    ASSERT_TRUE(Ui().Click("Canvas/ClassRoomList/Card/Recipients/AddStudentButton"));
    // Finds the row of the new room by its id, since its place in the list is not fixed.
    const auto at = std::find(rooms->ClassesID.begin(), rooms->ClassesID.end(), newRoom);
    ASSERT_NE(at, rooms->ClassesID.end());
    rooms->classDropDown->SetValue(static_cast<int>(at - rooms->ClassesID.begin()));
    ASSERT_GE(rooms->gradeIDs.size(), 2u);
    // Row 1 is the second grade, so the stored grade must be gradeIDs[1]; a form that ignored the
    // choice and sent the first would be caught.
    rooms->gradeDropDown->SetValue(1);
    // The spaces must be gone in the store, as the query compares with the bare name.
    rooms->studentFirstname->SetText(" Lena ");
    rooms->studentLastName->SetText("Park");
    ASSERT_TRUE(Ui().Click("Canvas/ClassRoomList/Card/PanelCreateStudentsLayer/PanelCreateStudents/CreateStudentButton"));
    // The emptied field is the sign that the account was created; refused input stays in the form.
    ASSERT_TRUE(WaitFor([&] { return rooms->studentFirstname->text().empty(); }));
    // The student joins the room by a request of its own, which may still be on its way.
    const std::string inRoom = "SELECT count(*) FROM users u JOIN class_students c ON c.student_id = u.id WHERE "
                               "u.first_name = 'Lena' AND u.last_name = 'Park' AND c.class_id = " +
                               std::to_string(newRoom) + " AND u.grade_id = " + std::to_string(rooms->gradeIDs[1]);
    // Waits for at least one row, then lets more frames pass and expects exactly one. Waiting for
    // one alone would miss a second entry that arrives late.
    EXPECT_TRUE(WaitFor([&] { return Count(inRoom) >= 1; }));
    Settle();
    EXPECT_EQ(Count(inRoom), 1);
    // The new account is shown once, with the question whether to copy it.
    ASSERT_TRUE(WaitFor([&] { return db().ConfirmationPopup->activeSelf(); }));
    auto* ask = db().ConfirmationPopup->GetComponent<ZeltorKorvo::Panels::ConfirmationPopup>();
    const std::string shown = ask->notificationMessage->text();
    // The name is built from both names in small letters with a number behind them. The password
    // is not compared, only its place in the message.
    EXPECT_NE(shown.find("User name: lenapark1\nPassword: "), std::string::npos) << shown;
    EXPECT_NE(shown.find(LocalizationManger::Localize("student_account_copy_ask")), std::string::npos) << shown;
    ASSERT_TRUE(Ui().Click("Canvas/ConfirmationPopup/Card/ConfirmButton"));
    // Offscreen there is no clipboard: the account is shown again to write down.
    ASSERT_TRUE(WaitFor([&] { return db().NotificationPopup->activeSelf(); }));
    EXPECT_NE(Notice().find(LocalizationManger::Localize("student_account_not_copied")), std::string::npos) << Notice();
    // The user name has to be repeated here, as the copy failed and the earlier popup has been
    // answered.
    EXPECT_NE(Notice().find("User name: lenapark1"), std::string::npos) << Notice();
}

// The add-a-student form puts the student in the room the picker shows, whichever that is.
TEST_F(AssignPopupTest, TheAddAStudentFormStartsOnTheRoomThePickerShows) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher.rivera", "lessons2468"));
    ASSERT_NE(ZeltorLibUI::Popups->AddPopup(db().AssignPopup.Get()), nullptr);
    ASSERT_TRUE(Ui().Click("Canvas/AssignPopup/Card/CreateNewButton"));
    ClassRoomList* rooms = Rooms();
    // At least two rooms are needed: with one, the form's first option would always happen to be
    // the right one.
    ASSERT_TRUE(WaitFor([&] { return rooms->classes.size() >= 2 && rooms->ClassesID.size() == rooms->classes.size(); }));
    const std::string recipients = "Canvas/ClassRoomList/Card/Recipients/";
    // Step 0 checks the room shown on opening, and each later step moves on by one, so the loop
    // visits as many rooms as the list holds.
    for (int step = 0; step < static_cast<int>(rooms->classes.size()); ++step) {
        if (step > 0) ASSERT_TRUE(Ui().Click(recipients + "UserAssignment/NextClass"));
        const auto& shown = rooms->classes[static_cast<std::size_t>(rooms->classesCurrentIndex)];
        SCOPED_TRACE(shown.name);
        ASSERT_EQ(rooms->classroomName->text(), shown.name);
        ASSERT_TRUE(Ui().Click(recipients + "AddStudentButton"));
        ASSERT_TRUE(rooms->panelCreateStudents->activeInHierarchy());
        EXPECT_EQ(rooms->classDropDown->captionText->text(), shown.name);
        const int row = rooms->classDropDown->value();
        // Checked before the value is used as an index, as a dropdown without a valid choice would
        // read outside the list.
        ASSERT_TRUE(row >= 0 && row < static_cast<int>(rooms->ClassesID.size()));
        // The shown name alone is not enough, as two rooms may share one. The id behind the row
        // decides where the student goes.
        EXPECT_EQ(rooms->ClassesID[static_cast<std::size_t>(row)], shown.id);
        // The form is closed in each round, so that the picker below it can be clicked in the
        // next.
        ASSERT_TRUE(Ui().Click("Canvas/ClassRoomList/Card/PanelCreateStudentsLayer/PanelCreateStudents/CancelButton"));
        ASSERT_FALSE(rooms->panelCreateStudents->activeInHierarchy());
    }
}

TEST_F(AssignPopupTest, BlankNamesAndMissingChoicesSendNothing) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher.rivera", "lessons2468"));
    ClassRoomList* rooms = Rooms();
    // The list is opened directly, without the wizard, because only its own checks matter here.
    db().CreationWindows->SetActive(true);
    ASSERT_TRUE(WaitFor([&] { return !rooms->gradeIDs.empty() && !rooms->ClassesTypesIDs.empty(); }));
    rooms->ShowCreateStudent();
    struct Case {
        const char* first;
        const char* last;
        const char* notice;
    };
    // An empty text, spaces and a tab all count as blank, for the first name and for the last.
    const Case cases[] = {
        {"", "Park", "Please fill all the fields before continuing."},
        {"   ", "Park", "Please fill all the fields before continuing."},
        {"Lena", "\t ", "Please fill all the fields before continuing."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("[") + c.first + "|" + c.last + "]");
        rooms->studentFirstname->SetText(c.first);
        rooms->studentLastName->SetText(c.last);
        rooms->CreateStudent();
        // Read without waiting: the refusal is decided in the form itself and needs no answer from
        // the service.
        EXPECT_EQ(Notice(), c.notice);
        EXPECT_TRUE(rooms->panelCreateStudents->activeInHierarchy());
    }
    rooms->ShowCreateClassroom();
    rooms->createClassroomName->SetText("  ");
    rooms->classRoomDescription->SetText("Mornings");
    rooms->CreateClassroom();
    EXPECT_EQ(Notice(), "Please fill all the fields before continuing.");

    // Without a class room in the list the student has nowhere to go.
    rooms->ClassesID.clear();
    // The options are cleared together with the ids, so that the two stay parallel and the
    // dropdown offers no row without an id.
    rooms->classDropDown->ClearOptions();
    rooms->ShowCreateStudent();
    // Both names are valid this time, which leaves the missing room as the only reason to refuse.
    rooms->studentFirstname->SetText("Lena");
    rooms->studentLastName->SetText("Park");
    rooms->CreateStudent();
    EXPECT_EQ(Notice(), "Create a class room first: the student needs one.");
    EXPECT_TRUE(rooms->panelCreateStudents->activeInHierarchy());
    // The same for the room form: a valid name, but no type to send with it, as before the types
    // have loaded.
    rooms->ClassesTypesIDs.clear();
    rooms->classesTypesDropdown->ClearOptions();
    rooms->ShowCreateClassroom();
    rooms->createClassroomName->SetText("Room 8");
    rooms->CreateClassroom();
    EXPECT_EQ(Notice(), "The class room types are not loaded yet. Try again.");
    // Gives any request sent by mistake time to arrive before the counts are taken.
    Settle(5);
    EXPECT_EQ(RequestsTo("/api/v2/create_student/"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM classes WHERE name = 'Room 8'"), 0);
}

// Exactly one slash ends up at the joint, whether the path, the base or neither brings one. An
// empty path stays empty instead of turning into the bare base address.
TEST(KidItemPicture, RelativePathsGoUnderTheBaseAddressWholeOnesStay) {
    EXPECT_EQ(KidItem::PictureUrl("media/a.png", "http://127.0.0.1:9/"), "http://127.0.0.1:9/media/a.png");
    EXPECT_EQ(KidItem::PictureUrl("/media/a.png", "http://127.0.0.1:9/"), "http://127.0.0.1:9/media/a.png");
    EXPECT_EQ(KidItem::PictureUrl("media/a.png", "http://127.0.0.1:9"), "http://127.0.0.1:9/media/a.png");
    EXPECT_EQ(KidItem::PictureUrl("https://cdn.example/a.png", "http://127.0.0.1:9/"), "https://cdn.example/a.png");
    EXPECT_EQ(KidItem::PictureUrl("", "http://127.0.0.1:9/"), "");
}

// Tabs and newlines are dropped like spaces, but the space inside "Room 7B" stays. A text of white
// space only becomes empty, which is how the forms recognise a blank name.
TEST(ClassRoomListNames, TrimmedDropsWhiteSpaceAroundOnly) {
    EXPECT_EQ(ClassRoomList::Trimmed("  Room 7B \t"), "Room 7B");
    EXPECT_EQ(ClassRoomList::Trimmed(" \n "), "");
    EXPECT_EQ(ClassRoomList::Trimmed("Ana"), "Ana");
}

// Three layers are open at once: the wizard, the list and a form. Keys must reach only the
// topmost, and Escape takes the layers away one at a time.
TEST_F(AssignPopupTest, TabKeepsToTheClassRoomFormOverTheWizardAndEnterAndEscapeActOnTheForm) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher.rivera", "lessons2468"));
    ASSERT_NE(ZeltorKorvo::ZeltorLibUI::Popups->AddPopup(db().AssignPopup.Get()), nullptr);
    ASSERT_TRUE(Ui().Click("Canvas/AssignPopup/Card/CreateNewButton"));
    ClassRoomList* rooms = Rooms();
    ASSERT_TRUE(WaitFor([&] { return !rooms->classes.empty() && !rooms->ClassesTypesIDs.empty(); }));
    const std::size_t roomsBefore = rooms->classes.size();
    const std::string form = "Canvas/ClassRoomList/Card/PanelCreateClassroomLayer/PanelCreateClassroom/";
    ASSERT_TRUE(Ui().Click("Canvas/ClassRoomList/Card/Recipients/AddClassroomButton"));
    ASSERT_TRUE(rooms->panelCreateClassroom->activeInHierarchy());
    // The wizard below stays open with its own fields, under the list's dimmer.
    ASSERT_TRUE(Wizard()->messageField->gameObject()->activeInHierarchy());
    ASSERT_TRUE(Ui().Type(form + "ClassroomName", "Room 9", false));
    // Focus starts in the name field. Tab goes to the description, wraps to the name and goes to
    // the description again, so the form's two fields form a closed ring. The odd number of steps
    // leaves the focus in the last field for the text and the Enter that follow.
    for (engine::ui::InputField* expected : {rooms->classRoomDescription.Get(), rooms->createClassroomName.Get(),
                                             rooms->classRoomDescription.Get()}) {
        Ui().PressKey(engine::input::KeyCode::Tab);
        EXPECT_TRUE(expected->isFocused()) << expected->gameObject()->name;
        EXPECT_FALSE(Wizard()->messageField->isFocused());
        EXPECT_FALSE(Wizard()->titleField->isFocused());
    }
    Ui().input().TypeText("Afternoons");
    Ui().PressKey(engine::input::KeyCode::Return);
    // The typed text must not have leaked into the wizard's message field underneath.
    EXPECT_TRUE(Wizard()->messageField->text().empty());
    // Enter in the form's last field creates the room, as its Create button does.
    ASSERT_TRUE(WaitFor([&] { return rooms->classes.size() == roomsBefore + 1; }));
    EXPECT_EQ(Count("SELECT count(*) FROM classes WHERE name = 'Room 9' AND description = 'Afternoons'"), 1);
    EXPECT_FALSE(rooms->panelCreateClassroom->activeInHierarchy());
    // Escape on an open form cancels the form and leaves the list and the wizard open.
    ASSERT_TRUE(Ui().Click("Canvas/ClassRoomList/Card/Recipients/AddStudentButton"));
    ASSERT_TRUE(rooms->panelCreateStudents->activeInHierarchy());
    // The first Escape belongs to the form alone; the list is still open afterwards.
    Ui().PressKey(engine::input::KeyCode::Escape);
    EXPECT_FALSE(rooms->panelCreateStudents->activeInHierarchy());
    EXPECT_TRUE(db().CreationWindows->activeSelf());
    // Then Escape closes the list, and then the wizard.
    Ui().PressKey(engine::input::KeyCode::Escape);
    EXPECT_FALSE(db().CreationWindows->activeSelf());
    EXPECT_TRUE(db().AssignPopup->activeSelf());
}

}  // namespace
