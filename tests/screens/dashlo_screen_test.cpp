// Dashlo's play view as a person sees it on the 960x540 landscape screen: the scene built
// as the app builds it, with the string table, a resource handed in by script, and the
// ball rolled through the first wall into the tube of coins and spikes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/key_code.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "src/core/localization_manger.h"
#include "src/core/localized_text.h"
#include "src/games/dashlo/animate_tape_to_zoom.h"
#include "src/games/dashlo/answer_token.h"
#include "src/games/dashlo/cube_platform.h"
#include "src/games/dashlo/dashlo_scene.h"
#include "src/games/dashlo/game_manager.h"
#include "src/games/dashlo/pause_menu.h"
#include "src/games/dashlo/platform_parent.h"
#include "src/games/dashlo/player.h"
#include "src/games/dashlo/utils.h"
#include "src/games/dashlo/wall_manager.h"
#include "tests/screens/dashlo_play.h"
#include "tests/screens/screen_player.h"

namespace {

using ZeltorKorvo::Dashlo::AnswerToken;
using ZeltorKorvo::Dashlo::DashloScene;
using ZeltorKorvo::Dashlo::GameManager;
using ZeltorKorvo::Models::Answer;
using ZeltorKorvo::Models::Question;
using ZeltorKorvo::Models::Resource;
using zeltor_screens::ScreenPlayer;

// The first answer of each question is the right one; the others leave is_correct at its default.
// The first question has four answers and the second three, and tests rely on this: the question
// panel must show four rows, and the description is compared with the one drawn in the description
// panel.
Resource Animals() {
    Resource r;
    r.title = "Animals";
    r.description = "Which animal is it? Listen to each question, then roll the ball onto the coin of the right answer.";
    for (const auto& [title, right, wrong] : std::vector<std::tuple<std::string, std::string, std::vector<std::string>>>{
             {"Which animal says meow?", "cat", {"dog", "cow", "duck"}}, {"Which one can fly?", "bird", {"fish", "horse"}}}) {
        Question q;
        q.title = title;
        Answer a;
        a.text = right;
        a.is_correct = true;
        q.answer.push_back(a);
        for (const auto& w : wrong) {
            Answer b;
            b.text = w;
            q.answer.push_back(b);
        }
        r.questions.push_back(q);
    }
    return r;
}

class DashloScreen : public ::testing::Test {
protected:
    // These tests run the scene without the hub, so this error is expected. It is declared in the
    // constructor to be in place before any test calls Load.
    DashloScreen() { screen.ExpectLog(engine::LogLevel::Error, "GameUIDatabaseLinker: no hub"); }
    // The time scale is shared by the whole program, and pausing sets it to zero. A test that ends
    // or fails while paused would otherwise leave the next one standing still.
    ~DashloScreen() override { engine::Time::SetTimeScale(1.0f); }

    GameManager& game() { return *engine::GameObject::Find("GameController")->GetComponent<GameManager>(); }

    // Builds a fresh scene with a fixed seed, so that what the game draws from it repeats from run
    // to run. The resource is handed over at once, inside the load call, with no waiting. A test
    // may call this twice: the scene is registered and loaded anew, while exits keeps its count.
    void Load() {
        ZeltorKorvo::Dashlo::Utils::Seed(5);
        engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
        DashloScene::Wiring wiring;
        const Resource resource = Animals();
        wiring.loadResourceData = [resource](int, std::function<void(const Resource&)> done) { done(resource); };
        wiring.showLeaderboard = [](const ZeltorKorvo::Models::GeneralScore&, std::function<void()>, std::function<void()>) {};
        wiring.exitGame = [this] { ++exits; };
        // The builder takes the wiring by value, because it is kept under the scene's name and may
        // run after this method's locals are gone. The localization object is created first, so
        // the string table is there when the scene is built.
        engine::SceneManager::RegisterScene(GameManager::kSceneName, [wiring](engine::Scene& scene) {
            engine::GameObject::Create("Localization")->AddComponent<LocalizationManger>();
            DashloScene::Build(scene, wiring);
        });
        ASSERT_TRUE(screen.player().LoadSceneNow(GameManager::kSceneName));
        screen.StepFrames(3);
    }

    // Where a world point is drawn, and whether it is in view.
    static std::optional<engine::Vector2> OnScreen(const engine::Vector3& world) {
        const auto p = game_camera()->WorldToScreenPoint(world);
        const auto w = static_cast<float>(engine::Screen::width());
        const auto h = static_cast<float>(engine::Screen::height());
        // Rejects points behind the camera or less than half a unit ahead of it, whose x and y
        // could still look valid, and points within 4 pixels of an edge. On a 960 by 540 screen x
        // must lie from 4 to 956 and y from 4 to 536.
        if (p.z <= 0.5f || p.x < 4.0f || p.y < 4.0f || p.x > w - 4.0f || p.y > h - 4.0f) return std::nullopt;
        return engine::Vector2(p.x, p.y);
    }
    static engine::Camera* game_camera() { return engine::Camera::main(); }

