// The assignment wizard, the class-room popup with its forms, and a student's spark card as a
// signed-in user sees them on the 540x960 portrait screen, drawn offscreen by the SDL renderer,
// in each offered language.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/classroom/assign_popup.h"
#include "src/classroom/assing_spark_card.h"
#include "src/classroom/class_room_list.h"
#include "src/core/ui_database.h"
#include "tests/screens/classroom_popups_support.h"

namespace classroompopups {
namespace {

using zeltor_screens::ScreenPlayer;

// Walks the wizard from the date tab to the recipients and the message, taking a shot of each.
// Every step checks the panel that NextTab has just brought up, so the order of the calls matters.
TEST_P(ClassroomPopupsScreen, AssignmentWizardTabsAreLaidOutAndLegible) {
    // A fatal assertion inside a helper only leaves that helper. This wrapper ends the test as
    // well, so nothing below runs without a signed-in user.
    ASSERT_NO_FATAL_FAILURE(SignInTeacher());
    AssignPopup* w = OpenWizard();
    auto* card = At("Canvas/AssignPopup/Card");
    ASSERT_TRUE(Active(card));
    ASSERT_TRUE(screen.Capture(Shot("assign_popup_date")));
    EXPECT_TRUE(ScreenPlayer::InsideScreen(ScreenPlayer::ScreenRect(card)));
    const bool es = std::string(GetParam()) == "es";
    // The expected titles are spelled out instead of looked up through the localization, so a
    // missing translation or an unswitched language fails here.
    EXPECT_EQ(w->title->text(), es ? "Asignando: Sea animals" : "Assigning: Sea animals");
    ScreenPlayer::ExpectLaidOut({At("Canvas/AssignPopup/Card/Title"), At("Canvas/AssignPopup/Card/Tabs"),
                                 At("Canvas/AssignPopup/Card/DatePanel"), At("Canvas/AssignPopup/Card/NextButton"),
                                 At("Canvas/AssignPopup/Card/CloseButton"),
                                 At("Canvas/AssignPopup/Card/CreateNewButton")});
    ExpectReachable(card);
    // The number is the least count of non-empty, enabled texts. It keeps a panel that came up
    // blank from passing merely because there was nothing to check.
    ExpectReadable(At("Canvas/AssignPopup/Card/DatePanel"), 2);
    ExpectReadable(At("Canvas/AssignPopup/Card/Tabs"), 3);

    // The frames after each tab change let the new panel be drawn before the shot and the pixel
    // checks that read the screen.
    w->NextTab();
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture(Shot("assign_popup_recipients")));
    EXPECT_EQ(w->recipientsTabText->text(), es ? "Estudiantes" : "Students");
    ExpectReadable(At("Canvas/AssignPopup/Card/RecipientsPanel"), 4);

    w->NextTab();
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture(Shot("assign_popup_message")));
    ExpectReadable(At("Canvas/AssignPopup/Card/MessagePanel"), 1);
    ExpectReadable(At("Canvas/AssignPopup/Card/AssignButton"), 1);
}

// Reaches the class-room popup through the wizard's own button, then shows its two forms in turn.
// The forms are layers of the same card, opened by direct calls rather than clicks.
TEST_P(ClassroomPopupsScreen, ClassRoomPopupAndItsFormsAreLaidOutAndLegible) {
    ASSERT_NO_FATAL_FAILURE(SignInTeacher());
    OpenWizard();
    ASSERT_TRUE(screen.Click(At("Canvas/AssignPopup/Card/CreateNewButton")));
    auto* rooms = Db().CreationWindows->GetComponent<ClassRoomList>();
    // Class rooms and grades are separate lists, so the wait covers both before the first shot.
    ASSERT_TRUE(WaitFor([rooms] { return !rooms->classes.empty() && !rooms->gradeIDs.empty(); }));
    screen.StepFrames(3);
    auto* card = At("Canvas/ClassRoomList/Card");
    ASSERT_TRUE(screen.Capture(Shot("class_room_list")));
    EXPECT_TRUE(ScreenPlayer::InsideScreen(ScreenPlayer::ScreenRect(card)));
    ExpectReachable(card);
    ExpectReadable(card, 4);

    rooms->ShowCreateStudent();
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture(Shot("class_room_list_student")));
    ExpectReadable(At("Canvas/ClassRoomList/Card/PanelCreateStudentsLayer"), 5);
    rooms->ShowCreateClassroom();
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture(Shot("class_room_list_classroom")));
    ExpectReadable(At("Canvas/ClassRoomList/Card/PanelCreateClassroomLayer"), 5);
}

// Follows the student's path from the game picker to the assigned tab and checks the one spark
// card there. Both actions on it must be off, as the student has made no game for it yet.
TEST_P(ClassroomPopupsScreen, AStudentsSparkCardIsLaidOutAndLegible) {
    ASSERT_NO_FATAL_FAILURE(SignIn("student"));
    ASSERT_TRUE(screen.Click(At("Canvas/GameSelectionWindow/GameGrid/Letterhive")));
    ASSERT_TRUE(screen.Click(At("Canvas/GameSelectionWindow/LaunchGameButton")));
    // The game list counts as ready only when its window is up and the loading widget has gone;
    // the tab is clicked after that.
    ASSERT_TRUE(WaitFor([] { return Active(Db().GameListWindow.Get()) && !Active(Db().LoadingWidget.Get()); }));
    ASSERT_TRUE(screen.Click(At("Canvas/GameListWindow/SearchBar/Tabs/AssignedTab")));
    ZeltorKorvo::AssingSparkCard* card = nullptr;
    ASSERT_TRUE(WaitFor([&card] {
        // The cards are looked up afresh on each poll and the last one found is kept. The wait
        // ends once that card has its image and nothing is loading.
        for (auto* c : Db().GameListWindow->GetComponentsInChildren<ZeltorKorvo::AssingSparkCard>()) card = c;
        return card != nullptr && card->IsImageLoaded() && !Active(Db().LoadingWidget.Get());
    }));
    screen.StepFrames(3);
    ASSERT_TRUE(screen.Capture(Shot("spark_card")));
    const engine::Rect rect = ScreenPlayer::ScreenRect(card->gameObject());
    EXPECT_TRUE(ScreenPlayer::InsideScreen(rect));
    EXPECT_EQ(card->title->text(), "Make a spelling game");
    ScreenPlayer::ExpectLaidOut({card->title->gameObject(), card->user->gameObject(), card->content->gameObject(),
                                 card->dueDateText->gameObject(), card->playButton->gameObject(),
                                 card->deleteButton->gameObject()});
    // The texts (the actions that wait are drawn faded on purpose).
    for (const char* part : {"Title", "User", "FromLabel", "FromAssigner", "DueLabel", "DueDate", "Message"}) {
        SCOPED_TRACE(part);
        engine::Transform* text = card->transform()->Find(part);
        ASSERT_NE(text, nullptr);
        // Empty texts are skipped by the check, so asking for at least one makes a blank label
        // fail.
        ExpectReadable(text->gameObject(), 1);
    }
    // Without the student's own game its actions wait.
    EXPECT_FALSE(card->playButton->IsInteractable());
    EXPECT_FALSE(card->deleteButton->IsInteractable());
}

// Runs each test of this fixture once per language, including those in the review popups test:
// five tests make ten runs. A second instantiation elsewhere would repeat them all.
INSTANTIATE_TEST_SUITE_P(Languages, ClassroomPopupsScreen, ::testing::Values("en", "es"));

}  // namespace
}  // namespace classroompopups
