/*
 * Tests the steps a game session takes at the start and end of a round, without a real game or
 * service behind them. The session reaches outside through a GameDoor, whose members the tests
 * fill with lambdas that record what was asked for or shown. Start sends a resource id to the
 * door's loader, and the reply arrives only when Stage::Frame runs, so a test can look at the
 * scene before and after it. End passes the score and two actions to the door's leaderboard, and
 * Exit calls the door's exitGame. The chosen resource and the stored one live outside the session,
 * so the tests that use them set them first.
 */
#include "src/games/shell/game_session.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "src/data/persistence.h"
#include "src/games/shell/game_door.h"
#include "src/games/shell/pop_up_message.h"
#include "src/ui/loading_widget.h"

namespace {

using ZeltorKorvo::Games::GameDoor;
using ZeltorKorvo::Games::GameSession;
using ZeltorKorvo::Models::GeneralScore;
using ZeltorKorvo::Models::Question;
using ZeltorKorvo::Models::Resource;

// A count of 0 still gives a titled resource, so it is the questions alone that decide whether it
// is empty.
Resource WithQuestions(int count) {
    Resource resource;
    resource.title = "Sums";
    for (int i = 0; i < count; ++i) {
        Question question;
        question.title = "Q" + std::to_string(i);
        resource.questions.push_back(question);
    }
    return resource;
}

// A game's scene reduced to what the session touches: its wait and its message popup,
// with a door whose loader answers on the next frame.
struct Stage {
    // Declared first, so the harness is built before the other members and destroyed after them,
    // including the refs into its scene.
    engine::testing::Harness h;
    std::vector<int> asked;
    // Read when the answer is delivered, not when it is asked for, so a test may set it at any
    // time before Frame().
    Resource reply;
    std::vector<std::function<void()>> pending;
    engine::Ref<ZeltorKorvo::UI::LoadingWidget> wait;
    engine::Ref<PopUpMessage> popUp;

    Stage() {
        h.LoadScene("SessionStage", [this](engine::Scene&) {
            auto* canvas = engine::GameObject::Create("Canvas");
            canvas->AddComponent<engine::ui::Canvas>();
            wait = engine::Ref<ZeltorKorvo::UI::LoadingWidget>(
                ZeltorKorvo::UI::LoadingWidget::Build(canvas->transform(), 960.0f, 540.0f)
                    ->GetComponent<ZeltorKorvo::UI::LoadingWidget>());
            popUp = engine::Ref<PopUpMessage>(PopUpMessage::Build(canvas->transform()));
        });
        h.StepFrame();
    }

    // The loader keeps a pointer to this Stage, so the door must not be used after the Stage is
    // gone. The door's other members stay as they are by default, and a test sets those it needs.
    GameDoor Door() {
        GameDoor door;
        door.loadResourceData = [this](int id, std::function<void(const Resource&)> done) {
            asked.push_back(id);
            pending.push_back([this, done] { done(reply); });
        };
        return door;
    }

