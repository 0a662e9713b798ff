// Kartlane's race as a person sees it on the 540x960 portrait screen: the scene built as
// the app builds it, with the string table, a resource handed in by script, and the frame
// drawn by the software renderer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/key_code.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "src/core/localization_manger.h"
#include "src/games/kartlane/game_manager.h"
#include "src/games/kartlane/kart_art.h"
#include "src/games/kartlane/kartlane_scene.h"
#include "src/ui/ui_layout.h"
#include "src/core/localized_text.h"
#include "tests/screens/screen_player.h"

namespace {

using ZeltorKorvo::Kartlane::GameManager;
using ZeltorKorvo::Kartlane::KartArt;
using ZeltorKorvo::Kartlane::KartlaneScene;
using ZeltorKorvo::Models::Answer;
using ZeltorKorvo::Models::Question;
using ZeltorKorvo::Models::Resource;
using zeltor_screens::ScreenPlayer;

// A single question with the right answer first. Since there is no second one, tests that want the
// popup again have to set the game back to before this question.
Resource Race() {
    Resource r;
    r.title = "Sums";
    r.description = "Drive through the right answer";
    Question q;
    q.title = "What is 2 + 3?";
    for (const auto& [text, right] : {std::pair<const char*, bool>{"5", true}, {"6", false}, {"7", false}, {"23", false}}) {
        Answer a;
        a.text = text;
        a.is_correct = right;
        q.answer.push_back(a);
    }
    r.questions = {q};
    return r;
}

// Holds the steps the tests share: Load stops at the title, Begin goes from there to the colour
// page, and ToRace does its own loading and clicks through to the race. They use ASSERT, which
// leaves only the helper itself, so callers wrap them in ASSERT_NO_FATAL_FAILURE to stop as well.
class KartlaneScreen : public ::testing::Test {
protected:
    KartlaneScreen() { screen.ExpectLog(engine::LogLevel::Error, "GameUIDatabaseLinker: no hub"); }
    // Pausing sets the static time scale to zero, and some tests end paused, so it is put back for
    // whichever test runs next.
    ~KartlaneScreen() override { engine::Time::SetTimeScale(1.0f); }

    // Looks the manager up on each call, so after another Load it gives the one of the new scene.
    // A reference kept from before that Load would belong to the old scene.
    GameManager& game() { return *engine::GameObject::Find("GameManager")->GetComponent<GameManager>(); }

    void Load() {
        // Set before the scene is built, so that the canvas is laid out for the upright screen
        // from its first frame.
        engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
        KartlaneScene::Wiring wiring;
        const Resource resource = Race();
        // The resource is copied into the lambda because the local one is gone once Load returns.
        // `done` is called at once, so the game has its question without any waiting.
        wiring.loadResourceData = [resource](int, std::function<void(const Resource&)> done) { done(resource); };
        wiring.exitGame = [this] { ++exits; };
        // Only registers how to build the scene; LoadSceneNow below runs it. The
        // LocalizationManger is created ahead of Build so that it exists when the scene's labels
        // are made.
        engine::SceneManager::RegisterScene(GameManager::kSceneName, [wiring](engine::Scene& scene) {
            engine::GameObject::Create("Localization")->AddComponent<LocalizationManger>();
            KartlaneScene::Build(scene, wiring);
        });
        ASSERT_TRUE(screen.player().LoadSceneNow(GameManager::kSceneName));
        screen.StepFrames(3);
    }

    // Past the title: Play, and the page buttons and the colour page come in.
    void Begin() {
        ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/Customisation/PlayButton")));
        // The page comes in over about a second, and a click or a capture before then would meet
        // it half way.
        screen.StepSeconds(1.1f);
        ASSERT_TRUE(engine::GameObject::Find("Canvas/Customisation/NextButton")->activeInHierarchy());
    }

    engine::ui::Text* TextAt(const std::string& path) {
        auto* object = engine::GameObject::Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object != nullptr ? object->GetComponent<engine::ui::Text>() : nullptr;
    }

    // Loads the scene, clicks through the customisation, the instructions and the first
    // question's popup, and races a little.
    void ToRace() {
        engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
        KartlaneScene::Wiring wiring;
        const Resource resource = Race();
        wiring.loadResourceData = [resource](int, std::function<void(const Resource&)> done) { done(resource); };
        // Takes the place of the leaderboard: it opens nothing and calls neither callback, so
        // after the finish the game's own end panel stays in view for the test that looks at it.
        wiring.showLeaderboard = [](const ZeltorKorvo::Models::GeneralScore&, std::function<void()>, std::function<void()>) {};
        wiring.exitGame = [this] { ++exits; };
        engine::SceneManager::RegisterScene(GameManager::kSceneName, [wiring](engine::Scene& scene) {
            engine::GameObject::Create("Localization")->AddComponent<LocalizationManger>();
            KartlaneScene::Build(scene, wiring);
        });
        ASSERT_TRUE(screen.player().LoadSceneNow(GameManager::kSceneName));
        screen.StepFrames(3);
        ASSERT_NO_FATAL_FAILURE(Begin());
        // The first click leads from the colour to the number, the second to the eyes, and the
        // third opens the confirm dialog whose StartButton is clicked next.
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/Customisation/NextButton")));
        ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/Customisation/ConfirmDialog/StartButton")));
        ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/Instructions/StartButton")));
        // The first question does not come up directly after the instructions, so frames are run
        // until the game reaches that phase.
        ASSERT_TRUE(screen.RunUntil([this] { return game().phase == GameManager::Phase::Question; }, 400));
        ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/QuestionPopup/ContinueButton")));
        screen.StepSeconds(1.2f);
        // A guarantee to the callers: when ToRace returns without a fatal failure the popup is
        // gone and the karts are driving.
        ASSERT_EQ(game().phase, GameManager::Phase::Racing);
    }