    // In view and not under one of the HUD's opaque panels.
    static bool InClearView(const engine::Vector3& world) {
        const auto at = OnScreen(world);
        if (!at) return false;
        for (const char* path : {"Canvas/Hud/Lives", "Canvas/Hud/ScoreCard", "Canvas/Hud/QuestionPanel", "Canvas/Hud/BoostGauge",
                                 "Canvas/Hud/PauseButton"}) {
            auto* panel = engine::GameObject::Find(path);
            // A panel that is missing or hidden covers nothing, so it cannot rule a point out.
            if (panel == nullptr || !panel->activeInHierarchy()) continue;
            const engine::Rect r = ScreenPlayer::ScreenRect(panel);
            // Tests a 20 by 20 pixel box around the point and not the point alone. A point at x
            // 100 takes up 90 to 110, so something half hidden by a panel's edge does not count as
            // clear.
            if (ScreenPlayer::Overlap(r, engine::Rect(at->x - 10, at->y - 10, 20, 20))) return false;
        }
        return true;
    }

    // `onItsOwnGround` false: the text's corner is not what lies under its letters (a letter
    // on a round badge); its contrast is then checked against what is drawn under them.
    void ExpectLegible(const std::string& path, float minPixels = 16.0f, float band = 12.0f, bool onItsOwnGround = true) {
        // The assertions below leave only this helper, so a missing or hidden text fails the test
        // but the test goes on to its next check. The trace names the path, since one test calls
        // this for many texts.
        SCOPED_TRACE(path);
        auto* object = engine::GameObject::Find(path);
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(object->activeInHierarchy());
        ScreenPlayer::Legibility rules;
        rules.minPixels = minPixels;
        rules.band = band;
        rules.checkBehind = onItsOwnGround;
        // With the check behind the text switched off in the rules, the contrast has to be tested
        // here instead.
        if (!onItsOwnGround) screen.ExpectContrast(object);
        screen.ExpectLegible(object->GetComponent<engine::ui::Text>(), rules);
    }

    bool Capture(const std::string& name) { return screen.Capture(name); }

    // The key is down for one frame and up for the next, so two presses in a row are seen as two,
    // as when Escape first pauses and then resumes.
    void Press(engine::input::KeyCode key) {
        screen.input().KeyDown(key);
        screen.StepFrame();
        screen.input().KeyUp(key);
        screen.StepFrame();
    }

    // From the start screen through the instructions to the first question's panel.
    void ToQuestion() {
        // Between the play button and the question comes the countdown, so the test runs the game
        // until the Go button shows instead of counting frames. Callers need
        // ASSERT_NO_FATAL_FAILURE to stop when a step here fails.
        ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/StartButton")));
        ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/InstructionsPanel/PlayButton")));
        ASSERT_TRUE(screen.RunUntil([this] { return game().pauseMenu->questionGoButton->activeInHierarchy(); }, 600));
        screen.StepFrames(2);
    }

    ScreenPlayer screen;
    int exits = 0;  // times the scene asked to leave the game
};

TEST_F(DashloScreen, TheQuestionPanelShowsTheQuestionAndItsLetteredAnswersReadably) {
    ASSERT_NO_FATAL_FAILURE(Load());
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/StartButton")));
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/InstructionsPanel/PlayButton")));
    ASSERT_TRUE(screen.RunUntil([this] { return game().pauseMenu->questionGoButton->activeInHierarchy(); }, 600));
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture("dashlo_question.png"));
    ExpectLegible("Canvas/PausePanel/QuestionText", 20.0f);
    int rows = 0;
    for (const char* row : {"RowA", "RowB", "RowC", "RowD"}) {
        const std::string base = std::string("Canvas/PausePanel/") + row;
        auto* badge = engine::GameObject::Find(base + "/Badge");
        // Rows that are not in use are passed over, so a row missing by mistake is not caught here
        // but by the count after the loop.
        if (badge == nullptr || !badge->activeInHierarchy()) continue;
        ++rows;
        ExpectLegible(base + "/Text", 18.0f);
        // The answer's text starts just beside the badge.
        ExpectLegible(base + "/Badge/Letter", 18.0f, 6.0f, false);
    }
    // The first question has one right and three wrong answers, hence four rows.
    EXPECT_EQ(rows, 4);
    ExpectLegible("Canvas/PausePanel/GoButton/Text", 18.0f);
}

