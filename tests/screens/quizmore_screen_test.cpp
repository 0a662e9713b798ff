// Quizmore's play panel as a person sees it on the 960x540 landscape screen: the scene
// built as the app builds it, with the string table, and a resource handed in by script.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/net/player_hooks.h"
#include "engine/net/reachability.h"
#include "engine/testing/fake_platform.h"
#include "service/test_server.h"
#include "src/app/boot_scene.h"
#include "src/core/zeltor_lib.h"
#include "src/devtools/force_login_scene.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/text.h"
#include "src/core/localization_manger.h"
#include "src/games/quizmore/game_controller.h"
#include "src/games/quizmore/game_ui.h"
#include "src/games/quizmore/quizmore_scene.h"
#include "src/games/shell/game_events.h"
#include "src/ui/animated_button.h"
#include "tests/screens/draw_path_comparison.h"
#include "tests/screens/quizmore_play.h"
#include "tests/screens/screen_player.h"
#include "tests/src/core/served_app_support.h"

namespace {

using ZeltorKorvo::Models::Answer;
using ZeltorKorvo::Models::GeneralScore;
using ZeltorKorvo::Models::Question;
using ZeltorKorvo::Models::Resource;
using ZeltorKorvo::Quizmore::GameController;
using ZeltorKorvo::Quizmore::QuizmoreScene;
using zeltor_screens::SumsResource;
using zeltor_screens::ScreenPlayer;

class QuizmoreScreen : public ::testing::Test {
protected:
    // One of the question's tests compares the player's own frames with captures: they are
    // drawn unless a fixture below says otherwise.
    explicit QuizmoreScreen(zeltor_screens::Frames frames = zeltor_screens::Frames::Drawn) : screen(frames) {
        GameEvents::RemoveAllHandlers();
        // The scene runs without the app's hub, to which its linker would hand the popups.
        screen.ExpectLog(engine::LogLevel::Error, "GameUIDatabaseLinker: no hub");
    }
    ~QuizmoreScreen() override { engine::Time::SetTimeScale(1.0f); }

    // Loads the scene with `resource` and goes from the home panel through the
    // instructions to the first question, clicking as a person does.
    void Play(const Resource& resource) {
        ASSERT_TRUE(zeltor_screens::PlayQuizmore(screen, resource, [this](const GeneralScore& s) { score = s; }));
    }

    GameController& game() { return *engine::GameObject::Find("GameController")->GetComponent<GameController>(); }

    // Pixels of `r` that differ from the panel's backdrop (read in an empty spot).
    int DrawnPixels(const engine::Rect& r) const { return screen.DrawnPixels(r, screen.At(8, 270)); }

    // Quizmore's texts are drawn at 18 pixels at least.
    void ExpectLegible(engine::ui::Text* text) const {
        ScreenPlayer::Legibility rules;
        rules.minPixels = 18.0f;
        rules.band = 16.0f;
        screen.ExpectLegible(text, rules);
    }

    ScreenPlayer screen;
    std::optional<GeneralScore> score;
};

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

// The whole app against the in-process service, opened on the seeded Quizmore resource by
// the forced-login scene, played to the end with every answer right.
class QuizmoreLeaderboardScreen : public QuizmoreScreen {
protected:
    QuizmoreLeaderboardScreen() : QuizmoreScreen(zeltor_screens::Frames::Measured) {}

    // Frames with a short real-time pause each, so that loopback replies come in.
    bool WaitFor(const std::function<bool()>& pred) {
        for (int i = 0; i < 1000; ++i) {
            if (pred()) return true;
            screen.StepFrame();
            zeltor_test::WaitForReplies(5);
        }
        return pred();
    }
    static engine::GameObject* Find(const std::string& path) { return engine::GameObject::Find(path); }
    // Waits until the object at `path` is the first thing a press at its centre reaches
    // (no loading widget or popup over it) and can be used, then clicks it.
    bool ClickWhenReachable(const std::string& path) {
        const bool reachable = WaitFor([&path] {
            auto* object = engine::GameObject::Find(path);
            if (object == nullptr || !object->activeInHierarchy()) return false;
            auto* button = object->GetComponent<engine::ui::Button>();
            if (button != nullptr && !button->IsInteractable()) return false;
            const engine::Rect r = ScreenPlayer::ScreenRect(object);
            auto hit = engine::ui::GraphicRaycaster::RaycastFirst(engine::Vector2(r.x + r.width / 2, r.y + r.height / 2));
            for (auto* t = hit.gameObject ? hit.gameObject->transform() : nullptr; t != nullptr; t = t->parent()) {
                if (t->gameObject() == object) return true;
            }
            return false;
        });
        EXPECT_TRUE(reachable) << path << " is never reachable; shown: " << DescribeActive(Find("Canvas"));
        return reachable && screen.Click(Find(path));
    }
    // The active objects under `root`, for a failure message.
    static std::string DescribeActive(engine::GameObject* root) {
        if (root == nullptr) return "(none)";
        std::string out = root->name;
        for (auto* child : root->transform()->children()) {
            if (child->gameObject()->activeInHierarchy()) out += " [" + DescribeActive(child->gameObject()) + "]";
        }
        return out;
    }

