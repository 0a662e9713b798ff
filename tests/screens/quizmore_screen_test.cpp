// Quizmore's play panel as a person sees it on the 960x540 landscape screen: the scene
// built as the app builds it, with the string table, and a resource handed in by script.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/core/localization_manger.h"
#include "src/games/quizmore/game_controller.h"
#include "src/games/quizmore/game_ui.h"
#include "src/games/quizmore/quizmore_scene.h"
#include "src/games/shell/game_events.h"
#include "src/ui/animated_button.h"
#include "tests/screens/draw_path_comparison.h"
#include "tests/screens/quizmore_play.h"
#include "tests/screens/quizmore_screen_support.h"
#include "tests/screens/screen_player.h"

namespace quizmorescreen {
namespace {

TEST_F(QuizmoreScreen, AQuestionLooksTheSameDrawnAsRectanglesAsDrawnAsTriangles) {
    ASSERT_NO_FATAL_FAILURE(Play(SumsResource(5)));
    zeltor_screens::ExpectSameDrawnEitherWay("Quizmore question");
    engine::ui::Graphic::SetDrawMeshesAsTriangles(false);
}

TEST_F(QuizmoreScreen, AQuestionLooksTheSameDrawnOverTheKeptLayerAsDrawnInFull) {
    ASSERT_NO_FATAL_FAILURE(Play(SumsResource(5)));
    screen.StepFrames(3);
    zeltor_screens::ExpectSameOverTheKeptLayer(screen, "Quizmore question", false);
    zeltor_screens::ExpectSameOverTheKeptLayer(screen, "Quizmore question, a frame later", false);
}

TEST_F(QuizmoreScreen, AQuestionShowsItsTextFourAnswersAndTheControlsOnScreen) {
    const Resource resource = SumsResource(5);
    ASSERT_NO_FATAL_FAILURE(Play(resource));
    ASSERT_EQ(engine::Screen::width(), 960);
    ASSERT_EQ(engine::Screen::height(), 540);
    ASSERT_TRUE(screen.Capture("quizmore_question.png"));

    auto* questionText = engine::GameObject::Find("Canvas/GamePanel/QuestionText");
    ASSERT_NE(questionText, nullptr);
    EXPECT_EQ(questionText->GetComponent<engine::ui::Text>()->text(), resource.questions[0].title);
    ExpectLegible(questionText->GetComponent<engine::ui::Text>());

    std::vector<std::string> shownAnswers;
    std::vector<engine::GameObject*> controls{questionText};
    for (const char* slot : {"Answer1", "Answer2", "Answer3", "Answer4"}) {
        SCOPED_TRACE(slot);
        auto* answer = engine::GameObject::Find(std::string("Canvas/GamePanel/") + slot);
        ASSERT_NE(answer, nullptr);
        ASSERT_TRUE(answer->activeInHierarchy());
        controls.push_back(answer);
        const engine::Rect r = ScreenPlayer::ScreenRect(answer);
        EXPECT_GT(DrawnPixels(r), 0.9f * r.width * r.height) << "the slot's face is drawn";
        auto* label = engine::GameObject::Find(std::string("Canvas/GamePanel/") + slot + "/Label");
        ASSERT_NE(label, nullptr);
        ExpectLegible(label->GetComponent<engine::ui::Text>());
        shownAnswers.push_back(label->GetComponent<engine::ui::Text>()->text());
    }
    std::vector<std::string> expected;
    for (const auto& a : resource.questions[0].answer) expected.push_back(a.text);
    std::sort(shownAnswers.begin(), shownAnswers.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shownAnswers, expected) << "each answer once, in some order";

    for (const char* path : {"Canvas/GamePanel/SubmitButton", "Canvas/GamePanel/PauseButton"}) {
        SCOPED_TRACE(path);
        auto* button = engine::GameObject::Find(path);
        ASSERT_NE(button, nullptr);
        controls.push_back(button);
        const engine::Rect r = ScreenPlayer::ScreenRect(button);
        EXPECT_GT(DrawnPixels(r), 0.8f * r.width * r.height);
        for (auto* text : button->GetComponentsInChildren<engine::ui::Text>()) ExpectLegible(text);
    }
    auto* ladder = engine::GameObject::Find("Canvas/GamePanel/Ladder");
    ASSERT_NE(ladder, nullptr);
    controls.push_back(ladder);
    // Every prize of the ladder can be read before it is reached.
    int prizes = 0;
    for (auto* rung : ladder->transform()->children()) {
        EXPECT_TRUE(ScreenPlayer::InsideScreen(ScreenPlayer::ScreenRect(rung->gameObject()))) << rung->gameObject()->name;
        for (auto* prize : rung->gameObject()->GetComponentsInChildren<engine::ui::Text>()) {
            ++prizes;
            ExpectLegible(prize);
        }
    }
    EXPECT_EQ(prizes, GameController::kRungs);

    {
        SCOPED_TRACE("contrast, reach and stray text of the play panel");
        screen.ExpectTidy(engine::GameObject::Find("Canvas/GamePanel"));
    }

    for (auto* control : controls) {
        SCOPED_TRACE(control->name);
        const engine::Rect r = ScreenPlayer::ScreenRect(control);
        EXPECT_TRUE(ScreenPlayer::InsideScreen(r)) << r.x << "," << r.y << " " << r.width << "x" << r.height;
        for (auto* other : controls) {
            if (other == control) continue;
            const engine::Rect o = ScreenPlayer::ScreenRect(other);
            const bool overlap = r.x < o.x + o.width - 0.5f && o.x < r.x + r.width - 0.5f &&
                                 r.y < o.y + o.height - 0.5f && o.y < r.y + r.height - 0.5f;
            EXPECT_FALSE(overlap) << "overlaps " << other->name;
        }
    }
}

// "Assignment finished!" over the game, with Complete not yet usable (as while the
// reflection is empty): its panel is opaque, every label stays on its button, and the
// texts read well.
TEST_F(QuizmoreScreen, TheAssignmentFinishedDialogKeepsItsLabelsOnItsButtons) {
    ASSERT_NO_FATAL_FAILURE(Play(SumsResource(1)));
    engine::Transform* popupTransform = engine::GameObject::Find("Canvas")->transform()->Find("CompleteAssignmentPopup");
    ASSERT_NE(popupTransform, nullptr);
    engine::GameObject* popup = popupTransform->gameObject();
    popup->SetActive(true);
    popup->transform()->SetAsLastSibling();
    auto* complete = engine::GameObject::Find("Canvas/CompleteAssignmentPopup/Card/CompleteButton");
    ASSERT_NE(complete, nullptr);
    complete->GetComponent<engine::ui::Button>()->SetInteractable(false);
    complete->GetComponent<AnimatedButton>()->RefreshButton();
    screen.StepFrames(3);
    ASSERT_TRUE(screen.Capture("assignment_finished.png"));
    const engine::Rect card = ScreenPlayer::ScreenRect(engine::GameObject::Find("Canvas/CompleteAssignmentPopup/Card"));
    for (auto* text : popup->GetComponentsInChildren<engine::ui::Text>()) {
        if (text->text().empty()) continue;
        EXPECT_TRUE(ScreenPlayer::Within(ScreenPlayer::InkBox(text), card)) << text->text();
    }
    screen.ExpectTidy(popup);
    // Nothing of the game below shows through the card: its pixels are the card's white
    // where no control or text lies (the gap between the score and the reflection).
    const engine::Rect gap(card.x + 30.0f, card.y + card.height - 176.0f, card.width - 60.0f, 4.0f);
    const int all = screen.Count(gap, [](int, int, engine::Color32) { return true; });
    EXPECT_GT(all, 0);
    EXPECT_EQ(screen.CountNear(gap, engine::Color32(255, 255, 255, 255), 6), all);
}

}  // namespace

namespace {

using engine::input::KeyCode;
using zeltor_screens::TapKey;

// The pause panel covers the question and the answers with an opaque card and offers
// resume and exit, each readable; Escape pauses and resumes the same way.
TEST_F(QuizmoreScreen, ThePausePanelHidesTheQuizAndOffersResumeAndExit) {
    int exits = 0;
    ASSERT_TRUE(zeltor_screens::PlayQuizmore(screen, zeltor_screens::SumsResource(3), {}, [&exits] { ++exits; }));
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/GamePanel/PauseButton")));
    EXPECT_TRUE(game().paused);
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture("quizmore_pause.png"));
    auto* panel = engine::GameObject::Find("Canvas/GamePanel/PausePanel");
    ASSERT_TRUE(panel != nullptr && panel->activeInHierarchy());
    for (const char* path : {"Title", "ResumeButton/Text", "ExitButton/Text"}) {
        ExpectLegible(engine::GameObject::Find(std::string("Canvas/GamePanel/PausePanel/") + path)->GetComponent<engine::ui::Text>());
    }
    // Nothing of the answers shows through: their place is the panel's own colour.
    const engine::Color32 card(panel->GetComponent<engine::ui::Image>()->color());
    const engine::Rect answer = ScreenPlayer::ScreenRect(game().ButtonsObjects[1].Get());
    EXPECT_GT(screen.CountNear(answer, card, 12), static_cast<int>(answer.width * answer.height * 0.9f));
    ScreenPlayer::ExpectNoStrayText(panel);
    screen.ExpectContrast(panel);
    ScreenPlayer::ExpectReachable(panel);
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/GamePanel/PausePanel/ResumeButton")));
    EXPECT_FALSE(game().paused);
    EXPECT_FALSE(panel->activeInHierarchy());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    TapKey(screen, KeyCode::Escape);
    EXPECT_TRUE(game().paused) << "Escape pauses";
    EXPECT_TRUE(panel->activeInHierarchy());
    TapKey(screen, KeyCode::Escape);
    EXPECT_FALSE(game().paused) << "and resumes";
    TapKey(screen, KeyCode::Escape);
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/GamePanel/PausePanel/ExitButton")));
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the game is left running at normal speed";
}

// The number keys choose the answers as the buttons do, and Return sends the choice; a
// paused quiz takes no keys.
TEST_F(QuizmoreScreen, TheDigitKeysChooseAnAnswerAndReturnSendsIt) {
    ASSERT_NO_FATAL_FAILURE(Play(zeltor_screens::SumsResource(3)));
    const KeyCode keys[] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Keypad4};
    for (int i = 0; i < GameController::kSlots; ++i) {
        SCOPED_TRACE(i);
        TapKey(screen, keys[i]);
        EXPECT_EQ(game().selectedAnswerIndex, i);
    }
    game().TogglePause();
    TapKey(screen, KeyCode::Alpha2);
    EXPECT_EQ(game().selectedAnswerIndex, 3) << "no choice while paused";
    game().TogglePause();
    TapKey(screen, KeyCode::Alpha3);
    TapKey(screen, KeyCode::Return);
    EXPECT_EQ(game().lastSelectedAnswerIndex, 2);
    EXPECT_FALSE(game().canChoose);
    // The right answer lights the first rungs of the ladder; their prizes stay readable.
    screen.StepSeconds(4.0f);
    ASSERT_TRUE(game().canChoose);
    TapKey(screen, static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + game().correctAnswerIndex));
    TapKey(screen, KeyCode::Return);
    screen.StepSeconds(4.0f);
    ASSERT_GT(game().currentScore, 0);
    ASSERT_TRUE(screen.Capture("quizmore_ladder.png"));
    screen.ExpectContrast(engine::GameObject::Find("Canvas/GamePanel/Ladder"));
}

// Before the quiz, Escape goes back from the instructions to the home panel and leaves
// from there; both panels show their exit.
TEST_F(QuizmoreScreen, EscapeGoesBackFromTheInstructionsAndLeavesFromHome) {
    int exits = 0;
    ASSERT_TRUE(zeltor_screens::LoadQuizmore(screen, zeltor_screens::SumsResource(2), {}, [&exits] { ++exits; }));
    ASSERT_TRUE(engine::GameObject::Find("Canvas/HomePanel/ExitButton")->activeInHierarchy());
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/HomePanel/PlayButton")));
    ASSERT_TRUE(engine::GameObject::Find("Canvas/InstructionsPanel/ExitButton")->activeInHierarchy());
    TapKey(screen, KeyCode::Escape);
    EXPECT_TRUE(game().HomePanel->activeInHierarchy());
    EXPECT_FALSE(game().InstructionsPanel->activeInHierarchy());
    EXPECT_EQ(exits, 0);
    TapKey(screen, KeyCode::Escape);
    EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace quizmorescreen