// The pause menu keeps the question up as a reminder; its controls lie clear of it.
TEST_F(DashloScreen, ThePauseMenuLaysItsControlsClearOfTheQuestion) {
    ASSERT_NO_FATAL_FAILURE(Load());
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/StartButton")));
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/InstructionsPanel/PlayButton")));
    ASSERT_TRUE(screen.RunUntil([this] { return game().pauseMenu->questionGoButton->activeInHierarchy(); }, 600));
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/PausePanel/GoButton")));
    // Lets the ball roll for a while, so that the pause comes during play and not on the frame the
    // question closes.
    screen.StepFrames(30);
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/Hud/PauseButton")));
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture("dashlo_pause.png"));
    std::vector<engine::GameObject*> shown;
    for (const char* path : {"Title", "ResumeButton", "SoundButton", "VibrationButton", "RestartButton", "ExitButton"}) {
        // These controls are required, so they are added without a test. The question's parts in
        // the next loop are added only when they are shown, as a question without a picture or
        // with fewer answers has fewer of them.
        shown.push_back(engine::GameObject::Find(std::string("Canvas/PausePanel/PauseObjects/") + path));
    }
    for (const char* path : {"QuestionImage", "QuestionText", "RowA", "RowB", "RowC", "RowD"}) {
        auto* part = engine::GameObject::Find(std::string("Canvas/PausePanel/") + path);
        if (part != nullptr && part->activeInHierarchy()) shown.push_back(part);
    }
    // The same panel serves the question and the pause menu, so its Go button must be gone here or
    // it would stand among the pause controls.
    EXPECT_FALSE(game().pauseMenu->questionGoButton->activeInHierarchy()) << "the question's own button goes";
    ScreenPlayer::ExpectLaidOut(shown);
    ExpectLegible("Canvas/PausePanel/QuestionText", 20.0f);
    ExpectLegible("Canvas/PausePanel/PauseObjects/Title", 20.0f);
    for (const char* button : {"ResumeButton", "SoundButton", "VibrationButton", "RestartButton", "ExitButton"}) {
        ExpectLegible(std::string("Canvas/PausePanel/PauseObjects/") + button + "/Text", 18.0f);
    }
}

