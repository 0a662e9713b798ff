// Tickrush's play field and set-up menus as a person sees them on the 960x540 landscape
// screen: the scene built as the app builds it, with the string table.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "src/core/localization_manger.h"
#include "src/games/tickrush/game_controller.h"
#include "src/games/tickrush/game_events.h"
#include "src/games/tickrush/enemy_radar.h"
#include "src/games/tickrush/germ.h"
#include "src/games/tickrush/instruction_controller.h"
#include "src/games/tickrush/tutorial_menu.h"
#include "src/games/tickrush/object_spawner.h"
#include "tests/screens/screen_player.h"
#include "tests/screens/tickrush_play.h"

namespace {

using namespace ZeltorKorvo::Tickrush;
using zeltor_screens::ScreenPlayer;

class TickrushScreen : public ::testing::Test {
protected:
    TickrushScreen() { screen.ExpectLog(engine::LogLevel::Error, "GameUIDatabaseLinker: no hub"); }
    ~TickrushScreen() override { engine::Time::SetTimeScale(1.0f); }

    static engine::GameObject* Find(const std::string& path) { return engine::GameObject::Find("Canvas/Stage/" + path); }

    // Tickrush's canvas is drawn at 0.75 of its 1280x720 units on this screen, so the
    // text's layout (in canvas units) is scaled before it is set against the screen.
    void ExpectLegible(engine::ui::Text* text, float minPixels = 16.0f) const {
        ASSERT_NE(text, nullptr);
        SCOPED_TRACE("\"" + text->text() + "\" of " + text->gameObject()->name);
        EXPECT_FALSE(text->text().empty());
        const auto& layout = text->layout();
        const float scale = text->pixelsPerUnit();
        const engine::Rect r = ScreenPlayer::ScreenRect(text->gameObject());
        EXPECT_TRUE(ScreenPlayer::InsideScreen(r));
        EXPECT_TRUE(layout.fits);
        EXPECT_LE(layout.width * scale, r.width + 0.5f);
        EXPECT_GE(static_cast<float>(text->fontSize()) * scale, minPixels);
        std::string shown;
        for (const auto& run : layout.runs) shown += run.text;
        EXPECT_EQ(shown, text->text());
        const engine::Color32 ink(text->color());
        const int needed = std::min(20, 8 * static_cast<int>(text->text().size()));
        EXPECT_GT(screen.CountNear(r, ink, 40), needed) << "ink " << ink;
    }

    void ExpectShown(engine::GameObject* object, float fill) {
        ASSERT_NE(object, nullptr);
        SCOPED_TRACE(object->name);
        ASSERT_TRUE(object->activeInHierarchy());
        const engine::Rect r = ScreenPlayer::ScreenRect(object);
        EXPECT_TRUE(ScreenPlayer::InsideScreen(r)) << r.x << "," << r.y << " " << r.width << "x" << r.height;
        EXPECT_GT(screen.DrawnPixels(r, backdrop), fill * r.width * r.height);
    }

