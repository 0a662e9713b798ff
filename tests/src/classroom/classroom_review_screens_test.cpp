// The screen UI's reviewing by clicks against the stand-in service: following an
// assignment to one student's resource, scoring, approving and sending it back.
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
#include "src/core/app.h"
#include "src/core/zeltor_lib.h"
#include "src/classroom/screens/assigned_resources_screen.h"
#include "src/classroom/screens/assignment_details.h"
#include "src/classroom/screens/classroom_details.h"
#include "src/classroom/screens/classroom_screen_cache.h"
#include "src/classroom/screens/create_classroom.h"
#include "src/classroom/screens/create_student.h"
#include "src/classroom/screens/per_student_assignmet_detail.h"
#include "src/classroom/screens/question_card_view.h"
#include "src/classroom/screens/remote_picture.h"
#include "src/classroom/screens/remote_sound.h"
#include "src/classroom/screens/revise_approve_popup.h"
#include "src/classroom/screens/teacher_dashboard.h"
#include "src/authoring/screens/create_resource_screen.h"
#include "src/core/localization_manger.h"
#include "tests/src/classroom/classroom_screens_fixture.h"

namespace {

using namespace classroomtest;

TEST_F(ClassroomScreensTest, TheTeacherScoresApprovesAndFindsTheStatusAfterPlaying) {
    // The screens keep their state in the history on the way down.
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen: ");
    const std::int64_t resource = StudentAnswersTheSpark();
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    ASSERT_NO_FATAL_FAILURE(OpenClass("Room 4 Readers"));
    ASSERT_NO_FATAL_FAILURE(OpenSparkStudents("Make a spelling game"));
    // Only the student who made a resource has a row; it waits for review.
    ASSERT_EQ(RowTexts(kDetailRows, "StudentName"), (std::vector<std::string>{"Mika"}));
    const std::string row = std::string(kDetailRows) + "/StudentItem0";
    ASSERT_TRUE(WaitFor([&] { return Text(row + "/StatusBadge/Text") == LocalizationManger::Localize("under_review"); }));

    // A score above 100 is sent as 100 and shown once the service took it.
    ASSERT_TRUE(Ui().Click(row + "/ScoreButton"));
    ASSERT_TRUE(Find("Canvas/ScorePopup") != nullptr);
    ASSERT_TRUE(Ui().Type("Canvas/ScorePopup/Card/ScoreInput", "150"));
    ASSERT_TRUE(Ui().Click("Canvas/ScorePopup/Card/SubmitButton"));
    ASSERT_TRUE(WaitFor([&] { return Text(row + "/ScoreButton/Text") == "100%"; }));
    EXPECT_EQ(QueryInt("SELECT score FROM assignment_students WHERE answer_resource_id = ?", resource), 100);

    // A refused score leaves the row as it was and says so.
    RefuseWith500("api/v2/sparks_score/");
    ASSERT_TRUE(Ui().Click(row + "/ScoreButton"));
    Find("Canvas/ScorePopup/Card/ScoreInput")->GetComponent<engine::ui::InputField>()->SetText("");
    ASSERT_TRUE(Ui().Type("Canvas/ScorePopup/Card/ScoreInput", "40"));
    ASSERT_TRUE(Ui().Click("Canvas/ScorePopup/Card/SubmitButton"));
    ASSERT_TRUE(WaitFor([] { return MessageShows(LocalizationManger::Localize("score_not_saved")); }));
    EXPECT_EQ(Text(row + "/ScoreButton/Text"), "100%");
    EXPECT_EQ(QueryInt("SELECT score FROM assignment_students WHERE answer_resource_id = ?", resource), 100);
    server.faults().Clear();
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    Find("Canvas/ScorePopup")->SetActive(false);

    // The student's resource opens with its questions and may be reviewed.
    ASSERT_TRUE(Ui().Click(row));
    ASSERT_TRUE(Lands(Name::PerStudentAssignmentDetail));
    auto* detail = Screen<::UI::Screens::PerStudentAssignmetDetail>();
    ASSERT_TRUE(WaitFor([&] { return Text("Canvas/PerStudentAssignmentDetail/TopBar/ResourceTitle") == "Animal words"; }));
    EXPECT_EQ(RowTexts("Canvas/PerStudentAssignmentDetail/QuestionList/Content", "Question"),
              (std::vector<std::string>{"Spell cat"}));
    EXPECT_TRUE(detail->aproveButton->interactable());
    EXPECT_TRUE(detail->reviseButton->interactable());

    // Back from a game the screen is rebuilt with nothing handed over; the history keeps
    // the status, so the teacher can still review.
    auto service = detail->presenter().service;
    detail->presenter().service = nullptr;
    detail->OnPlay();
    detail->presenter().service = service;
    detail->resource = {};
    manager->ChangeTo(Name::AssignmentDetails);
    ASSERT_TRUE(Lands(Name::AssignmentDetails));
    manager->ChangeTo(Name::PerStudentAssignmentDetail);
    ASSERT_TRUE(Lands(Name::PerStudentAssignmentDetail));
    ASSERT_TRUE(WaitFor([&] { return Text("Canvas/PerStudentAssignmentDetail/TopBar/ResourceTitle") == "Animal words"; }));
    EXPECT_TRUE(detail->aproveButton->interactable());
    EXPECT_TRUE(detail->reviseButton->interactable());
    EXPECT_TRUE(WaitFor([] { return SpinnerHidden(); }));

    ASSERT_TRUE(Ui().Click("Canvas/PerStudentAssignmentDetail/ApproveButton"));
    ASSERT_TRUE(Ui().Type("Canvas/ReviseApprovePopup/Card/MessageInput", "Well done"));
    ASSERT_TRUE(Ui().Click("Canvas/ReviseApprovePopup/Card/SubmitButton"));
    ASSERT_TRUE(Lands(Name::ClassroomDetails));
    EXPECT_TRUE(MessageShows(LocalizationManger::Localize("game_approved")));
    EXPECT_EQ(QueryInt("SELECT status FROM resources WHERE id = ?", resource), 6);
}

TEST_F(ClassroomScreensTest, ASparkSentBackForRevisionShowsItsNewStatus) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen: ");
    const std::int64_t resource = StudentAnswersTheSpark();
    GiveMedia(resource);
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    ASSERT_NO_FATAL_FAILURE(OpenClass("Room 4 Readers"));
    ASSERT_NO_FATAL_FAILURE(OpenSparkStudents("Make a spelling game"));
    const std::string row = std::string(kDetailRows) + "/StudentItem0";
    ASSERT_TRUE(WaitFor([&] { return Text(row + "/StatusBadge/Text") == LocalizationManger::Localize("under_review"); }));
    ASSERT_TRUE(Ui().Click(row));
    ASSERT_TRUE(Lands(Name::PerStudentAssignmentDetail));
    ASSERT_TRUE(WaitFor([&] {
        return Text("Canvas/PerStudentAssignmentDetail/TopBar/ResourceTitle") == "Animal words" && SpinnerHidden();
    }));
    // The resource's picture and sound, the question's, and the right answer's picture.
    auto* detail = Screen<::UI::Screens::PerStudentAssignmetDetail>();
    const std::string card = "Canvas/PerStudentAssignmentDetail/QuestionList/Content/QuestionCard0";
    EXPECT_TRUE(WaitFor([&] { return detail->resourceIcon->loaded() && detail->resourceAudio->clip() != nullptr; }));
    EXPECT_TRUE(FindAny("Canvas/PerStudentAssignmentDetail/SoundButton")->activeSelf());
    EXPECT_TRUE(WaitFor([&] { return PictureShown(card); }));
    auto* cardView = Find(card)->GetComponent<::UI::Screens::QuestionCardView>();
    EXPECT_TRUE(WaitFor([&] { return cardView->questionAudio->clip() != nullptr; }));
    EXPECT_TRUE(FindAny(card + "/SoundButton")->activeSelf());
    EXPECT_TRUE(WaitFor([&] { return PictureShown(card + "/Answers/AnswerItem"); }));
    ASSERT_TRUE(Ui().Click("Canvas/PerStudentAssignmentDetail/ReviseButton"));
    auto* popup = detail->submitForAprobalPopUp.Get();
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    // Revise opens a dialog whose button says the same verb.
    EXPECT_EQ(Text("Canvas/ReviseApprovePopup/Card/SubmitButton/Text"), Text("Canvas/PerStudentAssignmentDetail/ReviseButton/Text"));
    EXPECT_EQ(Text("Canvas/ReviseApprovePopup/Card/SubmitButton/Text"), LocalizationManger::Localize("revise"));
    ASSERT_TRUE(Ui().Type("Canvas/ReviseApprovePopup/Card/MessageInput", "Add two more animals"));
    ASSERT_TRUE(Ui().Click("Canvas/ReviseApprovePopup/Card/SubmitButton"));
    ASSERT_TRUE(Lands(Name::ClassroomDetails));
    // The game went back to the student, not off for approval.
    EXPECT_TRUE(MessageShows(LocalizationManger::Localize("game_sent_back"))) << MessageBody();
    EXPECT_EQ(MessageBody(), "The game was sent back to be revised.");
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    // The service holds the resource as sent back, with the teacher's words.
    EXPECT_EQ(QueryInt("SELECT status FROM resources WHERE id = ?", resource), 5);
    EXPECT_EQ(QueryInt("SELECT count(*) FROM approvals WHERE resource_id = ? AND status = 5 AND "
                       "message = 'Add two more animals'", resource),
              1);
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    ASSERT_TRUE(WaitFor([] { return SpinnerHidden() && !Find("Canvas/ClassroomDetails/SparkLoading"); }));
    // Back down the same road the student's row says so: sent back, not a draft.
    ASSERT_NO_FATAL_FAILURE(OpenSparkStudents("Make a spelling game"));
    EXPECT_TRUE(WaitFor([&] { return Text(row + "/StatusBadge/Text") == LocalizationManger::Localize("rejected"); }));
    Settle(20);
    EXPECT_EQ(Text(row + "/StatusBadge/Text"), LocalizationManger::Localize("rejected"));
}