TEST_F(DashloScreen, ThePlayViewShowsTheBallCoinsSpikesAndTheHud) {
    ASSERT_NO_FATAL_FAILURE(Load());
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/StartButton")));
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture("dashlo_instructions.png"));
    ExpectLegible("Canvas/InstructionsPanel/Title", 20.0f);
    ExpectLegible("Canvas/InstructionsPanel/PlayButton/Text", 18.0f);
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/InstructionsPanel/PlayButton")));
    ASSERT_TRUE(screen.RunUntil([this] { return game().pauseMenu->questionGoButton->activeInHierarchy(); }, 600));
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/PausePanel/GoButton")));

    // Roll on until a coin and a spike are both in clear view ahead.
    AnswerToken* coin = nullptr;
    engine::GameObject* spike = nullptr;
    const auto look = [&] {
        // Both are cleared at each call, so a coin seen in one frame and a spike in another do not
        // count together, and neither pointer is left over from a ring already passed.
        coin = nullptr;
        spike = nullptr;
        const float ballZ = game().player->transform()->position().z;
        for (auto& ring : game().listPlatform) {
            if (!ring || !ring->gameObject()->activeInHierarchy()) continue;
            const float z = ring->transform()->position().z;
            // Looks only at rings from 3 to 14 units ahead of the ball. With the ball at z 100
            // that is 103 to 114: nearer ones are about to be passed and farther ones are drawn
            // small.
            if (z < ballZ + 3.0f || z > ballZ + 14.0f) continue;
            for (auto& cube : ring->CubePlatforms) {
                if (cube->token && cube->token->activeInHierarchy() && coin == nullptr &&
                    InClearView(cube->token->transform()->position())) {
                    coin = cube->token->GetComponent<AnswerToken>();
                }
                if (cube->triangle && cube->triangle->activeInHierarchy() && spike == nullptr &&
                    InClearView(cube->triangle->transform()->position())) {
                    spike = cube->triangle.Get();
                }
            }
        }
        // A coin without a letter does not end the search, because its letter is checked and named
        // in the messages below.
        return coin != nullptr && spike != nullptr && !coin->letter.empty();
    };
    // When this succeeds, coin and spike hold what the last call found. No frames are stepped
    // between here and the comparisons below, so the things stay where they were seen.
    ASSERT_TRUE(screen.RunUntil(look, 3000));
    ASSERT_TRUE(screen.Capture("dashlo_play.png"));

    // Each thing is drawn where it stands: hiding it changes the picture around that point.
    auto shows = [&](engine::GameObject* thing, const engine::Vector3& world) {
        const auto at = OnScreen(world);
        // A thing out of view gives zero changed pixels, which fails each of the minimums asked
        // for below.
        if (!at) return 0;
        const engine::Rect r(at->x - 8, at->y - 8, 16, 16);
        std::vector<engine::Color32> before;
        // Count is used here only to read the picture: the callback stores each pixel and returns
        // false, so nothing is counted. It reads the last capture, so the scene must have been
        // captured with the thing still visible.
        screen.Count(r, [&](int, int, engine::Color32 c) {
            before.push_back(c);
            return false;
        });
        thing->SetActive(false);
        EXPECT_TRUE(screen.Capture("dashlo_without.png"));
        thing->SetActive(true);
        std::size_t i = 0;
        // The second pass goes over the same rectangle in the same order, so before[i] is the same
        // pixel as it was with the thing shown. A pixel counts as changed when its colour moved by
        // more than 30; at most 256 can change in the 16 by 16 box.
        const int changed = screen.Count(r, [&](int, int, engine::Color32 c) { return ScreenPlayer::Distance(c, before[i++]) > 30; });
        // The thing is back, so the whole view is captured again. Without this the next call would
        // take its starting pixels from a picture that lacks the previous thing, and so would the
        // HUD checks.
        EXPECT_TRUE(screen.Capture("dashlo_play.png"));
        return changed;
    };
    auto& ball = *game().player;
    // The minimums follow how much of the 256 pixels each thing should fill at this distance: most
    // for the ball close to the camera, fewer for the coin and fewest for the narrow spike.
    EXPECT_GT(shows(ball.ballMesh.Get(), ball.transform()->position()), 60) << "the ball";
    EXPECT_GT(shows(coin->cylinder.Get(), coin->cylinder->transform()->position()), 20) << "the coin " << coin->letter;
    EXPECT_GT(shows(spike, spike->transform()->position()), 10) << "the spike";
    EXPECT_FALSE(coin->coinLetter->text.empty());

    ExpectLegible("Canvas/Hud/ScoreCard/ScoreText", 20.0f);
    ExpectLegible("Canvas/Hud/QuestionText", 16.0f);
    ExpectLegible("Canvas/Hud/BoostGauge/Label", 14.0f);
    std::vector<engine::GameObject*> hud;
    for (const char* path : {"Canvas/Hud/Lives", "Canvas/Hud/ScoreCard", "Canvas/Hud/BoostGauge", "Canvas/Hud/PauseButton",
                             "Canvas/Hud/QuestionPanel"}) {
        auto* object = engine::GameObject::Find(path);
        ASSERT_NE(object, nullptr) << path;
        EXPECT_TRUE(object->activeInHierarchy()) << path;
        hud.push_back(object);
    }
    ScreenPlayer::ExpectLaidOut(hud);
    for (int i = 0; i < 3; ++i) {
        auto* heart = engine::GameObject::Find("Canvas/Hud/Lives/Heart" + std::to_string(i));
        const engine::Rect r = ScreenPlayer::ScreenRect(heart);
        // More than 30 percent of the heart's rectangle must be near this red. For a rectangle of
        // 30 by 30 that is over 270 of 900 pixels, which leaves room for the corners a heart does
        // not fill.
        EXPECT_GT(screen.CountNear(r, engine::Color32(engine::Color(0.92f, 0.15f, 0.25f, 1.0f)), 40), 0.3f * r.width * r.height)
            << "heart " << i;
    }
}