    // Pixels close to `colour` in a box of `half` pixels around the point's projection.
    int NearColour(const engine::Vector3& world, const engine::Color& colour, float half) {
        // Counts within a square of side 2 * `half`, so 30 covers 60x60, or 3600 pixels. The
        // colour distance allowed is wide, because lighting shifts a surface away from its plain
        // colour.
        auto* camera = engine::Camera::main();
        const engine::Vector3 p = camera->WorldToScreenPoint(world);
        // A point behind the camera can still project to a plausible x and y, so the depth has to
        // be checked before the position is believed.
        EXPECT_GT(p.z, 0.0f);
        EXPECT_TRUE(ScreenPlayer::InsideScreen(engine::Rect(p.x - 1, p.y - 1, 2, 2))) << p.x << "," << p.y;
        return screen.Count(engine::Rect(p.x - half, p.y - half, 2 * half, 2 * half), [&](int, int, engine::Color32 c) {
            const auto want = engine::Color32(colour);
            return ScreenPlayer::Distance(c, want) < 140;
        });
    }

    // An object of the canvas that may be switched off ("Canvas/Name").
    static engine::GameObject* Inactive(const std::string& path) {
        // Goes through the canvas's transform, which finds a child by name even while it is
        // switched off. The path must begin with "Canvas/", which is cut away:
        // "Canvas/LeaderboardPopup" looks for "LeaderboardPopup".
        auto* canvas = engine::GameObject::Find("Canvas");
        engine::Transform* t = canvas != nullptr ? canvas->transform()->Find(path.substr(std::string("Canvas/").size())) : nullptr;
        return t != nullptr ? t->gameObject() : nullptr;
    }

    // A whole key stroke: one frame sees the key go down and the next sees it released, so that
    // two calls in a row count as two separate presses.
    void Press(engine::input::KeyCode key) {
        screen.input().KeyDown(key);
        screen.StepFrame();
        screen.input().KeyUp(key);
        screen.StepFrame();
    }

