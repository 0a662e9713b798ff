// The screen UI's class-room screens and popups as a teacher sees them on the 540x960
// portrait screen, drawn offscreen by the SDL renderer, in each offered language: every
// named control on screen and apart from the others, every text fitting and legible.
// The assigned resources, and an assignment's students with the score popup.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/classroom/screens/assigned_resources_screen.h"
#include "src/classroom/screens/assignment_details.h"
#include "src/classroom/screens/classroom_screen_name.h"
#include "src/classroom/screens/post_resource_score_modern.h"
#include "src/classroom/screens/remote_picture.h"
#include "src/core/localization_manger.h"
#include "src/ui/screen_manager.h"
#include "tests/screens/classroom_screens_support.h"

namespace classroomscreens {
namespace {

using zeltor_screens::ScreenPlayer;
using namespace ZeltorKorvoGames::UI::Screens;
using Name = ClassroomScreenName;
using ZeltorKorvoGames::Core::Models::AssignedItemData;
using ZeltorKorvoGames::Core::Models::AssignedStudentData;

// Feeds the assigned list three hand-made items and checks each row, then opens the details of the
// first item and finally the score popup on top. The same spark record serves both screens, so its
// student's status decides the badge expected later.
TEST_P(ClassroomScreensScreen, AssignedResourcesAndTheirStudents) {
    auto* root = Reveal(Name::AssignedResources);
    auto* assigned = manager->GetScreen<AssignedResourcesScreen>();
    AssignedItemData spark;
    spark.title = "Make a spelling game";
    spark.dueDate = "2030/07/15";
    spark.gameID = GameID::letterhive;
    spark.completedCount = 1;
    // The total is text while the completed count is a number; together they describe one of two
    // students done.
    spark.totalStudents = "2";
    auto student = std::make_shared<AssignedStudentData>();
    student->user_obj.firstname = "Mika";
    student->resource.id = 40;
    student->resource.created_at = "2030-01-02";
    student->resource.score = 90;
    // Status 3 is what the details screen must show as the localized "game_approved" badge.
    student->resource.status_obj.id = 3;
    spark.Students.push_back(student);
    // The copy takes over the student list too. It holds shared pointers, so spark, quiz and
    // reading all refer to the same student object, and a change made through one would show in
    // the others.
    AssignedItemData quiz = spark;
    quiz.title = "Animales del bosque";
    quiz.gameID = GameID::quizmore;
    // With the total copied from the spark, this row stands for none of two students done.
    quiz.completedCount = 0;
    // A resource row: its picture from the service instead of a game's logo.
    AssignedItemData reading = quiz;
    reading.title = "Reading";
    reading.gameID = GameID::noGame;
    reading.icon = WritePicture(Media(), "reading.png", 60, 120, 230);
    assigned->SetClassroomType("Room 4 Readers", LocalizationManger::Localize("assigned_sparks"), true);
    // Rows are numbered in the order given: spark is AssignedResourceItem0, quiz 1 and reading 2.
    assigned->LoadResourcesList({spark, quiz, reading});
    auto* readingPicture = Child(root, "AssignmentList/Content/AssignedResourceItem2")->GetComponent<RemotePicture>();
    // Only the third row has a picture to load, so it is the one waited for.
    ASSERT_TRUE(screen.RunUntil([&] { return readingPicture->loaded(); }));
    screen.StepFrames(10);
    ExpectReadable(root, "assigned", {"TopBar", "AssignmentList", "NewAssignmentButton"});
    for (const char* row : {"AssignedResourceItem0", "AssignedResourceItem1", "AssignedResourceItem2"}) {
        SCOPED_TRACE(row);
        auto* icon = Child(root, std::string("AssignmentList/Content/") + row + "/Icon");
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->activeInHierarchy());
        // This proves that the row has some picture, not which one; a game's logo and a loaded
        // picture both pass.
        EXPECT_NE(icon->GetComponent<engine::ui::Image>()->sprite(), nullptr);
        ScreenPlayer::ExpectLaidOut({icon, Child(root, std::string("AssignmentList/Content/") + row + "/ResourceName"),
                                     Child(root, std::string("AssignmentList/Content/") + row + "/CompleteRatio")});
    }

    auto* detailsRoot = Reveal(Name::AssignmentDetails);
    auto* details = manager->GetScreen<AssignmentDetails>();
    // The assignment and the spark flag are handed over before Open, so that the screen opens with
    // them.
    details->assignment = spark;
    details->isSpark = true;
    details->Open();
    screen.StepFrames(20);
    ExpectReadable(detailsRoot, "assignment_details", {"TopBar", "DueDate", "HeaderGameName", "StudentList"});
    auto* badge = Child(detailsRoot, "StudentList/Content/StudentItem0/StatusBadge/Text");
    ASSERT_NE(badge, nullptr);
    // The first student row belongs to Mika, the only student in the spark, although its total
    // says 2.
    EXPECT_EQ(badge->GetComponent<engine::ui::Text>()->text(), LocalizationManger::Localize("game_approved"));

    // The score popup over the details.
    auto* score = details->scorePopup.Get();
    // The popup is switched on directly instead of through a student's row, so this part covers
    // its layout and texts, not the posting of a score.
    score->gameObject()->SetActive(true);
    screen.StepFrames(10);
    ExpectReadable(score->gameObject(), "score_popup", {"Card/Title", "Card/ScoreInput", "Card/CloseButton", "Card/SubmitButton"});
}

}  // namespace
}  // namespace classroomscreens