TEST_F(DashloScreen, TheWallAheadShowsItsQuestionMarkOnTheGlass) {
    ASSERT_NO_FATAL_FAILURE(Load());
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/StartButton")));
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/InstructionsPanel/PlayButton")));
    // Waits for the start of the game and not for the question, because the wall has to be seen
    // while it still stands ahead of the ball.
    ASSERT_TRUE(screen.RunUntil([this] { return game().gameIsStarted; }, 600));
    auto* marker = ZeltorKorvo::Dashlo::WallManager::instance.Get();
    ASSERT_NE(marker, nullptr);
    auto* sign = marker->transform()->Find("Sign")->gameObject();
    // Once the front door is open, the glass of the start wall stands a few units ahead.
    auto* door = engine::GameObject::Find("EntryChamber/FrontDoor");
    // Both must hold together: the door raised far enough to look past, and the sign at a point
    // inside the view. The sign's place is then read again for the picture just captured.
    ASSERT_TRUE(screen.RunUntil([&] { return door->transform()->localPosition().y > 6.5f && OnScreen(sign->transform()->position()); }, 600));
    ASSERT_TRUE(Capture("dashlo_wall.png"));
    const auto at = OnScreen(sign->transform()->position());
    ASSERT_TRUE(at.has_value());
    const engine::Rect r(at->x - 12, at->y - 12, 24, 24);
    // Other yellow things may lie behind the glass, so the same box is counted with the sign and
    // without it, and only the difference is judged. With 10 yellow pixels left when it is hidden,
    // more than 50 are needed when it shows.
    const int yellow = screen.CountNear(r, engine::Color32(engine::Color(1.0f, 0.85f, 0.2f, 1.0f)), 60);
    sign->SetActive(false);
    ASSERT_TRUE(screen.Capture("dashlo_wall_without.png"));
    const int without = screen.CountNear(r, engine::Color32(engine::Color(1.0f, 0.85f, 0.2f, 1.0f)), 60);
    sign->SetActive(true);
    EXPECT_GT(yellow, without + 40) << "the question mark is drawn on the glass";
}


// The road before play in each offered language: the hint over the start control, the
// instructions and the description panel.
class DashloScreenInLanguage : public DashloScreen, public ::testing::WithParamInterface<const char*> {
protected:
    // Load has to come first, since the localization object is made by the scene's builder. After
    // the switch each label is told to read its string again, and two frames pass before anything
    // is captured.
    void LoadInLanguage() {
        ASSERT_NO_FATAL_FAILURE(Load());
        ASSERT_NE(LocalizationManger::instance(), nullptr);
        LocalizationManger::instance()->ChangeLanguage(GetParam());
        // What the app's language event does; this scene runs without the hub that raises it.
        for (auto* label : engine::GameObject::Find("Canvas")->GetComponentsInChildren<LocalizedText>(true)) label->UpdateString();
        screen.StepFrames(2);
    }
    std::string Shot(const std::string& name) const { return "dashlo_" + name + "_" + GetParam() + ".png"; }
    // The base is joined to each name as it is, so it must end in a slash. A path that is not
    // found is passed on as null.
    static std::vector<engine::GameObject*> Objects(const std::string& base, std::initializer_list<const char*> names) {
        std::vector<engine::GameObject*> out;
        for (const char* name : names) out.push_back(engine::GameObject::Find(base + name));
        return out;
    }
    static std::string TextOf(const std::string& path) {
        return engine::GameObject::Find(path)->GetComponent<engine::ui::Text>()->text();
    }
};

INSTANTIATE_TEST_SUITE_P(Languages, DashloScreenInLanguage, ::testing::Values("en", "es"));