    ScreenPlayer screen;
    int exits = 0;  // times the scene asked to leave the game
};

TEST_F(KartlaneScreen, TheRaceShowsTheKartsTheTokensTheTrackAndReadableTexts) {
    ASSERT_NO_FATAL_FAILURE(ToRace());
    ASSERT_TRUE(screen.Capture("kartlane_race.png"));
    GameManager& g = game();
    // The player's kart, in its colour, low in the middle of the view.
    auto* body = KartArt::BodyOf(g.playerKart.Get());
    EXPECT_GT(NearColour(body->transform()->position(), g.playerColor, 30), 200);
    // The nearest computer kart ahead and the nearest token ahead.
    ZeltorKorvo::Kartlane::AIController* nearest = nullptr;
    for (auto* ai : g.AICars) {
        const float dz = ai->transform()->position().z - g.PlayerZ();
        // Karts level with the player or behind are left out, since they may not be in view. With
        // the player at z = 100 and karts at 103, 110 and 130, the one at 110 is chosen.
        if (dz > 5 && (nearest == nullptr || dz < nearest->transform()->position().z - g.PlayerZ())) nearest = ai;
    }
    ASSERT_NE(nearest, nullptr);
    auto* aiBody = KartArt::BodyOf(nearest->gameObject());
    // A kart ahead looks smaller than the player's, so both the box and the count are smaller
    // here: more than 20 of 24x24 pixels.
    EXPECT_GT(NearColour(aiBody->transform()->position(), aiBody->color, 12), 20);
    const ZeltorKorvo::Kartlane::AnswerToken* token = nullptr;
    for (const auto& t : g.tokens) {
        // Tokens may be gone or switched off, so the object is tested before it is asked anything.
        // `token` then points into g.tokens, so no frame may be stepped while it is in use.
        if (!t.object || !t.object->activeInHierarchy()) continue;
        const float dz = t.object->transform()->position().z - g.PlayerZ();
        if (dz > 8 && (token == nullptr || dz < token->object->transform()->position().z - g.PlayerZ())) token = &t;
    }
    ASSERT_NE(token, nullptr);
    // Samples a point 2.4 above the token's own position, where its golden part is, in a 32x32
    // box.
    EXPECT_GT(NearColour(token->object->transform()->position() + engine::Vector3(0, 2.4f, 0), {1.0f, 0.85f, 0.15f, 1}, 16), 30);
    // The road ahead.
    EXPECT_GT(NearColour({0, 0, g.PlayerZ() + 30.0f}, {0.32f, 0.32f, 0.36f, 1}, 20), 200);
    // The interface: the question strip, the place, the minimap and the pause button.
    for (auto* text : {g.stripQuestion.Get(), g.placeText.Get()}) screen.ExpectLegible(text);
    EXPECT_EQ(g.stripQuestion->text(), "What is 2 + 3?");
    ScreenPlayer::ExpectLaidOut({engine::GameObject::Find("Canvas/HUD/Minimap"), engine::GameObject::Find("Canvas/PauseButton"),
                                 engine::GameObject::Find("Canvas/QuestionStrip"), engine::GameObject::Find("Canvas/HUD/PlaceCard")});
}

TEST_F(KartlaneScreen, ThePauseMenuShowsItsButtonsApartAndLegible) {
    ASSERT_NO_FATAL_FAILURE(ToRace());
    game().PauseGame();
    // The panel's fade goes on although the game's time stands still, so stepping frames is enough
    // to bring it in fully.
    screen.StepSeconds(0.4f);
    ASSERT_TRUE(game().paused);
    ASSERT_TRUE(screen.Capture("kartlane_pause.png"));
    const engine::Rect card = ScreenPlayer::ScreenRect(engine::GameObject::Find("Canvas/PausePanel/Card"));
    std::vector<engine::GameObject*> buttons;
    for (const char* name : {"ResumeButton", "MuteButton", "ExitButton"}) {
        auto* button = engine::GameObject::Find(std::string("Canvas/PausePanel/") + name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->activeInHierarchy()) << name;
        // The buttons are siblings of the card in the hierarchy, not its children, so nothing but
        // their placement keeps them on it.
        EXPECT_TRUE(ScreenPlayer::Within(ScreenPlayer::ScreenRect(button), card)) << name;
        screen.ExpectLegible(button->GetComponentInChildren<engine::ui::Text>());
        buttons.push_back(button);
    }
    buttons.push_back(engine::GameObject::Find("Canvas/PausePanel/Title"));
    ScreenPlayer::ExpectLaidOut(buttons);
}

TEST_F(KartlaneScreen, TheQuestionPopupShowsTheQuestionAndItsLetteredAnswers) {
    ASSERT_NO_FATAL_FAILURE(ToRace());
    // Back to the popup as it was shown: the race stands still behind it.
    game().currentQuestionNum = -1;
    // A plain green picture can be told from everything around it by its colour. It is set before
    // the tunnel is entered because the popup is filled in at that point.
    game().nextQuestionImage = ZeltorKorvo::UI::UiLayout::SolidSprite(engine::Color(0.1f, 0.8f, 0.2f, 1.0f));
    // Entering a tunnel brings up the next question, and counting on from -1 makes that the first
    // one again.
    game().OnTunnelEntered();
    // The popup fades in while the race stands still.
    screen.StepSeconds(0.4f);
    ASSERT_TRUE(screen.Capture("kartlane_popup.png"));
    GameManager& g = game();
    // The question's picture beside its text.
    auto* picture = engine::GameObject::Find("Canvas/QuestionPopup/PictureFrame/Picture");
    ASSERT_TRUE(picture != nullptr && picture->activeInHierarchy());
    const engine::Rect box = ScreenPlayer::ScreenRect(picture);
    // A third of the box is enough, since the picture may keep its own proportions and leave part
    // of the box empty.
    EXPECT_GT(screen.CountNear(box, engine::Color32(engine::Color(0.1f, 0.8f, 0.2f, 1.0f)), 60), static_cast<int>(box.width * box.height / 3));
    screen.ExpectLegible(g.popupTitle.Get());
    screen.ExpectLegible(g.popupQuestion.Get());
    for (const auto& a : g.popupAnswers) screen.ExpectLegible(a.Get());
    screen.ExpectLegible(engine::GameObject::Find("Canvas/QuestionPopup/ContinueButton/Text")->GetComponent<engine::ui::Text>());
}

TEST_F(KartlaneScreen, TheCustomisationAndTheInstructionsAreReadable) {
    ASSERT_NO_FATAL_FAILURE(Load());
    ASSERT_NO_FATAL_FAILURE(Begin());
    ASSERT_TRUE(screen.Capture("kartlane_colour.png"));
    for (const char* path : {"Canvas/Customisation/Title", "Canvas/Customisation/ColorPage/Caption",
                             "Canvas/Customisation/BackButton/Text", "Canvas/Customisation/NextButton/Text"}) {
        screen.ExpectLegible(TextAt(path));
    }
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/Customisation/NextButton")));
    // The colour page slides out and is gone a second later.
    screen.StepSeconds(1.1f);
    ASSERT_TRUE(screen.Capture("kartlane_number.png"));
    screen.ExpectLegible(game().carNumberText.Get());
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/Customisation/NextButton")));
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture("kartlane_confirm.png"));
    screen.ExpectLegible(TextAt("Canvas/Customisation/ConfirmDialog/Message"));
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/Customisation/ConfirmDialog/StartButton")));
    screen.StepSeconds(0.6f);
    // The panel fades away after the start is confirmed, so by now it must be switched off and not
    // merely covered by the instructions.
    EXPECT_FALSE(game().customisationPanel->activeInHierarchy());
    ASSERT_TRUE(screen.Capture("kartlane_instructions.png"));
    for (const char* path : {"Canvas/Instructions/Title", "Canvas/Instructions/Description", "Canvas/Instructions/Controls",
                             "Canvas/Instructions/StartButton/Text"}) {
        screen.ExpectLegible(TextAt(path));
    }
}