    // Signs in through the forced-login scene, plays an unassigned Quizmore resource with
    // every answer right and waits for its filled leaderboard, then captures the screen.
    void PlayToLeaderboard() {
        ASSERT_TRUE(server.Start()) << server.error();
        engine::net::AttachToRun();
        engine::net::Reachability::SetMode(engine::net::ReachabilityMode::Reachable);
        std::string error;
        auto settings = ZeltorKorvo::WebSettings::Load(ZeltorKorvo::WebSettings::DefaultPath(), &error);
        ASSERT_TRUE(settings) << error;
        settings->UseLoopbackPort(server.port());
        // A resource nobody assigned: its end shows the leaderboard straight away.
        const auto& quizmore = server.seeded().resourcesByGame.at(3);
        ASSERT_GE(quizmore.size(), 2u);
        settings->devResourceID = static_cast<int>(quizmore[1]);
        ZeltorKorvo::BootScene::RegisterScenes(*settings);
        ZeltorKorvo::DevTools::ForceLoginScene::Register(*settings, &ZeltorKorvo::BootScene::BuildHubObject);
        ASSERT_TRUE(screen.player().LoadSceneNow(ZeltorKorvo::DevTools::ForceLoginScene::kName));
        // The home panel is ready once the resource is in (the loading widget comes and goes
        // before that).
        ASSERT_TRUE(WaitFor([this] {
            return engine::SceneManager::activeSceneName() == GameController::kSceneName &&
                   !game()._questionsList.empty();
        }));
        ASSERT_TRUE(ClickWhenReachable("Canvas/HomePanel/PlayButton"));
        ASSERT_TRUE(ClickWhenReachable("Canvas/InstructionsPanel/StartButton"));
        ASSERT_TRUE(WaitFor([] {
            auto* panel = engine::GameObject::Find("Canvas/GamePanel");
            return panel != nullptr && panel->activeInHierarchy();
        }));
        const int questions = static_cast<int>(game()._questionsList.size());
        ASSERT_GT(questions, 0);
        for (int i = 0; i < questions; ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(WaitFor([this] { return game().canChoose && game().correctAnswerIndex >= 0; }));
            const std::string slot = "Canvas/GamePanel/Answer" + std::to_string(game().correctAnswerIndex + 1);
            ASSERT_TRUE(ClickWhenReachable(slot));
            ASSERT_TRUE(ClickWhenReachable("Canvas/GamePanel/SubmitButton"));
            // The reveal runs on game time; long frames get through it quickly.
            for (int f = 0; f < 33; ++f) screen.StepFrame(0.1f);
        }
        auto* popup = Find("Canvas/LeaderboardPopup");
        ASSERT_TRUE(WaitFor([&] {
            popup = Find("Canvas/LeaderboardPopup");
            auto* content = Find("Canvas/LeaderboardPopup/Card/Scoreboard/Content");
            return popup != nullptr && popup->activeInHierarchy() && content != nullptr && content->transform()->childCount() > 0;
        }));
        screen.StepFrames(30);
        ASSERT_TRUE(screen.Capture("quizmore_leaderboard.png"));
    }

