// The screen UI's results of an assignment by clicks against the stand-in service: the
// pictures and sounds of a student's resource, a completed assignment's score and
// reflection, and a class without assignments.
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
#include "src/classroom/screens/create_classroom.h"
#include "src/classroom/screens/create_student.h"
#include "src/classroom/screens/question_card_view.h"
#include "src/classroom/screens/remote_picture.h"
#include "src/classroom/screens/remote_sound.h"
#include "src/classroom/screens/teacher_dashboard.h"
#include "src/authoring/screens/create_resource_screen.h"
#include "src/ui/big_image.h"
#include "src/web/web_api.h"
#include "tests/src/classroom/classroom_screens_fixture.h"

namespace {

using namespace classroomtest;

// A tap on a question's picture shows it full screen; the viewer's close puts it away and
// leaves the student's answers as they were.
TEST_F(ClassroomScreensTest, AQuestionPictureTappedOpensTheBigPicture) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen: ");
    const std::int64_t resource = StudentAnswersTheSpark();
    GiveMedia(resource);
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    ASSERT_NO_FATAL_FAILURE(OpenClass("Room 4 Readers"));
    ASSERT_NO_FATAL_FAILURE(OpenSparkStudents("Make a spelling game"));
    ASSERT_TRUE(Ui().Click(std::string(kDetailRows) + "/StudentItem0"));
    ASSERT_TRUE(Lands(Name::PerStudentAssignmentDetail));
    const std::string card = "Canvas/PerStudentAssignmentDetail/QuestionList/Content/QuestionCard0";
    ASSERT_TRUE(WaitFor([&] { return PictureShown(card) && SpinnerHidden(); }));
    BigImage* viewer = BigImage::instance.Get();
    ASSERT_NE(viewer, nullptr);
    EXPECT_FALSE(viewer->gameObject()->activeSelf());
    auto* cardView = Find(card)->GetComponent<::UI::Screens::QuestionCardView>();
    const auto picture = cardView->picture->image->sprite();
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(Ui().Click(card + "/PictureButton"));
    ASSERT_TRUE(viewer->gameObject()->activeInHierarchy());
    EXPECT_EQ(viewer->image->sprite(), picture);
    // Drawn over the screen: a tap anywhere on it reaches the viewer, which closes.
    Ui().ClickAt(Ui().CenterOf(viewer->image->gameObject()));
    EXPECT_FALSE(viewer->gameObject()->activeSelf());
    EXPECT_EQ(viewer->image->sprite(), viewer->defaultSprite);
    // And its own close button does the same.
    ASSERT_TRUE(Ui().Click(card + "/PictureButton"));
    ASSERT_TRUE(viewer->gameObject()->activeInHierarchy());
    EXPECT_EQ(viewer->image->sprite(), picture);
    ASSERT_TRUE(Ui().Click("Canvas/BigImage/CloseButton"));
    EXPECT_FALSE(viewer->gameObject()->activeSelf());
    EXPECT_TRUE(Shows(Name::PerStudentAssignmentDetail));
}