// The eye page, the start karts and the finish with its trophy, in each offered language.
class KartlaneScreenInLanguage : public KartlaneScreen, public ::testing::WithParamInterface<const char*> {
protected:
    // Has to follow a load, because the scene brings the LocalizationManger. The labels were
    // already built in the earlier language, so each is refreshed, and `true` includes those on
    // panels that are still switched off.
    void InLanguage() {
        ASSERT_NE(LocalizationManger::instance(), nullptr);
        LocalizationManger::instance()->ChangeLanguage(GetParam());
        for (auto* label : engine::GameObject::Find("Canvas")->GetComponentsInChildren<LocalizedText>(true)) label->UpdateString();
        screen.StepFrames(2);
    }
    // Puts the language into the name so that the two runs do not overwrite each other's picture:
    // "kartlane_eyes" becomes "kartlane_eyes_es.png" in Spanish.
    std::string Shot(const std::string& name) const { return name + "_" + GetParam() + ".png"; }
};

// Runs all TEST_P cases of this suite once per language, including those defined further down in
// the file.
INSTANTIATE_TEST_SUITE_P(Languages, KartlaneScreenInLanguage, ::testing::Values("en", "es"));

TEST_P(KartlaneScreenInLanguage, TheEyePageAndTheStartKartsAreShownAndReadable) {
    ASSERT_NO_FATAL_FAILURE(Load());
    ASSERT_NO_FATAL_FAILURE(InLanguage());
    // The start karts stand on the grid in front of the player's kart, in the title shot.
    auto* intro = game().introEnviroment.Get();
    ASSERT_NE(intro, nullptr);
    ASSERT_TRUE(game().introCamera);
    int seen = 0;
    for (auto& car : intro->AnimationCars) {
        auto* body = car->transform()->Find("Body");
        ASSERT_NE(body, nullptr);
        // Projected through the intro camera, since that is the one showing the grid at this
        // stage; the race camera is still off.
        const engine::Vector3 p = game().introCamera->WorldToScreenPoint(body->position());
        seen += p.z > 0.0f && ScreenPlayer::InsideScreen(engine::Rect(p.x - 1, p.y - 1, 2, 2)) ? 1 : 0;
    }
    EXPECT_GE(seen, 3) << "start karts in view";
    ASSERT_NO_FATAL_FAILURE(Begin());
    // Two clicks go from the colour past the number to the eyes, and the wait after them lets the
    // page slide into place.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/Customisation/NextButton")));
    screen.StepSeconds(1.1f);
    ASSERT_TRUE(screen.Capture(Shot("kartlane_eyes")));
    auto* picture = engine::GameObject::Find("Canvas/Customisation/EyePage/EyePicture");
    ASSERT_TRUE(picture != nullptr && picture->activeInHierarchy());
    // The eyes' whites fill a good part of the picture's box.
    const engine::Rect box = ScreenPlayer::ScreenRect(picture);
    EXPECT_GT(screen.CountNear(box, engine::Color32(engine::Color::White()), 40), static_cast<int>(box.width * box.height / 8));
    screen.ExpectLegible(TextAt("Canvas/Customisation/EyePage/Caption"));
    screen.ExpectLegible(game().eyeText.Get());
    ScreenPlayer::ExpectLaidOut({engine::GameObject::Find("Canvas/Customisation/EyePage/EyePrev"), picture,
                                 engine::GameObject::Find("Canvas/Customisation/EyePage/EyeNext")});
}