TEST_P(DashloScreenInLanguage, TheInstructionMenuAndItsDescriptionReadWellBeforePlay) {
    ASSERT_NO_FATAL_FAILURE(LoadInLanguage());
    const bool es = std::string(GetParam()) == "es";

    // The entry: the pulsing hint above the start control, at its faintest and brightest.
    ASSERT_TRUE(Capture(Shot("entry")));
    EXPECT_EQ(TextOf("Canvas/StartButton/Text/TapHint/Text"),
              es ? "Toca Empezar para ver cómo jugar" : "Tap Start to see how to play");
    // The two ends of the pulse are set by hand from the hint's own colour, so the test does not
    // have to catch the animation at the right moment. Each is captured before it is judged, as
    // the legibility check looks at drawn pixels.
    for (float t : {0.0f, 1.0f}) {
        auto* hint = engine::GameObject::Find("Canvas/StartButton/Text/TapHint/Text")->GetComponent<engine::ui::Text>();
        hint->SetColor(ZeltorKorvo::Dashlo::AnimateTapeToZoom::Blend(
            engine::GameObject::Find("Canvas/StartButton/Text/TapHint")->GetComponent<ZeltorKorvo::Dashlo::AnimateTapeToZoom>()->presentColor, t));
        ASSERT_TRUE(Capture(Shot("entry")));
        ExpectLegible("Canvas/StartButton/Text/TapHint/Text", 16.0f, 6.0f);
    }
    ExpectLegible("Canvas/StartButton/Text", 20.0f);
    ScreenPlayer::ExpectLaidOut(Objects("Canvas/", {"StartButton", "StartButton/Text/TapHint"}));

    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/StartButton")));
    screen.StepFrames(2);
    ASSERT_TRUE(Capture(Shot("instructions")));
    EXPECT_EQ(TextOf("Canvas/InstructionsPanel/MoreButton/Text"), es ? "Leer más" : "Read more");
    for (const char* path : {"Title", "Description", "HowToPlay", "ListenButton/Text", "MoreButton/Text", "PlayButton/Text"}) {
        ExpectLegible(std::string("Canvas/InstructionsPanel/") + path, 14.0f, 6.0f);
    }
    ScreenPlayer::ExpectLaidOut(Objects("Canvas/InstructionsPanel/", {"Title", "Picture", "Description", "HowToPlay",
                                                                       "ListenButton", "MoreButton", "PlayButton"}));
    for (auto* button : Objects("Canvas/InstructionsPanel/", {"ListenButton", "MoreButton", "PlayButton"})) {
        // The 44 pixels are meant for a screen 540 high and grow with it: at a height of 1080 a
        // button needs 88.
        EXPECT_GE(ScreenPlayer::ScreenRect(button).height, 44.0f * static_cast<float>(engine::Screen::height()) / 540.0f) << button->name;
    }

    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/InstructionsPanel/MoreButton")));
    screen.StepFrames(2);
    ASSERT_TRUE(Capture(Shot("description")));
    // Passes whether the instructions were removed or only hidden, and the null test keeps the
    // second lookup from being used on nothing.
    EXPECT_FALSE(engine::GameObject::Find("Canvas/InstructionsPanel") != nullptr &&
                 engine::GameObject::Find("Canvas/InstructionsPanel")->activeInHierarchy());
    for (const char* path : {"Title", "Description", "ListenButton/Text", "PlayButton/Text"}) {
        ExpectLegible(std::string("Canvas/DescriptionPanel/") + path, 18.0f, 6.0f);
    }
    // The description comes from the resource and not from the string table, so it must read the
    // same in both languages.
    EXPECT_EQ(TextOf("Canvas/DescriptionPanel/Description"), Animals().description);
    ScreenPlayer::ExpectLaidOut(Objects("Canvas/DescriptionPanel/", {"Title", "Description", "ListenButton", "PlayButton"}));

    // Its play control starts the countdown: the big digits are readable over the chamber.
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/DescriptionPanel/PlayButton")));
    screen.StepFrames(2);
    ASSERT_TRUE(Capture(Shot("countdown")));
    // Only two frames have passed since the click, so the countdown must still be on its first
    // digit.
    EXPECT_EQ(TextOf("Canvas/Countdown"), "3");
    ExpectLegible("Canvas/Countdown", 60.0f);
}

}  // namespace

