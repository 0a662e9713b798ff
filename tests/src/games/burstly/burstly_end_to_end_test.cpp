#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "service/api_service.h"
#include "service/database.h"
#include "service/test_server.h"
#include "src/core/ui_database.h"
#include "src/core/zeltor_lib.h"
#include "src/games/burstly/game_controller.h"
#include "tests/src/core/served_app.h"
#include "tests/src/games/game_road.h"

namespace {

using namespace game_roads;
using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::Burstly::Balloon;
using ZeltorKorvo::Burstly::GameController;

constexpr int kBurstly = 6;

GameController* Game() { return ComponentAt<GameController>("GameController"); }

float Middle() { return static_cast<float>(engine::Screen::height()) * 0.5f; }

// The scene has the chosen resource: its intro shows, or the empty resource's popup.
bool Loaded(bool orThePopup) {
    auto* game = Game();
    return engine::SceneManager::activeSceneName() == GameController::kSceneName && game != nullptr &&
           (!game->resourceInfo().questions.empty() || (orThePopup && ActiveAt("Canvas/PopUpMessage"))) &&
           !Loading();
}
bool IntroReady() { return Loaded(false); }

// Chooses a resource as the game list's card does and waits for the intro (or the popup).
void Open(RoadApp& app, int64_t resource) {
    RoadApp::ChooseResource(kBurstly, resource);
    ASSERT_TRUE(app.WaitFor([] { return Loaded(true); }));
}

// The seeded Burstly resource with pictures and sounds.
int64_t SeededResource(RoadApp& app) { return app.server.seeded().resourcesByGame.at(kBurstly).front(); }

bool BalloonPastTheMiddle(RoadApp& app, const std::function<Balloon*()>& which) {
    return app.WaitFor([&] {
        Balloon* b = which();
        return b != nullptr && b->ready() && b->transform()->position().y > Middle() + 30.0f;
    }, 600);
}

// Plays every question by tapping balloons: pops the right answer when right(i), else a
// wrong one.
void PlayToTheEnd(RoadApp& app, const std::function<bool(int)>& right) {
    auto& ui = app.ui;
    ASSERT_TRUE(ui.Click("Canvas/IntroUI/Card/PlayButton"));
    app.h.StepSeconds(0.6f);
    ASSERT_TRUE(ui.Click("Canvas/GameUI/DescriptionPanel/StartButton"));
    auto* game = Game();
    const int questions = static_cast<int>(game->resourceInfo().questions.size());
    for (int i = 0; i < questions; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(BalloonPastTheMiddle(app, [game] { return game->questionBalloon(); }));
        ASSERT_TRUE(ui.Click("Canvas/GameUI/PlayField/BalloonsContainer/QuestionBalloon"));
        ASSERT_TRUE(BalloonPastTheMiddle(app, [game] {
            const auto& answers = game->answerBalloons();
            return answers.empty() ? nullptr : answers.front().Get();
        }));
        const bool wantRight = right(i);
        Balloon* target = nullptr;
        for (const auto& b : game->answerBalloons()) {
            if (b && b->isCorrect == wantRight) target = b.Get();
        }
        ASSERT_NE(target, nullptr);
        ui.ClickAt(ui.CenterOf(target->gameObject()));
        ASSERT_TRUE(target->popped);
        ASSERT_TRUE(app.WaitFor([game, i] { return game->gameOver || game->currentQuestion > i + 1 ||
                                                   (game->questionBalloon() != nullptr && game->step() % 2 == 1 &&
                                                    game->currentQuestion == i + 1); }, 600));
    }
}

// Every question but the second answered right.
void WinRound(RoadApp& app, int64_t, Posted& expected) {
    ASSERT_TRUE(IntroReady());
    auto* game = Game();
    const int questions = static_cast<int>(game->resourceInfo().questions.size());
    ASSERT_GE(questions, 3);
    for (const auto& q : game->resourceInfo().questions) EXPECT_EQ(q.answer.size(), 3u) << q.title;
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(app, [](int i) { return i != 1; }));
    app.playedController = game;
    expected = {questions - 1, questions, questions - 1};
}

// The replay loads the scene anew; a second round all right is a second row, and its exit
// returns to the menu scene.
void AfterReplay(RoadApp& app, int64_t resource) {
    const engine::Ref<engine::Component> first = app.playedController;
    ASSERT_TRUE(app.WaitFor([first] { return !first && Game() != nullptr; }));
    ASSERT_TRUE(app.WaitFor(&IntroReady));
    EXPECT_FALSE(Game()->started());
    EXPECT_EQ(Game()->correctAnswers, 0);
    const int questions = static_cast<int>(Game()->resourceInfo().questions.size());
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(app, [](int) { return true; }));
    ASSERT_TRUE(app.WaitFor(&LeaderboardShown));
    EXPECT_EQ(FinalScore(), std::to_string(questions));
    ASSERT_TRUE(app.WaitFor([&] { return app.PostedRows(resource) == 2; }));
    EXPECT_EQ(app.LastPosted(resource).score, questions);
    ASSERT_TRUE(app.ui.Click("Canvas/LeaderboardPopup/Card/ExitButton"));
    EXPECT_TRUE(app.WaitFor(&OnTheStartScene));
}