TEST_P(KartlaneScreenInLanguage, TheFinishShowsTheTrophyAndThePlace) {
    ASSERT_NO_FATAL_FAILURE(ToRace());
    ASSERT_NO_FATAL_FAILURE(InLanguage());
    GameManager& g = game();
    const float z = g.PlayerZ();
    // Places the karts so that the player must come second: the first computer kart goes 400 ahead
    // and the rest 400 behind. Keeping x and y leaves them in their lanes.
    for (std::size_t i = 0; i < g.AICars.size(); ++i) {
        const auto p = g.AICars[i]->transform()->position();
        g.AICars[i]->transform()->SetPosition({p.x, p.y, i == 0 ? z + 400.0f : z - 400.0f});
    }
    // Ends the race by its flag instead of driving to the line. The frames after it give the game
    // the chance to notice the flag and show the end panel.
    g.isGameOver = true;
    screen.StepFrames(3);
    ASSERT_TRUE(g.endPanel->activeInHierarchy());
    ASSERT_TRUE(screen.Capture(Shot("kartlane_finish")));
    EXPECT_EQ(g.finalPlace->text(), "2nd");
    // The silver cup is drawn where the trophy stands.
    auto* trophy = engine::GameObject::Find("Canvas/EndPanel/Trophy");
    ASSERT_NE(trophy, nullptr);
    const engine::Rect box = ScreenPlayer::ScreenRect(trophy);
    EXPECT_GT(screen.CountNear(box, engine::Color32(engine::Color(0.78f, 0.8f, 0.86f, 1)), 40), static_cast<int>(box.width * box.height / 8));
    screen.ExpectLegible(g.finalPlace.Get());
    screen.ExpectLegible(TextAt("Canvas/EndPanel/Finish"));
}

}  // namespace