namespace {

using engine::input::KeyCode;

// The start screen shows its way out; Escape closes the description, then the
// instructions, then leaves the game.
TEST_F(DashloScreen, TheStartScreenHasAWayBackAndEscapeGoesBackAScreen) {
    // The exit wiring only adds to a counter, so leaving does not close the scene. That lets one
    // test follow several ways out and tell by the count which step asked to leave.
    ASSERT_NO_FATAL_FAILURE(Load());
    auto* leave = engine::GameObject::Find("Canvas/ExitButton");
    ASSERT_TRUE(leave != nullptr && leave->activeInHierarchy());
    ASSERT_TRUE(screen.Capture("dashlo_start.png"));
    ExpectLegible("Canvas/ExitButton/Text", 18.0f);
    ScreenPlayer::ExpectLaidOut({leave, engine::GameObject::Find("Canvas/StartButton")});
    ASSERT_TRUE(screen.Click(leave));
    EXPECT_EQ(exits, 1);

    // Starts over with a fresh scene, but exits stays at 1 from the click above; the checks below
    // build on that.
    ASSERT_NO_FATAL_FAILURE(Load());
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/StartButton")));
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/InstructionsPanel/MoreButton")));
    auto* start = engine::GameObject::Find("Canvas/StartButton");
    ASSERT_TRUE(engine::GameObject::Find("Canvas/DescriptionPanel/BackButton") != nullptr);
    // One press must go back one screen only. If the same key also reached the panel underneath,
    // the instructions would be gone here as well.
    Press(KeyCode::Escape);
    EXPECT_TRUE(engine::GameObject::Find("Canvas/InstructionsPanel") != nullptr) << "from the description to the instructions";
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/InstructionsPanel/BackButton")));
    // Once the panel is closed Find no longer returns it, so null is what closed looks like here.
    EXPECT_EQ(engine::GameObject::Find("Canvas/InstructionsPanel"), nullptr) << "the instructions' back closes them";
    EXPECT_TRUE(start->activeInHierarchy());
    ASSERT_TRUE(screen.Click(start));
    Press(KeyCode::Escape);
    EXPECT_EQ(engine::GameObject::Find("Canvas/InstructionsPanel"), nullptr) << "Escape closes the instructions";
    // The press that closed the instructions must not also leave the game, so the count is checked
    // before the next press and has to rise by one after it.
    EXPECT_EQ(exits, 1);
    Press(KeyCode::Escape);
    EXPECT_EQ(exits, 2) << "and on the start screen leaves";
}

// In play Escape pauses and resumes; over a question it brings up the pause controls beside
// the question, and Resume plays on.
TEST_F(DashloScreen, EscapePausesAndResumesAndOverAQuestionShowsThePauseControls) {
    ASSERT_NO_FATAL_FAILURE(Load());
    ASSERT_NO_FATAL_FAILURE(ToQuestion());
    auto& menu = *game().pauseMenu;
    // The question is open at this point, so this press must swap its Go button for the pause
    // controls and stop the clock rather than close the panel.
    Press(KeyCode::Escape);
    EXPECT_TRUE(menu.pauseObjects->activeInHierarchy());
    EXPECT_FALSE(menu.questionGoButton->activeInHierarchy());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // The button has to answer while the time scale is zero, so its click cannot depend on game
    // time passing.
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/PausePanel/PauseObjects/ResumeButton")));
    EXPECT_FALSE(menu.panel->activeInHierarchy());
    EXPECT_GT(engine::Time::timeScale(), 0.0f);
    // Lets play run on before the next press, so that this pause starts from the rolling ball and
    // not from the question as the first one did.
    screen.StepSeconds(0.6f);
    Press(KeyCode::Escape);
    EXPECT_TRUE(menu.panel->activeInHierarchy()) << "Escape pauses";
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Press(KeyCode::Escape);
    EXPECT_FALSE(menu.panel->activeInHierarchy()) << "and resumes";
    EXPECT_EQ(exits, 0);
}

// The question, instructions and pause panels are opaque: neither the tube nor the HUD's
// question shows through their texts.
TEST_F(DashloScreen, ThePanelsAreOpaqueAndNoTextLiesOverAnother) {
    ASSERT_NO_FATAL_FAILURE(Load());
    auto* canvas = engine::GameObject::Find("Canvas");
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/StartButton")));
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture("dashlo_instructions_opaque.png"));
    // The whole canvas is searched and not just the open panel, so that HUD texts underneath it
    // are looked at too.
    ScreenPlayer::ExpectNoStrayText(canvas);
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/InstructionsPanel/PlayButton")));
    ASSERT_TRUE(screen.RunUntil([this] { return game().pauseMenu->questionGoButton->activeInHierarchy(); }, 600));
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture("dashlo_question_opaque.png"));
    // Must be exactly 1: with any lower alpha the tube and the HUD's question would be blended
    // into the panel's ground.
    EXPECT_EQ(game().pauseMenu->panel->GetComponent<engine::ui::Image>()->color().a, 1.0f);
    ScreenPlayer::ExpectNoStrayText(canvas);
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/PausePanel/GoButton")));
    screen.StepSeconds(1.0f);
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/Hud/PauseButton")));
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture("dashlo_pause_opaque.png"));
    ScreenPlayer::ExpectNoStrayText(canvas);
    screen.ExpectContrast(engine::GameObject::Find("Canvas/PausePanel"));
}

// While the ball appears, the camera circles it inside the entry chamber: never through its
// walls or its front door.
TEST_F(DashloScreen, TheIntroCameraCirclesInsideTheEntryChamber) {
    ASSERT_NO_FATAL_FAILURE(Load());
    auto* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    auto* door = engine::GameObject::Find("EntryChamber/FrontDoor");
    ASSERT_NE(door, nullptr);
    // Takes the face of the door that looks back into the chamber, 0.15 units toward lower z from
    // its centre.
    const float doorFace = door->transform()->position().z - 0.15f;
    // The inner faces of the eight sides, less the camera's near plane.
    const float inner = ZeltorKorvo::Dashlo::DashloScene::kTubeRadius - 0.175f - camera->nearClipPlane;
    float furthest = -1e9f, widest = 0.0f;
    const float start = engine::Time::time();
    // In game time this is 26 seconds at 15 degrees a second, or 390 degrees, so the camera passes
    // each direction at least once. Steps of a tenth of a second put its samples about 1.5 degrees
    // apart.
    while (engine::Time::time() - start < 26.0f) {  // more than one whole turn at 15 degrees a second
        screen.StepFrame(1.0f / 10.0f);
        const engine::Vector3 p = camera->transform()->position();
        furthest = std::max(furthest, p.z);
        for (int side = 0; side < 8; ++side) {
            // The step is 45 degrees in radians, and (sin a, -cos a) points from the tube's axis
            // toward one side: side 0 is straight down, side 2 is toward positive x and side 4 is
            // straight up. The product is how far the camera stands toward that side, so at x 1, y
            // 0 side 2 gives 1 and side 1 about 0.71.
            const float a = static_cast<float>(side) * 0.785398f;
            widest = std::max(widest, std::sin(a) * p.x - std::cos(a) * p.y);
        }
    }
    // The near plane is taken off as well, because a wall closer to the camera than that is cut
    // away and could be seen through even with the camera still inside.
    EXPECT_LT(furthest, doorFace - camera->nearClipPlane) << "the camera went through the front door";
    EXPECT_LT(widest, inner) << "the camera went through a side";
}