TEST_F(ClassroomScreensTest, AStudentSendsASparkThatCameBackToReviewAgain) {
    const std::int64_t resource = StudentAnswersTheSpark();
    // The teacher sent it back.
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        store.Run("UPDATE resources SET status = 5 WHERE id = ?", resource);
        store.Run("UPDATE approvals SET status = 5 WHERE resource_id = ?", resource);
    });
    ASSERT_NO_FATAL_FAILURE(SignIn("student"));
    // A student meets no class-room screen on the way in; the screen is opened on the
    // student's resource as a row would.
    ASSERT_TRUE(Lands(AccountScreenName::GradeSelect));
    Settle(20);
    auto* detail = Screen<::UI::Screens::PerStudentAssignmetDetail>();
    ZeltorKorvoGames::Core::Resource handed;
    handed.id = static_cast<std::int32_t>(resource);
    handed.status = 5;
    detail->resource = handed;
    manager->ChangeTo(Name::PerStudentAssignmentDetail);
    ASSERT_TRUE(Lands(Name::PerStudentAssignmentDetail));
    ASSERT_TRUE(WaitFor([&] {
        return Text("Canvas/PerStudentAssignmentDetail/TopBar/ResourceTitle") == "Animal words" && SpinnerHidden();
    }));
    const std::string status = "Canvas/PerStudentAssignmentDetail/StatusText";
    const std::string prefix = LocalizationManger::Localize("spark_header") + ": ";
    // Only the student's own button, usable because the resource came back.
    EXPECT_FALSE(detail->aproveButton->gameObject()->activeSelf());
    EXPECT_FALSE(detail->reviseButton->gameObject()->activeSelf());
    ASSERT_TRUE(detail->sendToRevisionButton->gameObject()->activeSelf());
    EXPECT_TRUE(detail->sendToRevisionButton->interactable());
    EXPECT_EQ(Text(status), prefix + LocalizationManger::Localize("rejected"));
    ASSERT_TRUE(Ui().Click("Canvas/PerStudentAssignmentDetail/SendToRevisionButton"));
    EXPECT_EQ(Text("Canvas/ReviseApprovePopup/Card/SubmitButton/Text"), LocalizationManger::Localize("send_to_revision"));
    ASSERT_TRUE(Ui().Type("Canvas/ReviseApprovePopup/Card/MessageInput", "I added two animals"));
    ASSERT_TRUE(Ui().Click("Canvas/ReviseApprovePopup/Card/SubmitButton"));
    ASSERT_TRUE(WaitFor([] { return MessageShows(LocalizationManger::Localize("submission_successful")); }));
    // The student stays with the resource, which says it waits for review now.
    EXPECT_TRUE(Shows(Name::PerStudentAssignmentDetail));
    EXPECT_FALSE(detail->submitForAprobalPopUp->gameObject()->activeSelf());
    EXPECT_EQ(Text(status), prefix + LocalizationManger::Localize("under_review"));
    EXPECT_FALSE(detail->sendToRevisionButton->interactable());
    // In the teacher's review list again.
    EXPECT_EQ(QueryInt("SELECT status FROM resources WHERE id = ?", resource), 2);
    EXPECT_EQ(QueryInt("SELECT count(*) FROM approvals WHERE resource_id = ?", resource), 1);
    ASSERT_NO_FATAL_FAILURE(Dismiss());
}

