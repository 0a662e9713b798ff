// The screen UI's class-room screens and popups as a teacher sees them on the 540x960
// portrait screen, drawn offscreen by the SDL renderer, in each offered language: every
// named control on screen and apart from the others, every text fitting and legible.
// One student's resource with the popups that approve it, send it back or ask for a revision.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/classroom/screens/classroom_screen_name.h"
#include "src/classroom/screens/per_student_assignmet_detail.h"
#include "src/classroom/screens/question_card_view.h"
#include "src/classroom/screens/remote_picture.h"
#include "src/classroom/screens/remote_sound.h"
#include "src/classroom/screens/revise_approve_popup.h"
#include "src/core/localization_manger.h"
#include "src/ui/screen_manager.h"
#include "tests/screens/classroom_screens_support.h"

namespace classroomscreens {
namespace {

using zeltor_screens::ScreenPlayer;
using namespace ZeltorKorvoGames::UI::Screens;
using Name = ClassroomScreenName;

// Hands a locally built resource straight to the detail screen, with one question full of media
// and one without, then checks the page, the inside of the first card, the hidden parts of the
// second card and finally the popup.
TEST_P(ClassroomScreensScreen, OneStudentsResourceAndTheReviewPopup) {
    auto* root = Reveal(Name::PerStudentAssignmentDetail);
    auto* detail = manager->GetScreen<::UI::Screens::PerStudentAssignmetDetail>();
    ZeltorKorvoGames::Core::Resource shown;
    shown.title = "Animal words";
    shown.description = "Five animals to spell";
    shown.imageURL = WritePicture(Media(), "animals.png", 250, 200, 60);
    shown.soundURL = WriteSound(Media(), "animals.wav");
    ZeltorKorvoGames::Core::Question question;
    question.title = "Spell cat";
    question.questionImageURL = WritePicture(Media(), "cat.png", 230, 140, 60);
    question.questionSoundURL = WriteSound(Media(), "cat.wav");
    question.answers.resize(2);
    question.answers[0].text = "cat";
    question.answers[0].isCorrect = true;
    // Only this answer has a picture; its AnswerItem is the one waited for and measured below.
    question.answers[0].iconURL = WritePicture(Media(), "cat_small.png", 240, 240, 240);
    question.answers[1].text = "kat";
    // Without media: no picture and no sound button.
    ZeltorKorvoGames::Core::Question plain;
    plain.title = "Spell dog";
    plain.answers.resize(1);
    plain.answers[0].text = "dog";
    plain.answers[0].isCorrect = true;
    shown.questions = {question, plain};
    detail->SetReviewStatus(2);
    detail->ShowResourceInfo(shown);
    const std::string card = "QuestionList/Content/QuestionCard0";
    // The cards are looked up with no frame in between, so ShowResourceInfo must have built them
    // by the time it returns.
    auto* cardView = Child(root, card)->GetComponent<::UI::Screens::QuestionCardView>();
    auto* answerPicture = Child(root, card + "/Answers/AnswerItem")->GetComponent<RemotePicture>();
    // Media arrive while frames run. The wait covers all five files, three pictures and two
    // sounds, because a capture taken earlier could show a page without them.
    ASSERT_TRUE(screen.RunUntil([&] {
        return detail->resourceIcon->loaded() && cardView->picture->loaded() && answerPicture->loaded() &&
               detail->resourceAudio->clip() != nullptr && cardView->questionAudio->clip() != nullptr;
    }));
    screen.StepFrames(10);
    ExpectReadable(root, "per_student", {"TopBar", "ResourceIcon", "ResourceDescription", "SoundButton", "StatusText",
                                         "QuestionList", "PlayButton", "ApproveButton", "ReviseButton"});
    // These parts lie inside QuestionList, so they are compared with one another here and not in
    // the list above, where their own container would be among the controls.
    ScreenPlayer::ExpectLaidOut({Child(root, card + "/Question"), Child(root, card + "/SoundButton"),
                                 Child(root, card + "/Picture"), Child(root, card + "/Answers")});
    ScreenPlayer::ExpectLaidOut({Child(root, card + "/Answers/AnswerItem/Text"), Child(root, card + "/Answers/AnswerItem/Picture")});
    // The second card has neither.
    EXPECT_FALSE(Child(root, "QuestionList/Content/QuestionCard1/Picture")->activeSelf());
    // activeSelf reads the object's own flag, so a hidden parent could not make this check pass.
    EXPECT_FALSE(Child(root, "QuestionList/Content/QuestionCard1/SoundButton")->activeSelf());
    auto* popup = detail->submitForAprobalPopUp.Get();
    // The mode is chosen before the popup is opened with an id. It decides the verb on the submit
    // button: this call leads to "revise", while OpenForRevision in the next test leads to
    // "send_to_revision".
    popup->OpenForReject();
    popup->OpenWithResourceId(40, GameID::noGame);
    screen.StepFrames(10);
    // Passing the popup's own object limits the text checks to the popup, leaving out the page
    // behind it.
    ExpectReadable(popup->gameObject(), "review_popup", {"Card/MessageInput", "Card/CancelButton", "Card/SubmitButton"});
    // Opened by Revise, the button says the same verb.
    EXPECT_EQ(popup->submitText->text(), LocalizationManger::Localize("revise"));
}

// The resource has no picture or sound address, so there is nothing to wait for and a fixed ten
// frames replace the loading wait of the test above.
TEST_P(ClassroomScreensScreen, AStudentsOwnResourceSentBack) {
    auto* root = Reveal(Name::PerStudentAssignmentDetail);
    auto* detail = manager->GetScreen<::UI::Screens::PerStudentAssignmetDetail>();
    ZeltorKorvoGames::Core::Resource shown;
    shown.title = "Animal words";
    // Only the description follows the language; the title and the question read the same in both
    // runs.
    shown.description = Spanish() ? "Cinco animales para deletrear" : "Five animals to spell";
    ZeltorKorvoGames::Core::Question question;
    question.title = "Spell cat";
    question.answers.resize(1);
    question.answers[0].text = "cat";
    question.answers[0].isCorrect = true;
    shown.questions = {question};
    // The student's view: the own button instead of the teacher's two.
    detail->aproveButton->gameObject()->SetActive(false);
    // The buttons are switched before the status and the resource are set, and the checks below
    // expect SendToRevisionButton still to be active, so neither of those calls may undo this
    // choice.
    detail->reviseButton->gameObject()->SetActive(false);
    detail->sendToRevisionButton->gameObject()->SetActive(true);
    // Status 5 is the one whose label is expected to read "rejected" below, after the localized
    // "spark_header" and a colon.
    detail->SetReviewStatus(5);
    detail->ShowResourceInfo(shown);
    screen.StepFrames(10);
    // ResourceIcon and SoundButton are not listed, since this resource has no media. Six controls
    // ask for at least three shown texts.
    ExpectReadable(root, "per_student_sent_back",
                   {"TopBar", "ResourceDescription", "StatusText", "QuestionList", "PlayButton", "SendToRevisionButton"});
    // Being visible is not enough: a shown button that cannot be pressed would still pass the
    // layout checks.
    EXPECT_TRUE(detail->sendToRevisionButton->interactable());
    EXPECT_EQ(detail->statusText->text(),
              LocalizationManger::Localize("spark_header") + ": " + LocalizationManger::Localize("rejected"));
    auto* popup = detail->submitForAprobalPopUp.Get();
    popup->OpenForRevision();
    popup->OpenWithResourceId(40, GameID::noGame);
    screen.StepFrames(10);
    // The same popup object as in the teacher's test, opened in its other mode, so the control
    // paths are the same and only the verb checked next differs.
    ExpectReadable(popup->gameObject(), "send_to_revision_popup", {"Card/MessageInput", "Card/CancelButton", "Card/SubmitButton"});
    // The expected text goes through the same localizer as the screen, so one line holds for both
    // languages.
    EXPECT_EQ(popup->submitText->text(), LocalizationManger::Localize("send_to_revision"));
}

}  // namespace
}  // namespace classroomscreens