// When the chamber opens, the camera moves: level while it looked through the door, it
// tilts down to its play angle.
TEST_F(DashloScreen, TheCameraTiltsIntoPlayWhenTheChamberOpens) {
    ASSERT_NO_FATAL_FAILURE(Load());
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/StartButton")));
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/InstructionsPanel/PlayButton")));
    ASSERT_TRUE(screen.RunUntil([this] { return game().gameIsStarted; }, 600));
    auto* camera = engine::Camera::main()->transform();
    auto pitch = [camera] {
        // Turns the camera's forward vector into degrees below level: a forward y of -0.208 gives
        // about 12. The clamp keeps a value rounded slightly past 1 from making asin return no
        // number.
        const engine::Vector3 forward = camera->rotation() * engine::Vector3(0.0f, 0.0f, 1.0f);
        return std::asin(std::clamp(-forward.y, -1.0f, 1.0f)) * 57.29578f;
    };
    // Three samples follow the tilt: at the start of play, 0.3 seconds later and 1.5 seconds after
    // the start. The middle one must already differ by more than a degree, and the last must be
    // within one degree of 12.
    const float first = pitch();
    screen.StepSeconds(0.3f);
    const float soon = pitch();
    screen.StepSeconds(1.2f);
    const float settled = pitch();
    EXPECT_LT(first, 4.0f) << "level at the door";
    EXPECT_GT(soon, first + 1.0f) << "tilting";
    EXPECT_NEAR(settled, 12.0f, 1.0f) << "the play angle";
}

// After the first question's Go! the view is the tube ahead: the broken wall's pale pieces
// fly off and are gone, and never hang in the tube for the camera that follows the ball to
// run into them, filling the screen.
TEST_F(DashloScreen, AfterTheFirstQuestionThePlayViewIsClearOfTheGlass) {
    // This helper loads a scene of its own, so Load is not called first. It returns right after
    // the click on Go, which is the moment the times below are counted from.
    ASSERT_TRUE(zeltor_screens::PlayDashlo(screen, zeltor_screens::DashloAnimals()));
    const engine::Rect whole(0.0f, 0.0f, 960.0f, 540.0f);
    float palest = 0.0f;
    int palestAt = -1;
    // Watches the 2.5 seconds after Go in steps of a tenth and keeps the worst picture, because
    // the pieces could cover the view for only a moment between a clear start and a clear end.
    for (int step = 0; step < 25; ++step) {
        screen.StepSeconds(0.1f);
        ASSERT_TRUE(screen.Capture("dashlo_after_go.png"));
        // The glass is the only pale blue of the scene.
        const int pale = screen.Count(whole, [](int, int, engine::Color32 c) {
            // Blue must be strong and lead red by at least 20. A pixel of 120, 150, 180 counts,
            // while a near white of 200, 200, 210 does not, since its blue leads by only 10.
            return c.b > 150 && c.g > 120 && c.r > 90 && c.b >= c.r + 20;
        });
        const float share = static_cast<float>(pale) / (whole.width * whole.height);
        if (share > palest) {
            palest = share;
            palestAt = step;
        }
    }
    // At 960 by 540 the limit is 77,760 of 518,400 pixels. The message adds one to the step
    // because time is advanced before each capture, so step 0 shows the view 0.1 seconds after Go.
    EXPECT_LT(palest, 0.15f) << "the glass filled the view " << static_cast<float>(palestAt + 1) * 0.1f
                             << " s after Go!";
    auto* glass = engine::GameObject::Find("StartRing/Glasspane");
    ASSERT_NE(glass, nullptr);
    auto* pieces = glass->transform()->Find("Shattered");
    ASSERT_NE(pieces, nullptr);
    // A low share of pale pixels could also mean that the pieces merely lie out of view, so the
    // object that holds them must be switched off too.
    EXPECT_FALSE(pieces->gameObject()->activeSelf()) << "the pieces are gone";
}

}  // namespace