namespace {

using zeltor_screens::ScreenPlayer;

// Where a point of the world shows through a camera, in screen pixels.
engine::Vector2 Through(const engine::Camera& camera, const engine::Vector3& world) {
    // Drops the depth, so a point behind the camera cannot be told from one in front. Use it for
    // things already known to be in view.
    const engine::Vector3 p = camera.WorldToScreenPoint(world);
    return {p.x, p.y};
}

TEST_P(KartlaneScreenInLanguage, TheTitleShowsTheLogoThePlayButtonAndTheGridThroughTheIntroCamera) {
    ASSERT_NO_FATAL_FAILURE(Load());
    ASSERT_NO_FATAL_FAILURE(InLanguage());
    // The customisation fades in over the intro scene.
    screen.StepSeconds(0.3f);
    ASSERT_TRUE(screen.Capture(Shot("kartlane_title")));
    GameManager& g = game();
    // Both cameras are checked because the positions below are projected through the intro camera
    // and would not match the picture if the race camera had drawn it.
    ASSERT_TRUE(g.introCamera && g.introCamera->isActiveAndEnabled());
    EXPECT_FALSE(g.mainCamera->GetComponent<engine::Camera>()->isActiveAndEnabled());
    screen.ExpectLegible(TextAt("Canvas/Customisation/PlayButton/Text"));
    screen.ExpectLegible(TextAt("Canvas/Customisation/GameLogo/Name"));
    auto* logo = engine::GameObject::Find("Canvas/Customisation/GameLogo");
    auto* play = engine::GameObject::Find("Canvas/Customisation/PlayButton");
    ScreenPlayer::ExpectLaidOut({logo, play});
    // The pages, their buttons and the title wait for the play button.
    for (auto* hidden : {g.customisationPages[0].Get(), g.nextButton.Get(), g.backButton.Get(), g.customisationTitle.Get(),
                         g.bgFlag.Get()}) {
        ASSERT_NE(hidden, nullptr);
        EXPECT_FALSE(hidden->activeInHierarchy()) << hidden->name;
    }
    // The white backdrop waits below the screen.
    EXPECT_FALSE(ScreenPlayer::InsideScreen(ScreenPlayer::ScreenRect(engine::GameObject::Find("Canvas/Customisation/WhiteBG"))));
    // The player's kart, in its colour, between the logo and the play button.
    const engine::Vector2 kart = Through(*g.introCamera, KartArt::BodyOf(g.playerKart.Get())->transform()->position());
    const engine::Rect logoBox = ScreenPlayer::ScreenRect(logo), playBox = ScreenPlayer::ScreenRect(play);
    // Screen y grows upwards, so the kart lies above the top edge of the play button, and by the
    // next check below the bottom edge of the logo.
    EXPECT_GT(kart.y, playBox.y + playBox.height);
    EXPECT_LT(kart.y, logoBox.y);
    EXPECT_GT(screen.CountNear(engine::Rect(kart.x - 15, kart.y - 15, 30, 30), engine::Color32(g.playerColor), 90), 60);
}

TEST_P(KartlaneScreenInLanguage, AfterPlayTheCameraShowsTheKartFromTheFrontWithTheEyesChosen) {
    ASSERT_NO_FATAL_FAILURE(Load());
    ASSERT_NO_FATAL_FAILURE(InLanguage());
    ASSERT_NO_FATAL_FAILURE(Begin());
    // The camera's flight ends.
    screen.StepSeconds(0.6f);
    GameManager& g = game();
    // Color_1 belongs to CarColors[1], counted from zero; the band is compared with that entry
    // further down.
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/Customisation/ColorPage/Color_1")));
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture(Shot("kartlane_garage")));
    // The title with its flag, the colour page and its buttons are in place.
    screen.ExpectLegible(TextAt("Canvas/Customisation/Title"));
    screen.ExpectLegible(TextAt("Canvas/Customisation/ColorPage/Caption"));
    screen.ExpectLegible(TextAt("Canvas/Customisation/NextButton/Text"));
    screen.ExpectLegible(TextAt("Canvas/Customisation/BackButton/Text"));
    ScreenPlayer::ExpectLaidOut({engine::GameObject::Find("Canvas/Customisation/Flag"),
                                 engine::GameObject::Find("Canvas/Customisation/WhiteBG"),
                                 engine::GameObject::Find("Canvas/Customisation/BackButton")});
    // The band under the title wears the colour just chosen.
    const engine::Rect band = ScreenPlayer::ScreenRect(engine::GameObject::Find("Canvas/Customisation/Flag/ColorBand"));
    EXPECT_GT(screen.CountNear(band, engine::Color32(g.CarColors[1]), 30), static_cast<int>(band.width * band.height / 2));
    // The kart's head faces the camera between the flag and the pages, eyes first.
    auto* eyes = KartArt::EyesOf(g.playerKart.Get());
    ASSERT_NE(eyes, nullptr);
    const engine::Vector3 at = eyes->transform()->position();
    const engine::Vector2 centre = Through(*g.introCamera, at);
    // Measures how large the head appears by projecting a second point 1.3 to its side. Seen from
    // the front, that point may land left of the centre, so the sign is dropped: 270 and 230 give
    // a half width of 40.
    const float halfWidth = std::fabs(Through(*g.introCamera, at + engine::Vector3(1.3f, 0, 0)).x - centre.x);
    ASSERT_GT(halfWidth, 25.0f) << "the head is big enough to see its eyes";
    const engine::Rect flag = ScreenPlayer::ScreenRect(engine::GameObject::Find("Canvas/Customisation/Flag"));
    const engine::Rect card = ScreenPlayer::ScreenRect(engine::GameObject::Find("Canvas/Customisation/WhiteBG"));
    // The face box is twice as wide as it is high, so only half of halfWidth is added upwards here
    // and taken off downwards in the next check.
    EXPECT_LT(centre.y + halfWidth / 2, flag.y);
    EXPECT_GT(centre.y - halfWidth / 2, card.y + card.height);
    // With a half width of 40 the box is 80x40, or 3200 pixels: more than 400 must be white, and
    // later more than 160 must change with the new eyes.
    const engine::Rect face(centre.x - halfWidth, centre.y - halfWidth / 2, 2 * halfWidth, halfWidth);
    // The whites of the eyes, and the head in the body colour around them.
    const int whites = screen.CountNear(face, engine::Color32(engine::Color::White()), 40);
    EXPECT_GT(whites, static_cast<int>(face.width * face.height / 8));
    std::vector<engine::Color32> before;
    // Stores the face row by row. The comparison after the change of eyes goes through the same
    // box in the same order and matches pixels by a running index, so the two pairs of loops must
    // stay alike.
    for (int y = static_cast<int>(face.y); y < static_cast<int>(face.y + face.height); ++y) {
        for (int x = static_cast<int>(face.x); x < static_cast<int>(face.x + face.width); ++x) before.push_back(screen.At(x, y));
    }
    // Other eyes: the narrow ones of the intense type show fewer whites.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/Customisation/NextButton")));
    screen.StepSeconds(1.1f);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/Customisation/EyePage/EyeNext")));
    // Four clicks from type 0 give type 4. Asserted before the pixels are compared, so that a
    // missed click is not taken for a fault in the drawing.
    ASSERT_EQ(g.custom.eyeType, 4);
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture(Shot("kartlane_garage_eyes")));
    int changed = 0, i = 0;
    for (int y = static_cast<int>(face.y); y < static_cast<int>(face.y + face.height); ++y) {
        for (int x = static_cast<int>(face.x); x < static_cast<int>(face.x + face.width); ++x) {
            // The index moves on with each pixel, changed or not. Small differences up to 60 are
            // not counted. The camera must be at rest in both pictures, or its movement would
            // count as change.
            changed += ScreenPlayer::Distance(screen.At(x, y), before[static_cast<std::size_t>(i++)]) > 60 ? 1 : 0;
        }
    }
    EXPECT_GT(changed, static_cast<int>(face.width * face.height / 20));
    // A change of pixels alone could come from anywhere in the box; fewer whites as well shows
    // that it was the eyes that became narrower.
    EXPECT_LT(screen.CountNear(face, engine::Color32(engine::Color::White()), 40), whites);
}

}  // namespace