// The seeded resource without pictures or sounds, every balloon popped wrong.
int64_t ResourceWithoutPictures(RoadApp& app) { return app.server.seeded().resourcesByGame.at(kBurstly).at(1); }

void LoseRound(RoadApp& app, int64_t, Posted& expected) {
    ASSERT_TRUE(IntroReady());
    const int questions = static_cast<int>(Game()->resourceInfo().questions.size());
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(app, [](int) { return false; }));
    expected = {0, questions, 0};
}

// From the list's card: the card's resource played to the end, its score kept, and the
// leaderboard's exit.
void PlayAndLeaveForTheList(RoadApp& app, int64_t resource) {
    EXPECT_EQ(Game()->resourceInfo().id, resource);
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(app, [](int) { return true; }));
    ASSERT_TRUE(app.WaitFor(&LeaderboardShown));
    ASSERT_TRUE(app.WaitFor([&] { return app.PostedRows(resource) == 1; }));
    ASSERT_TRUE(app.ui.Click("Canvas/LeaderboardPopup/Card/ExitButton"));
}

// The seeded student (or the guest), signed in through the windows, plays Burstly resources
// of the stand-in service by tapping balloons.
class BurstlyEndToEnd : public ::testing::Test, public RoadApp {
protected:
    BurstlyEndToEnd() : RoadApp(Frames(1.0f / 30.0f)) {}

    void SetUp() override {
        if (!asGuest_) {
            ASSERT_TRUE(SignInAsStudent());
            return;
        }
        ASSERT_TRUE(Start());
        ASSERT_TRUE(WaitFor([] { return ZeltorLib::UIDatabase() != nullptr && Active(ZeltorLib::UIDatabase()->Start); }));
        ASSERT_TRUE(SignInAsGuest());
    }

    bool asGuest_ = false;
};

TEST_F(BurstlyEndToEnd, TheIntroSharesTheResourceAndEnlargesItsPicture) {
    const int64_t resource = SeededResource(*this);
    ASSERT_NO_FATAL_FAILURE(Open(*this, resource));
    ASSERT_TRUE(IntroReady());
    ASSERT_TRUE(ui.Click("Canvas/IntroUI/Card/ShareButton"));
    ASSERT_EQ(platform.deepLinks->shares().size(), 1u);
    EXPECT_EQ(platform.deepLinks->shares()[0].content.canonicalIdentifier,
              "gameID/6/id/" + std::to_string(resource));
    // The seeded resource has a picture: its magnifier shows and a tap opens it large.
    auto* icon = engine::GameObject::Find("Canvas/IntroUI/Card/PictureFrame/InspectorIcon");
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(ui.Click("Canvas/IntroUI/Card/PictureFrame"));
    auto& inspector = ZeltorLib::UIDatabase()->ImageInspectorPopup;
    ASSERT_TRUE(Active(inspector));
    ASSERT_TRUE(ui.Click("Canvas/ImageInspectorPopup/CloseButton"));
    EXPECT_FALSE(Active(inspector));
}

// A guest plays to the end: told what signing in would keep, and no score is stored.
class BurstlyGuestEndToEnd : public BurstlyEndToEnd {
protected:
    BurstlyGuestEndToEnd() { asGuest_ = true; }
};

TEST_F(BurstlyGuestEndToEnd, AGuestIsShownTheGuestNoticeAtTheEnd) {
    const int64_t resource = SeededResource(*this);
    ASSERT_NO_FATAL_FAILURE(Open(*this, resource));
    ASSERT_TRUE(IntroReady());
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(*this, [](int) { return true; }));
    ASSERT_TRUE(WaitFor([] { return Active(ZeltorLib::UIDatabase()->GuestPopup); }));
    Settle();
    long long guestRows = -1;
    server.api().WithStore([&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        guestRows = store.QueryInt("SELECT count(*) FROM scores WHERE user_id = ?", server.seeded().guestId).value_or(-1);
    });
    EXPECT_EQ(guestRows, 0);
}

}  // namespace

game_roads::GameRoad game_roads::BurstlyRoad() {
    return {
        .name = "Burstly",
        .game = kBurstly,
        .options = RoadApp::Frames(1.0f / 30.0f),
        .scene = GameController::kSceneName,
        .resource = SeededResource,
        .open = Open,
        .winRound = WinRound,
        .afterReplay = AfterReplay,
        .lostResource = ResourceWithoutPictures,
        .loseRound = LoseRound,
        .emptied = GameRoad::Emptied::kNewResource,
        .openedFromTheList = IntroReady,
        .leaveForTheList = PlayAndLeaveForTheList,
    };
}