    ScreenPlayer screen;
    engine::Color32 backdrop;
};

TEST_F(TickrushScreen, ThePlayFieldShowsTheGermsShipClockScoreAndKeypad) {
    ASSERT_TRUE(zeltor_screens::PlayTickrush(screen));
    ASSERT_EQ(engine::Screen::width(), 960);
    ASSERT_EQ(engine::Screen::height(), 540);
    auto* generator = engine::GameObject::Find("GermGenerator");
    ASSERT_NE(generator, nullptr);
    auto* spawner = generator->GetComponent<ObjectSpawner>();
    ASSERT_NE(spawner, nullptr);
    spawner->gameObject()->SetActive(false);
    // One germ of each kind on the field, and one still above it with its edge marker.
    const GermType kinds[4] = {GermType::BACTERIA, GermType::VIRUS, GermType::PANDEMIA, GermType::MULTIPLY};
    const float xs[4] = {-300.0f, -100.0f, 100.0f, 300.0f};
    std::vector<Germ*> germs;
    for (int i = 0; i < 5; ++i) {
        auto* germ = spawner->SpawnGerm()->GetComponent<Germ>();
        germs.push_back(germ);
    }
    for (int i = 0; i < 4; ++i) {
        auto* g = germs[static_cast<std::size_t>(i)];
        g->germType = kinds[i];
        for (auto* model : {&g->germModelBacteria, &g->germModelVirus, &g->germModelPandemia, &g->germModelMultiply}) (*model)->SetActive(false);
        (i == 0 ? g->germModelBacteria : i == 1 ? g->germModelVirus : i == 2 ? g->germModelPandemia : g->germModelMultiply)->SetActive(true);
        g->starburst->SetActive(i >= 2);
        g->transform()->SetLocalPosition(engine::Vector3(xs[i], i % 2 == 0 ? 120.0f : 20.0f, 0.0f));
        g->StopMoving();
    }
    germs[4]->transform()->SetLocalPosition(engine::Vector3(250.0f, 600.0f, 0.0f));
    germs[4]->StopMoving();
    screen.StepSeconds(0.7f);
    ASSERT_TRUE(screen.Click(germs[1]->gameObject()));
    GameEvents::SpecialKeyboardPress("1");
    screen.StepSeconds(0.3f);
    ASSERT_TRUE(screen.Capture("tickrush_play.png"));
    backdrop = screen.At(200, 400);

    for (int i = 0; i < 4; ++i) {
        auto* g = germs[static_cast<std::size_t>(i)];
        SCOPED_TRACE(i);
        ExpectShown(g->gameObject(), 0.3f);
        ExpectLegible(g->operandOneText.Get());
        ExpectLegible(g->operandTwoText.Get());
        ExpectShown(g->operationSprite->gameObject(), 0.2f);
    }
    ASSERT_EQ(germs[1]->currentGermState, GermState::SOLVING);
    ExpectShown(germs[1]->SolutionContainer.Get(), 0.5f);
    ExpectLegible(germs[1]->resultText.Get());
    ExpectShown(germs[1]->crosshairSprite->gameObject(), 0.05f);
    ASSERT_TRUE(germs[4]->radarPoint);
    ExpectShown(germs[4]->radarPoint->gameObject(), 0.2f);

    ExpectShown(Find("GamePanel/Ship"), 0.2f);
    ExpectShown(Find("GamePanel/Clock"), 0.6f);
    ExpectLegible(Find("GamePanel/Clock/TimerText")->GetComponent<engine::ui::Text>());
    ExpectShown(Find("GamePanel/ScoreBox"), 0.8f);
    ExpectLegible(Find("GamePanel/ScoreBox/ScoreLabel")->GetComponent<engine::ui::Text>());
    ExpectLegible(Find("GamePanel/ScoreBox/ScoreText")->GetComponent<engine::ui::Text>());
    std::vector<engine::GameObject*> keys;
    for (const char* key : {"Key0", "Key1", "Key2", "Key3", "Key4", "Key5", "Key6", "Key7", "Key8", "Key9", "KeyX"}) {
        auto* k = Find(std::string("GamePanel/NumberList/") + key);
        ExpectShown(k, 0.7f);
        ExpectLegible(k->GetComponentInChildren<engine::ui::Text>());
        keys.push_back(k);
    }
    ScreenPlayer::ExpectLaidOut(keys);
    // The HUD, the keypad and the field do not cover one another.
    ScreenPlayer::ExpectLaidOut({Find("GamePanel/Clock"), Find("GamePanel/ScoreBox"), Find("GamePanel/NumberList"), Find("GamePanel/VisibleArea")});
}

class TickrushMenuScreen : public TickrushScreen, public ::testing::WithParamInterface<const char*> {};

TEST_P(TickrushMenuScreen, EveryMenuTextFits) {
    ASSERT_TRUE(zeltor_screens::LoadTickrush(screen, GetParam()));
    auto* menus = engine::GameObject::Find("InstructionController")->GetComponent<InstructionController>();
    const std::vector<std::pair<const char*, engine::GameObject*>> panels = {
        {"StartPanel", menus->StartPanel.Get()},
        {"OperationPanel", menus->OperationPanel.Get()},
        {"DifficultySelectPanel", menus->DifficultySelectPanel.Get()},
        {"CustomSelectPanel", menus->CustomSelectPanel.Get()},
        {"TutorialPrompt", menus->TutorialPrompt.Get()}};
    for (const auto& [panel, p] : panels) {
        SCOPED_TRACE(panel);
        ASSERT_NE(p, nullptr);
        p->SetActive(true);
        p->transform()->SetAsLastSibling();
        screen.StepFrames(2);
        ASSERT_TRUE(screen.Capture(std::string("tickrush_") + panel + "_" + GetParam() + ".png"));
        if (std::string(GetParam()) == "es" && std::string(panel) == "OperationPanel") {
            EXPECT_EQ(engine::GameObject::Find("Canvas/Stage/OperationPanel/Addition/Text")->GetComponent<engine::ui::Text>()->text(), "Suma");
        }
        int texts = 0;
        for (auto* text : p->GetComponentsInChildren<engine::ui::Text>()) {
            if (text->text().empty()) continue;
            SCOPED_TRACE(text->text());
            ExpectLegible(text);
            ++texts;
        }
        EXPECT_GT(texts, 2);
        p->SetActive(false);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TickrushMenuScreen, ::testing::Values("en", "es"));

// Each step of the tutorial shows its help beside the object it is about, both whole on
// the screen and apart, the help readable.
TEST_F(TickrushScreen, TheTutorialsHelpSitsBesideWhatItIsAbout) {
    ASSERT_TRUE(zeltor_screens::LoadTickrush(screen));
    auto click = [this](const std::string& path) {
        const bool done = screen.Click(Find(path));
        screen.StepFrames(2);
        return done;
    };
    ASSERT_TRUE(click("StartPanel/StartButton"));
    ASSERT_TRUE(click("OperationPanel/Addition"));
    ASSERT_TRUE(click("OperationPanel/OperatorNextButton"));
    ASSERT_TRUE(click("DifficultySelectPanel/EasyButton"));
    ASSERT_TRUE(click("DifficultySelectPanel/DifficultyNextButton"));
    ASSERT_TRUE(click("CustomSelectPanel/PlayButton"));
    ASSERT_TRUE(click("TutorialPrompt/YesButton"));
    auto* menu = Find("TutorialPanel")->GetComponent<TutorialMenu>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(click("TutorialPanel/NextButton"));
    const std::vector<std::pair<const char*, std::function<bool()>>> steps = {
        {"the first germ", [] { return true; }},
        {"the keypad", [&] { return click("TutorialPanel/Pink1"); }},
    };
    for (const auto& [what, act] : steps) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(act());
        screen.StepFrames(30);
        ASSERT_TRUE(screen.Capture("tickrush_tutorial.png"));
        auto* focus = menu->stateList[static_cast<std::size_t>(menu->currentState)].objToFocus.Get();
        ASSERT_NE(focus, nullptr);
        ScreenPlayer::ExpectLaidOut({focus, menu->helpPanel.Get()});
        ExpectLegible(menu->helpText.Get());
    }
}

}  // namespace