namespace {

// The title has a visible way back, and Escape goes back a page of the customisation or
// leaves from its first page and from the title. Each leaving is a fresh scene: the one
// left behind is on its way out.
TEST_F(KartlaneScreen, TheTitleHasAWayBackAndEscapeGoesBackAPageOrLeaves) {
    using engine::input::KeyCode;
    ASSERT_NO_FATAL_FAILURE(Load());
    screen.StepSeconds(1.0f);
    auto* leave = engine::GameObject::Find("Canvas/Customisation/ExitButton");
    ASSERT_TRUE(leave != nullptr && leave->activeInHierarchy());
    ASSERT_TRUE(screen.Capture("kartlane_title.png"));
    screen.ExpectLegible(leave->GetComponentInChildren<engine::ui::Text>());
    ScreenPlayer::ExpectReachable(leave);
    ASSERT_TRUE(screen.Click(leave));
    // The counter belongs to the fixture and is not reset by Load, so the expected number goes on
    // rising through the test: 1, 2 and finally 3.
    EXPECT_EQ(exits, 1);

    ASSERT_NO_FATAL_FAILURE(Load());
    Press(KeyCode::Escape);
    EXPECT_EQ(exits, 2) << "Escape on the title leaves";

    ASSERT_NO_FATAL_FAILURE(Load());
    ASSERT_NO_FATAL_FAILURE(Begin());
    ASSERT_TRUE(game().titleExitButton);
    EXPECT_FALSE(game().titleExitButton->activeInHierarchy()) << "the title's exit goes with the title";
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/Customisation/NextButton")));
    // Pages count from 0, the colour page. Being on page 1 is a precondition, because on page 0
    // Escape would leave the game instead.
    ASSERT_EQ(game().custom.panelNum, 1);
    Press(KeyCode::Escape);
    EXPECT_EQ(game().custom.panelNum, 0) << "Escape on a later page goes back a page";
    // Still two: going back a page must not ask to leave as well.
    EXPECT_EQ(exits, 2);
    Press(KeyCode::Escape);
    EXPECT_EQ(exits, 3) << "and from the first page out of the game";
}

TEST_F(KartlaneScreen, EscapePausesAndResumesTheRaceAndTheInstructionsOfferAnExit) {
    using engine::input::KeyCode;
    ASSERT_NO_FATAL_FAILURE(ToRace());
    GameManager& g = game();
    Press(KeyCode::Escape);
    EXPECT_TRUE(g.paused);
    // Exact values are right here, since pausing stops time completely and resuming brings back
    // full speed.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    screen.StepSeconds(0.4f);
    EXPECT_TRUE(engine::GameObject::Find("Canvas/PausePanel")->activeInHierarchy());
    Press(KeyCode::Escape);
    EXPECT_FALSE(g.paused);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(exits, 0);
    // The instructions card, shown again, carries its own exit beside the start.
    ASSERT_TRUE(g.instructionsPanel);
    // Switches the card on directly over the running race, so this part checks the card and its
    // exit and not the way the game gets there.
    g.instructionsPanel->SetActive(true);
    screen.StepFrames(2);
    auto* exit = engine::GameObject::Find("Canvas/Instructions/ExitButton");
    ASSERT_TRUE(exit != nullptr && exit->activeInHierarchy());
    ScreenPlayer::ExpectLaidOut({exit, engine::GameObject::Find("Canvas/Instructions/StartButton")});
    ASSERT_TRUE(screen.Click(exit));
    EXPECT_EQ(exits, 1);
}

// The rig's camera rides behind the player's kart: in the left, middle and right lanes the
// kart is drawn whole on the screen, in its colour.
TEST_F(KartlaneScreen, TheCameraKeepsThePlayersKartInViewInEveryLane) {
    ASSERT_NO_FATAL_FAILURE(ToRace());
    GameManager& g = game();
    auto* body = KartArt::BodyOf(g.playerKart.Get());
    ASSERT_NE(body, nullptr);
    // `shifts` counts from where the previous case left the kart, so the order matters: from the
    // middle one to the right, then two to the left, then one back to the middle.
    struct Lane {
        const char* name;
        int shifts;  // right (+) or left (-) from the middle
    };
    for (const Lane& lane : {Lane{"right", 1}, Lane{"left", -2}, Lane{"middle", 1}}) {
        SCOPED_TRACE(lane.name);
        for (int i = 0; i < std::abs(lane.shifts); ++i) {
            if (lane.shifts > 0) g.MoveRight();
            else g.MoveLeft();
            // Half a second per step lets the kart finish one change of lane before the next is
            // asked for.
            screen.StepSeconds(0.5f);
        }
        screen.StepSeconds(0.5f);
        ASSERT_TRUE(screen.Capture(std::string("kartlane_lane_") + lane.name + ".png"));
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(body->transform()->position());
        // On the 540 pixel wide screen the middle of the kart must lie between 60 and 480, which
        // leaves room for its sides.
        EXPECT_GT(p.x, 60.0f);
        EXPECT_LT(p.x, static_cast<float>(engine::Screen::width()) - 60.0f);
        EXPECT_GT(NearColour(body->transform()->position(), g.playerColor, 30), 200);
    }
}

// The end of the race: the leaderboard and the completion dialog fit the portrait window,
// every control whole on it and apart, the heading and the labels readable, in English and
// in Spanish.
class KartlaneEndScreen : public KartlaneScreen, public ::testing::WithParamInterface<const char*> {};

TEST_P(KartlaneEndScreen, TheEndPopupsFitThePortraitWindow) {
    ASSERT_NO_FATAL_FAILURE(Load());
    LocalizationManger::instance()->ChangeLanguage(GetParam());
    // One popup to check. `path` is absolute; `controls` must lie whole and apart, `texts` must be
    // legible, and both are relative to `path`.
    struct Popup {
        const char* path;
        std::vector<const char*> controls;
        std::vector<const char*> texts;
    };
    const Popup popups[] = {
        {"Canvas/LeaderboardPopup",
         {"Card/HighFiveButton", "Card/ReflectionButton", "Card/ShareButton", "Card/ReplayButton", "Card/ExitButton"},
         {"Card/CompleteHeader", "Card/ScoreHeader", "Card/FinalScore", "Card/LeaderboardHeader", "Card/ReplayButton/Text",
          "Card/ExitButton/Text"}},
        {"Canvas/CompleteAssignmentPopup",
         {"Card/RetryButton", "Card/ExitButton", "Card/CompleteButton", "Card/ReflectionInput"},
         {"Card/Header", "Card/Score", "Card/RetryButton/Text", "Card/ExitButton/Text"}},
    };
    for (const auto& popup : popups) {
        SCOPED_TRACE(popup.path);
        auto* root = Inactive(popup.path);
        ASSERT_NE(root, nullptr);
        root->SetActive(true);
        // The last sibling is drawn on top, so the customisation, still open after Load, does not
        // cover the popup.
        root->transform()->SetAsLastSibling();
        // Each popup has only one of these labels, so the one that is not found is simply passed
        // over. A three-digit score gives the label a realistic width to fit.
        for (const char* score : {"Card/FinalScore", "Card/Score"}) {
            if (auto* t = engine::GameObject::Find(std::string(popup.path) + "/" + score)) t->GetComponent<engine::ui::Text>()->SetText("120");
        }
        screen.StepFrames(3);
        ASSERT_TRUE(screen.Capture(std::string("kartlane_end_") + root->name + "_" + GetParam() + ".png"));
        EXPECT_TRUE(ScreenPlayer::InsideScreen(ScreenPlayer::ScreenRect(engine::GameObject::Find(std::string(popup.path) + "/Card"))));
        std::vector<engine::GameObject*> controls;
        for (const char* c : popup.controls) {
            controls.push_back(engine::GameObject::Find(std::string(popup.path) + "/" + c));
            ASSERT_NE(controls.back(), nullptr) << c;
        }
        ScreenPlayer::ExpectLaidOut(controls);
        for (const char* t : popup.texts) {
            auto* object = engine::GameObject::Find(std::string(popup.path) + "/" + t);
            ASSERT_NE(object, nullptr) << t;
            screen.ExpectLegible(object->GetComponent<engine::ui::Text>());
        }
        ScreenPlayer::ExpectReachable(root);
        for (const char* c : popup.controls) {
            // Controls without a "Text" child are passed over here. Labels that have to exist are
            // listed in `texts`, where a missing one fails.
            if (auto* label = engine::GameObject::Find(std::string(popup.path) + "/" + c + "/Text")) {
                screen.ExpectLegible(label->GetComponent<engine::ui::Text>());
            }
        }
        ScreenPlayer::ExpectNoStrayText(root);
        // Switched off again so that it is not seen behind the next popup, whose texts are checked
        // for strays as well.
        root->SetActive(false);
    }
    LocalizationManger::instance()->ChangeLanguage("en");
}

INSTANTIATE_TEST_SUITE_P(Languages, KartlaneEndScreen, ::testing::Values("en", "es"));

// The question popup and the pause panel hide the race behind their cards: no text of
// the race's strip shows through theirs.
TEST_F(KartlaneScreen, ThePopupCardsAreOpaqueAndNoTextLiesOverAnother) {
    ASSERT_NO_FATAL_FAILURE(ToRace());
    GameManager& g = game();
    g.currentQuestionNum = -1;
    g.OnTunnelEntered();
    screen.StepSeconds(0.6f);
    ASSERT_TRUE(screen.Capture("kartlane_popup_opaque.png"));
    auto* canvas = engine::GameObject::Find("Canvas");
    // Alpha must be exactly 1: a slightly transparent card would still let the strip's letters
    // through.
    EXPECT_EQ(engine::GameObject::Find("Canvas/QuestionPopup/Card")->GetComponent<engine::ui::Image>()->color().a, 1.0f);
    // Takes the whole canvas and not only the popup, because the text that could lie under the
    // card belongs to other parts of the interface.
    ScreenPlayer::ExpectNoStrayText(canvas);
    screen.ExpectContrast(engine::GameObject::Find("Canvas/QuestionPopup"));
    // Closes the popup first and waits for it to go, so that the pause panel is judged over the
    // race and not over another card.
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/QuestionPopup/ContinueButton")));
    screen.StepSeconds(1.0f);
    g.PauseGame();
    screen.StepSeconds(0.6f);
    ASSERT_TRUE(screen.Capture("kartlane_pause_opaque.png"));
    EXPECT_EQ(engine::GameObject::Find("Canvas/PausePanel/Card")->GetComponent<engine::ui::Image>()->color().a, 1.0f);
    ScreenPlayer::ExpectNoStrayText(canvas);
    screen.ExpectContrast(engine::GameObject::Find("Canvas/PausePanel"));
}

}  // namespace
