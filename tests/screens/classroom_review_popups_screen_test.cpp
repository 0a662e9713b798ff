// The teacher's spark list with a spark's students, and the review of one student's game with
// its score box, as a signed-in teacher sees them on the 540x960 portrait screen, drawn
// offscreen by the SDL renderer, in each offered language.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "service/database.h"
#include "src/classroom/post_resource_score.h"
#include "src/classroom/question_object.h"
#include "src/classroom/resource_info_controller.h"
#include "src/classroom/resource_list_user_object.h"
#include "src/classroom/teacher_manager_card.h"
#include "src/classroom/teacher_spark_list_controller.h"
#include "src/core/ui_database.h"
#include "src/ui/popup_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "tests/screens/classroom_popups_support.h"
#include "tests/src/core/served_app_support.h"

namespace classroompopups {
namespace {

using zeltor_screens::ScreenPlayer;

// Gives the seeded student a finished game for the seeded spark, then checks the teacher's list
// and the student list behind its first card.
TEST_P(ClassroomPopupsScreen, TeacherSparkListAndAStudentListAreLaidOutAndLegible) {
    ASSERT_NO_FATAL_FAILURE(SignInTeacher());
    // The records are written straight into the service's store before the list is opened, so the
    // list loads them on its first showing.
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        store.Run("INSERT INTO resources(owner_id, title, description, game, language, type, status, created_at, "
                  "updated_at) VALUES (?, 'Animal spelling', 'Mine', 15, 1, 1, '2', 0, 0)",
                  server.seeded().studentId);
        // LastInsertId still refers to the resource inserted just above, which becomes the
        // student's answer. Another insert between the two statements would link the wrong record.
        store.Run("UPDATE assignment_students SET answer_resource_id = ?, completed = 1, score = 80 WHERE "
                  "assignment_id = ? AND student_id = ?",
                  store.LastInsertId(), server.seeded().sparkAssignmentId, server.seeded().studentId);
    });
    ZeltorKorvo::ZeltorLibUI::Popups->ShowTeacherSparkList();
    auto* list = Db().teacherSparkList->GetComponent<TeacherSparkListController>();
    // Cards may already exist while the list is still filling, so a non-empty list alone is not
    // enough to go on.
    ASSERT_TRUE(WaitFor([list] { return !list->Cards().empty() && !list->FillingCards && !Active(Db().LoadingWidget.Get()); }));
    screen.StepFrames(3);
    auto* card = At("Canvas/TeacherSparkList/Card");
    ASSERT_TRUE(screen.Capture(Shot("teacher_spark_list")));
    EXPECT_TRUE(ScreenPlayer::InsideScreen(ScreenPlayer::ScreenRect(card)));
    ExpectReadable(At("Canvas/TeacherSparkList/Card/SparkListWindows"), 5);
    // Only the "1 / " in front is compared: the one completed student comes from the update above,
    // while the total depends on the seeded class.
    EXPECT_EQ(list->Cards().front()->completeText->text().substr(0, 4), "1 / ");

    list->Cards().front()->OnClick();
    screen.StepFrames(3);
    ASSERT_TRUE(screen.Capture(Shot("teacher_spark_students")));
    // The row count must be exactly one, and a mismatch ends the test before the details are
    // judged.
    ASSERT_EQ(list->DetailRows().size(), 1u);
    ExpectReadable(At("Canvas/TeacherSparkList/Card/Details"), 4);
    ExpectReachable(At("Canvas/TeacherSparkList/Card/Details"));
}