// The rows, pictures and sounds the screens make as their lists fill come from the hub's
// service, and a sound plays through the audio service the menu was made with.
TEST_F(ClassroomScreensTest, TheListsPicturesAndSoundsUseTheMenusServiceAndAudio) {
    using ZeltorKorvoGames::UI::Screens::RemotePicture;
    const std::int64_t resource = StudentAnswersTheSpark();
    GiveMedia(resource);
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    auto* webAPI = &ZeltorKorvo::ZeltorLib::WebAPI();
    auto pictureOf = [](const std::string& path) {
        engine::GameObject* go = Find(path);
        return go != nullptr ? go->GetComponent<RemotePicture>() : nullptr;
    };
    auto* classPicture = pictureOf(std::string(kClassRows) + "/ClassroomItem0");
    ASSERT_NE(classPicture, nullptr);
    EXPECT_EQ(classPicture->webAPI.Get(), webAPI);
    ASSERT_NO_FATAL_FAILURE(OpenClass("Room 4 Readers"));
    auto* avatar = pictureOf(std::string(kStudentRows) + "/StudentItem0");
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->webAPI.Get(), webAPI);
    ASSERT_NO_FATAL_FAILURE(OpenSparkStudents("Make a spelling game"));
    const std::string row = std::string(kDetailRows) + "/StudentItem0";
    ASSERT_TRUE(WaitFor([&] { return Find(row) != nullptr; }));
    ASSERT_TRUE(Ui().Click(row));
    ASSERT_TRUE(Lands(Name::PerStudentAssignmentDetail));
    const std::string card = "Canvas/PerStudentAssignmentDetail/QuestionList/Content/QuestionCard0";
    ASSERT_TRUE(WaitFor([&] { return Find(card) != nullptr && SpinnerHidden(); }));
    auto* cardView = Find(card)->GetComponent<::UI::Screens::QuestionCardView>();
    ASSERT_NE(cardView, nullptr);
    ASSERT_TRUE(cardView->picture && cardView->questionAudio);
    EXPECT_EQ(cardView->picture->webAPI.Get(), webAPI);
    EXPECT_EQ(cardView->questionAudio->webAPI.Get(), webAPI);
    EXPECT_EQ(cardView->questionAudio->audioService, App::reference->audioService);
    auto* answer = pictureOf(card + "/Answers/AnswerItem");
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->webAPI.Get(), webAPI);
    // The question's sound, once here, goes to the widget's audio service when its button is pressed.
    ASSERT_TRUE(WaitFor([&] { return cardView->questionAudio->clip() != nullptr; }));
    struct Recorder : IAudioService {
        std::vector<std::shared_ptr<engine::media::AudioClip>> played;
        void PlayClip(std::shared_ptr<engine::media::AudioClip> clip) override { played.push_back(std::move(clip)); }
    };
    auto recorder = std::make_shared<Recorder>();
    cardView->questionAudio->audioService = recorder;
    ASSERT_TRUE(Ui().Click(card + "/SoundButton"));
    ASSERT_EQ(recorder->played.size(), 1u);
    EXPECT_EQ(recorder->played.front(), cardView->questionAudio->clip());
}

// The teacher's class work shows what the student sent with the completion: the score the
// service records and the reflection written for this assignment, not an older one.
TEST_F(ClassroomScreensTest, ACompletedAssignmentShowsTheScoreAndReflectionTheStudentSent) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    const auto& seed = server.seeded();
    const std::int64_t quiz = seed.resourcesByGame.at(3).front();
    std::string title;
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        title = store.QueryText("SELECT title FROM resources WHERE id = ?", quiz).value_or("");
        // The student's score and completion, as the end of the game sends them.
        store.Run("UPDATE assignment_students SET score = 11, completed = 1, completed_date = '2030-01-03', "
                  "reflection = 'Fast and fun' WHERE student_id = ? AND assignment_id IN (SELECT id FROM assignments "
                  "WHERE resource_id = ?)",
                  seed.studentId, quiz);
    });
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    ASSERT_NO_FATAL_FAILURE(OpenClass("Room 4 Readers"));
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/ViewAssignedButton"));
    ASSERT_TRUE(Lands(Name::AssignedResources));
    ASSERT_TRUE(WaitFor([&] { return RowIndex(kAssignmentRows, "ResourceName", title) >= 0 && SpinnerHidden(); }));
    const int index = RowIndex(kAssignmentRows, "ResourceName", title);
    ASSERT_TRUE(Ui().Click(std::string(kAssignmentRows) + "/AssignedResourceItem" + std::to_string(index)));
    ASSERT_TRUE(Lands(Name::AssignmentDetails));
    ASSERT_TRUE(WaitFor([] { return Contains(RowTexts(kDetailRows, "StudentName"), "Mika"); }));
    const int mika = RowIndex(kDetailRows, "StudentName", "Mika");
    const std::string row = std::string(kDetailRows) + "/StudentItem" + std::to_string(mika);
    EXPECT_EQ(Text(row + "/ScoreButton/Text"), "Points: 11");
    EXPECT_EQ(Text(row + "/Reflection"), "Fast and fun");
}