TEST_F(ClassroomScreensTest, ADraftShownByTheReviewRuleStaysUnderReviewOnceListed) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen: ");
    const std::int64_t resource = StudentAnswersTheSpark();
    // Not yet sent to the teacher: shown as a draft.
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        store.Run("DELETE FROM approvals WHERE resource_id = ?", resource);
    });
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    ASSERT_NO_FATAL_FAILURE(OpenClass("Room 4 Readers"));
    ASSERT_NO_FATAL_FAILURE(OpenSparkStudents("Make a spelling game"));
    const std::string row = std::string(kDetailRows) + "/StudentItem0";
    ASSERT_TRUE(WaitFor([&] { return Text(row + "/StatusBadge/Text") == LocalizationManger::Localize("draft"); }));
    // The record the list holds still has the status the service gave.
    auto cached = ClassroomScreenCache::Get().cacheAssignmentData;
    ASSERT_NE(cached, nullptr);
    bool found = false;
    for (const auto& assignment : *cached) {
        for (const auto& student : assignment.GetUsers()) {
            if (student->resource.id == resource) {
                found = true;
                EXPECT_EQ(student->resource.status_obj.id, 2);
            }
        }
    }
    EXPECT_TRUE(found);

    // Sent to the teacher meanwhile: the next showing says under review.
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        store.Run("INSERT INTO approvals(resource_id, approver_id, status, created_at) VALUES (?, ?, 2, '2030')", resource,
                  server.seeded().teacherId);
    });
    ASSERT_TRUE(Ui().Click("Canvas/AssignmentDetails/TopBar/BackButton"));
    ASSERT_TRUE(Lands(Name::AssignedResources));
    ASSERT_TRUE(WaitFor([&] { return RowIndex(kAssignmentRows, "ResourceName", "Make a spelling game") >= 0 && SpinnerHidden(); }));
    Settle(20);
    const int index = RowIndex(kAssignmentRows, "ResourceName", "Make a spelling game");
    ASSERT_TRUE(Ui().Click(std::string(kAssignmentRows) + "/AssignedResourceItem" + std::to_string(index)));
    ASSERT_TRUE(Lands(Name::AssignmentDetails));
    EXPECT_TRUE(WaitFor([&] { return Text(row + "/StatusBadge/Text") == LocalizationManger::Localize("under_review"); }));
}

}  // namespace