    engine::testing::FakePlatform platform;
    zeltor::service::TestServer server;
};

TEST_F(QuizmoreLeaderboardScreen, TheLeaderboardAfterTheGameShowsTheScoreAndTheBestScoresOnScreen) {
    ASSERT_NO_FATAL_FAILURE(PlayToLeaderboard());
    auto* card = Find("Canvas/LeaderboardPopup/Card");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(ScreenPlayer::InsideScreen(ScreenPlayer::ScreenRect(card)));
    auto* finalScore = Find("Canvas/LeaderboardPopup/Card/FinalScore");
    ASSERT_NE(finalScore, nullptr);
    EXPECT_EQ(finalScore->GetComponent<engine::ui::Text>()->text(), "10") << "every answer right tops the ladder";

    // Every text of the card, the rows included, is legible and on the card.
    const engine::Rect cardRect = ScreenPlayer::ScreenRect(card);
    std::vector<std::string> rows;
    for (auto* text : card->GetComponentsInChildren<engine::ui::Text>()) {
        if (text->text().empty()) continue;
        const engine::Rect r = ScreenPlayer::ScreenRect(text->gameObject());
        EXPECT_TRUE(r.x >= cardRect.x - 0.5f && r.x + r.width <= cardRect.x + cardRect.width + 0.5f &&
                    r.y >= cardRect.y - 0.5f && r.y + r.height <= cardRect.y + cardRect.height + 0.5f)
            << text->gameObject()->name << " lies off the card";
        ExpectLegible(text);
        if (text->gameObject()->name == "PlayerName") rows.push_back(text->text());
    }
    // The resource had no scores: the board holds the player's own, once.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], server.config().seedAccounts.at("student").username);
    auto* row = Find("Canvas/LeaderboardPopup/Card/Scoreboard/Content")->transform()->GetChild(0);
    ASSERT_NE(row, nullptr);
    auto* rowScore = row->Find("ScoreValue");
    ASSERT_NE(rowScore, nullptr);
    EXPECT_EQ(rowScore->gameObject()->GetComponent<engine::ui::Text>()->text(), "10");

    // The five buttons are drawn side by side on the card, none over another.
    std::vector<engine::Rect> buttons;
    for (const char* name : {"HighFiveButton", "ReflectionButton", "ShareButton", "ReplayButton", "ExitButton"}) {
        auto* button = Find(std::string("Canvas/LeaderboardPopup/Card/") + name);
        ASSERT_NE(button, nullptr) << name;
        if (!button->activeInHierarchy()) continue;
        buttons.push_back(ScreenPlayer::ScreenRect(button));
        const engine::Rect& r = buttons.back();
        const engine::Color32 cardColour = screen.At(static_cast<int>(cardRect.x + 4), static_cast<int>(cardRect.y + 4));
        EXPECT_GT(screen.Count(r, [&](int, int, engine::Color32 p) { return ScreenPlayer::Distance(p, cardColour) > 48; }),
                  0.8f * r.width * r.height)
            << name;
    }
    EXPECT_GE(buttons.size(), 3u);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            const auto& a = buttons[i];
            const auto& b = buttons[j];
            EXPECT_FALSE(a.x < b.x + b.width - 0.5f && b.x < a.x + a.width - 0.5f && a.y < b.y + b.height - 0.5f &&
                         b.y < a.y + a.height - 0.5f)
                << i << " overlaps " << j;
        }
    }
    {
        SCOPED_TRACE("contrast, reach and stray text of the leaderboard");
        screen.ExpectTidy(Find("Canvas/LeaderboardPopup"));
    }

    // Its reflections button opens the reflections popup, which passes the same checks.
    ASSERT_TRUE(ClickWhenReachable("Canvas/LeaderboardPopup/Card/ReflectionButton"));
    ASSERT_TRUE(WaitFor([] {
        auto* reflections = engine::GameObject::Find("Canvas/ReflectionsPopup");
        return reflections != nullptr && reflections->activeInHierarchy();
    }));
    screen.StepFrames(30);
    ASSERT_TRUE(screen.Capture("quizmore_reflections.png"));
    auto* reflections = Find("Canvas/ReflectionsPopup");
    const engine::Rect reflectionsCard = ScreenPlayer::ScreenRect(Find("Canvas/ReflectionsPopup/Card"));
    EXPECT_TRUE(ScreenPlayer::InsideScreen(reflectionsCard));
    for (const char* name : {"Header", "ReflectionInput", "CancelButton", "SubmitButton"}) {
        auto* control = Find(std::string("Canvas/ReflectionsPopup/Card/") + name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_TRUE(control->activeInHierarchy()) << name;
        EXPECT_TRUE(ScreenPlayer::Within(ScreenPlayer::ScreenRect(control), reflectionsCard)) << name;
    }
    for (auto* text : reflections->GetComponentsInChildren<engine::ui::Text>()) {
        if (!text->text().empty() && text->isActiveAndEnabled()) ExpectLegible(text);
    }
    SCOPED_TRACE("contrast, reach and stray text of the reflections popup");
    screen.ExpectTidy(reflections);
}

}  // namespace

namespace {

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