// A reflection longer than its line is cut at a word and ends in an ellipsis.
TEST_F(ClassroomScreensTest, ALongReflectionEndsInAnEllipsisOnTheResultRow) {
    const auto& seed = server.seeded();
    const std::int64_t quiz = seed.resourcesByGame.at(3).front();
    const std::string said = "The whale question was hard but I liked the dolphins best of all the animals in the game";
    std::string title;
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        title = store.QueryText("SELECT title FROM resources WHERE id = ?", quiz).value_or("");
        store.Run("UPDATE assignment_students SET score = 12, completed = 1, completed_date = '2030-01-03', "
                  "reflection = ? WHERE student_id = ? AND assignment_id IN (SELECT id FROM assignments "
                  "WHERE resource_id = ?)",
                  said, seed.studentId, quiz);
    });
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    ASSERT_NO_FATAL_FAILURE(OpenClass("Room 4 Readers"));
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/ViewAssignedButton"));
    ASSERT_TRUE(Lands(Name::AssignedResources));
    ASSERT_TRUE(WaitFor([&] { return RowIndex(kAssignmentRows, "ResourceName", title) >= 0 && SpinnerHidden(); }));
    const int index = RowIndex(kAssignmentRows, "ResourceName", title);
    ASSERT_TRUE(Ui().Click(std::string(kAssignmentRows) + "/AssignedResourceItem" + std::to_string(index)));
    ASSERT_TRUE(Lands(Name::AssignmentDetails));
    ASSERT_TRUE(WaitFor([] { return Contains(RowTexts(kDetailRows, "StudentName"), "Mika"); }));
    const std::string row = std::string(kDetailRows) + "/StudentItem" +
                            std::to_string(RowIndex(kDetailRows, "StudentName", "Mika"));
    EXPECT_EQ(Text(row + "/ScoreButton/Text"), "Points: 12");
    const std::string shown = Text(row + "/Reflection");
    const std::string ellipsis = "\xE2\x80\xA6";
    ASSERT_GT(shown.size(), ellipsis.size() + 10) << shown;
    EXPECT_EQ(shown.substr(shown.size() - ellipsis.size()), ellipsis) << shown;
    EXPECT_EQ(said.rfind(shown.substr(0, shown.size() - ellipsis.size()), 0), 0u) << shown;
    EXPECT_TRUE(Find(row + "/Reflection")->GetComponent<engine::ui::Text>()->layout().fits) << shown;
}

TEST_F(ClassroomScreensTest, AClassWithoutAssignmentsSaysSoAndLeavesNoSpinner) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen: ");
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    ASSERT_NO_FATAL_FAILURE(OpenClass("Math Explorers"));
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/ViewAssignedButton"));
    ASSERT_TRUE(Lands(Name::AssignedResources));
    ASSERT_TRUE(WaitFor([] { return MessageShows("no assigned resources found!"); }));
    EXPECT_TRUE(WaitFor([] { return SpinnerHidden(); }, 100));
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    // Again without a reload and without a class, while nothing is cached: no request,
    // and the spinner does not wait for a reply that never comes.
    auto* assigned = Screen<AssignedResourcesScreen>();
    manager->ChangeTo(Name::ClassroomDetails);
    ASSERT_TRUE(Lands(Name::ClassroomDetails));
    ASSERT_TRUE(WaitFor([] { return SpinnerHidden() && !Find("Canvas/ClassroomDetails/SparkLoading"); }));
    Settle(20);
    const int before = RequestsTo("api/v2/exercise_data/");
    assigned->classData = nullptr;
    assigned->currentClassroomID = 0;
    assigned->needReload = false;
    manager->ChangeTo(Name::AssignedResources);
    ASSERT_TRUE(Lands(Name::AssignedResources));
    Settle(30);
    EXPECT_TRUE(SpinnerHidden());
    EXPECT_EQ(LoadingPopup::instance->PendingDeadlines(), 0u);
    EXPECT_EQ(RequestsTo("api/v2/exercise_data/"), before);
}

}  // namespace