// Follows one student's answer through the review: the row in the spark's student list, the game's
// details with its questions, and the score box. The three are visited in one run because each is
// opened from the list that the step before leaves behind.
TEST_P(ClassroomPopupsScreen, AStudentsGameDetailsAndTheScoreBoxAreLaidOutAndLegible) {
    ASSERT_NO_FATAL_FAILURE(SignInTeacher());
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        store.Run("INSERT INTO resources(owner_id, title, description, game, language, type, status, created_at, "
                  "updated_at) VALUES (?, 'Animal spelling', 'Five animal words', 15, 1, 1, '2', 0, 0)",
                  server.seeded().studentId);
        // The id is kept in a variable because the inserts that follow change what LastInsertId
        // returns.
        const int64_t made = store.LastInsertId();
        store.Run("UPDATE assignment_students SET answer_resource_id = ?, completed = 1, score = 80 WHERE "
                  "assignment_id = ? AND student_id = ?",
                  made, server.seeded().sparkAssignmentId, server.seeded().studentId);
        // Unlike the spark list test above, this one adds an approval entry that names the teacher
        // as approver. The row is expected to offer its approve button.
        store.Run("INSERT INTO approvals(resource_id, approver_id, status, created_at) VALUES (?, ?, 2, '')", made,
                  server.seeded().teacherId);
        store.Run("INSERT INTO questions(resource_id, title, ord, created_at, updated_at) VALUES (?, 'Which animal "
                  "says moo?', 0, '', '')",
                  made);
        const int64_t question = store.LastInsertId();
        int order = 0;
        for (const char* answer : {"Dog", "Cow", "Cat"}) {
            // The position rises with each answer: Dog gets 0, Cow 1 and Cat 2, and only Cow is
            // marked correct.
            store.Run("INSERT INTO answers(question_id, text, is_correct, ord, created_at) VALUES (?, ?, ?, ?, '')",
                      question, answer, std::string(answer) == "Cow" ? 1 : 0, order++);
        }
        // The second question has no answers and position 1, so the panel also shows a question
        // with nothing to unfold, placed after the one about the cow.
        store.Run("INSERT INTO questions(resource_id, title, ord, created_at, updated_at) VALUES (?, 'Spell fox', 1, "
                  "'', '')",
                  made);
    });
    ZeltorKorvo::ZeltorLibUI::Popups->ShowTeacherSparkList();
    auto* list = Db().teacherSparkList->GetComponent<TeacherSparkListController>();
    ASSERT_TRUE(WaitFor([list] { return !list->Cards().empty() && !list->FillingCards && !Active(Db().LoadingWidget.Get()); }));
    list->Cards().front()->OnClick();
    screen.StepFrames(3);
    auto* row = list->DetailRows().front()->GetComponent<ResourceListUserObject>();
    // A game under review offers its approval on the row.
    ASSERT_TRUE(row->approveButton->gameObject()->activeSelf());
    ASSERT_TRUE(screen.Capture(Shot("review_row_under_review")));
    // The row must show at least six texts, so a label that stays empty can bring it below the
    // limit.
    ExpectReadable(row->gameObject(), 6);
    ScreenPlayer::ExpectLaidOut({row->userName->gameObject(), row->ScoreText->gameObject(),
                                 row->resourceStatusUI->gameObject(), row->openButton->gameObject(),
                                 row->approveButton->gameObject(), row->rejectButton->gameObject()});

    ASSERT_TRUE(screen.Click(row->openButton->gameObject()));
    ResourceInfoController* panel = list->resourceInfoController.Get();
    // Both seeded questions must be there and the loading widget gone, since the code below takes
    // the first and the second by position.
    ASSERT_TRUE(WaitFor([panel] { return panel->Questions().size() == 2u && !Active(Db().LoadingWidget.Get()); }));
    // The question with position 0 is expected in front; it is the one that has answers.
    QuestionObject* moo = panel->Questions().front();
    // The answers are unfolded before the shot, so the text count and the layout check cover the
    // panel at its fullest.
    ASSERT_TRUE(screen.Click(moo->showAnswerButton->gameObject()));
    screen.StepFrames(3);
    ASSERT_TRUE(screen.Capture(Shot("review_resource_details")));
    EXPECT_TRUE(ScreenPlayer::InsideScreen(ScreenPlayer::ScreenRect(panel->gameObject())));
    ExpectReadable(panel->gameObject(), 9);
    ExpectReachable(panel->gameObject());
    ScreenPlayer::ExpectLaidOut({panel->Title->gameObject(), panel->Description->gameObject(),
                                 panel->playButton->gameObject(), panel->approveButton->gameObject(),
                                 panel->rejectButton->gameObject(), moo->questionText->gameObject(),
                                 moo->showAnswerButton->gameObject(), panel->Questions()[1]->questionText->gameObject()});
    // The panel is closed through its own button first, because the next click goes to the row in
    // the list behind it.
    ASSERT_TRUE(screen.Click(panel->transform()->Find("BackButton")->gameObject()));
    EXPECT_FALSE(Active(panel->gameObject()));

    // The score on the row acts as a button: clicking it brings up the score box.
    ASSERT_TRUE(screen.Click(row->ScoreText->gameObject()));
    PostResourceScore* box = list->postScorePopup.Get();
    ASSERT_TRUE(Active(box->gameObject()));
    screen.StepFrames(3);
    ASSERT_TRUE(screen.Capture(Shot("review_score_box")));
    // Texts are checked inside the box alone, while the size of the controls is checked for the
    // whole popup, including anything outside the box.
    ExpectReadable(box->transform()->Find("Box")->gameObject(), 4);
    ExpectReachable(box->gameObject());
}

}  // namespace
}  // namespace classroompopups
