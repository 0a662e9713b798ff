// Quizmore's leaderboard after a game as a person sees it on the 960x540 landscape screen:
// the whole app against the in-process service, opened on a seeded resource.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/net/player_hooks.h"
#include "engine/net/reachability.h"
#include "engine/testing/fake_platform.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/text.h"
#include "service/test_server.h"
#include "src/app/boot_scene.h"
#include "src/core/zeltor_lib.h"
#include "src/data/web_settings.h"
#include "src/devtools/force_login_scene.h"
#include "src/games/quizmore/game_controller.h"
#include "tests/screens/quizmore_screen_support.h"
#include "tests/src/core/served_app_support.h"

namespace quizmorescreen {
namespace {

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

}  // namespace
}  // namespace quizmorescreen