    void Frame() {
        h.StepFrame();
        // The queue is moved out before it runs, so a callback that asks for another resource
        // queues it for the next Frame() and does not grow the vector being walked. The clear()
        // puts the moved-from vector into a known state.
        auto due = std::move(pending);
        pending.clear();
        for (auto& f : due) f();
    }
};

TEST(GameSession, TheStartStepShowsTheWaitAndRefusesAResourceWithNothingToPlay) {
    struct Case {
        const char* name;
        int questions;
        bool ready;
    };
    const std::vector<Case> cases = {
        {"no questions", 0, false},
        {"one question", 1, true},
        {"three questions", 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        stage.reply = WithQuestions(c.questions);
        std::optional<Resource> readied;
        GameSession session("TestGame", stage.Door());
        // True means only that the request went out: the row without questions gets it too and is
        // refused later, when the reply is checked by the first callback.
        ASSERT_TRUE(session.Start(
            stage.wait, stage.popUp, [](const Resource& r) { return !r.questions.empty(); },
            [&readied](const Resource& r) { readied = r; }));
        EXPECT_TRUE(stage.wait->gameObject()->activeSelf()) << "the wait shows while the resource is on its way";
        EXPECT_FALSE(readied.has_value());
        stage.Frame();
        EXPECT_EQ(readied.has_value(), c.ready);
        if (c.ready) {
            EXPECT_EQ(readied->questions.size(), static_cast<std::size_t>(c.questions));
            EXPECT_FALSE(stage.popUp->gameObject()->activeSelf());
            // The game hides the wait when its own screen is up.
            EXPECT_TRUE(stage.wait->gameObject()->activeSelf());
        } else {
            EXPECT_TRUE(stage.popUp->gameObject()->activeSelf());
            EXPECT_EQ(stage.popUp->messageString, "Resource is Empty");
            EXPECT_EQ(stage.popUp->buttonString, "EXIT");
            EXPECT_FALSE(stage.wait->gameObject()->activeSelf()) << "a refused resource leaves no wait behind";
        }
    }
}

TEST(GameSession, AResourceWithoutQuestionsIsEmptyAndTheLogSaysHowManyItHas) {
    struct Case {
        int questions;
        bool empty;
        const char* line;
    };
    // The log lines are matched as text, so a change of wording in the session has to be repeated
    // here.
    const std::vector<Case> cases = {{0, true, "resource is Empty"}, {1, false, "resource Has 1 quiestions"},
                                     {4, false, "resource Has 4 quiestions"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.questions);
        // A new harness for each row keeps the lines logged by an earlier row out of LogContains.
        engine::testing::Harness h;
        EXPECT_EQ(GameSession::IsEmpty(WithQuestions(c.questions)), c.empty);
        EXPECT_TRUE(h.LogContains(engine::LogLevel::Info, "TestEmptyResouce " + std::to_string(c.questions)));
        EXPECT_TRUE(h.LogContains(engine::LogLevel::Info, c.line));
    }
}

TEST(GameSession, WithoutALoaderTheStartStepSaysSoAndReportsIt) {
    Stage stage;
    stage.h.ExpectLog(engine::LogLevel::Error, "TestGame: no resource loader is wired");
    GameSession session("TestGame", GameDoor{});
    bool readied = false;
    // The result false says that nothing was asked for; the frame stepped afterwards shows that
    // the callback does not come late either.
    EXPECT_FALSE(session.Start(stage.wait, stage.popUp, {}, [&readied](const Resource&) { readied = true; }));
    stage.Frame();
    EXPECT_FALSE(readied);
}

TEST(GameSession, TheResourceAskedForIsTheDoorsTheAppsChoiceOrTheStoredOne) {
    Stage stage;
    ZeltorKorvo::Persistence().SetResourceID(31);
    stage.reply = WithQuestions(1);

    GameDoor own = stage.Door();
    own.resourceId = [] { return 7; };
    // No Frame() runs in this test: the id is recorded as the loader is called, so the replies are
    // not needed and the callbacks can be empty.
    GameSession("TestGame", own).Start(stage.wait, stage.popUp, {}, {});

    // A door that names no resource asks for the stored one.
    GameSession("TestGame", stage.Door()).Start(stage.wait, stage.popUp, {}, {});

    // The hub's door asks for the app's choice, not for what the preferences still hold.
    GameDoor hub = GameDoor::FromHub("TestGame");
    ASSERT_TRUE(hub.resourceId);
    EXPECT_EQ(hub.resourceId(), 31) << "before any choice, the stored resource";
    // The door was made before this choice and still returns 58 afterwards, so it looks the id up
    // at each call. The stored id stays 31, as choosing does not write to the preferences.
    GameSession::Choose(58);
    EXPECT_EQ(hub.resourceId(), 58);
    EXPECT_EQ(GameSession::Chosen(), 58);
    EXPECT_EQ(ZeltorKorvo::Persistence().GetResourceID(), 31);
    // Only the loader is replaced, so that the id is recorded here; resourceId remains the hub's
    // own.
    hub.loadResourceData = stage.Door().loadResourceData;
    GameSession("TestGame", hub).Start(stage.wait, stage.popUp, {}, {});

    EXPECT_EQ(stage.asked, (std::vector<int>{7, 31, 58}));
}

TEST(GameSession, TheChoiceEndsWithTheRun) {
    {
        engine::testing::Harness h;
        ZeltorKorvo::Persistence().SetResourceID(12);
        GameSession::Choose(99);
        EXPECT_EQ(GameSession::Chosen(), 99);
        h.Shutdown();
    }
    engine::testing::Harness next;
    // 13 differs from both the old stored id 12 and the old choice 99, so the check can pass only
    // if Shutdown() ended the choice and the new stored id is read.
    ZeltorKorvo::Persistence().SetResourceID(13);
    EXPECT_EQ(GameSession::Chosen(), 13);
}

TEST(GameSession, TheEndStepHandsTheScoreAndBothActionsToTheDoor) {
    Stage stage;
    GameDoor door;
    std::optional<GeneralScore> shown;
    std::function<void()> replay;
    std::function<void()> leave;
    // The lambda keeps both actions so that the test can call them later, as the leaderboard's
    // buttons would.
    door.showLeaderboard = [&](const GeneralScore& s, std::function<void()> r, std::function<void()> e) {
        shown = s;
        replay = std::move(r);
        leave = std::move(e);
    };
    int exits = 0;
    door.exitGame = [&exits] { ++exits; };
    GameSession session("TestGame", door);

    GeneralScore score;
    // Three different values, so a field copied into the wrong place would show.
    score.number_of_questions = 5;
    score.number_of_correct_answers = 3;
    score.score = 30;
    int replays = 0;
    int leaves = 0;
    session.End(score, [&replays] { ++replays; }, [&leaves] { ++leaves; });
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->number_of_questions, 5);
    EXPECT_EQ(shown->number_of_correct_answers, 3);
    EXPECT_EQ(shown->score, 30);
    ASSERT_TRUE(replay);
    ASSERT_TRUE(leave);
    replay();
    leave();
    EXPECT_EQ(replays, 1);
    EXPECT_EQ(leaves, 1);

    // Leaving from the leaderboard runs the action given to End, while Exit goes to the door. The
    // count of 1 after both shows that leave() did not call exitGame as well.
    session.Exit();
    EXPECT_EQ(exits, 1);
}

TEST(GameSession, WithoutAHubOrADoorTheEndStepSaysThereIsNoLeaderboard) {
    Stage stage;
    // With showLeaderboard unset and no hub to turn to, End reports an error under the game's
    // name. The expectation is set before the call that logs it.
    stage.h.ExpectLog(engine::LogLevel::Error, "TestGame: no hub to show the leaderboard");
    GameSession session("TestGame", GameDoor{});
    session.End(GeneralScore{}, [] {}, [] {});
    session.Exit();  // nothing to leave to, and nothing breaks
}

}  // namespace
