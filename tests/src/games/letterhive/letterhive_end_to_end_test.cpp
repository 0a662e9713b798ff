// Letterhive's row of the game roads: the bee flown by dragging a finger over the field,
// into the letters of every word.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "src/games/letterhive/follower_bee.h"
#include "src/games/letterhive/game_controller.h"
#include "src/games/letterhive/main_bee.h"
#include "src/games/letterhive/wasp.h"
#include "tests/src/games/game_road.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using namespace game_roads;
using ZeltorKorvo::Letterhive::FollowerBee;
using ZeltorKorvo::Letterhive::GameController;
using ZeltorKorvo::Letterhive::MainBee;

constexpr int kLetterhive = 15;

GameController* Game() { return GameController::Instance().Get(); }
MainBee* Bee() { return MainBee::Instance().Get(); }

// The last seeded Letterhive resource is not assigned to the student, so the game ends on
// the leaderboard.
int64_t SeededResource(RoadApp& app) { return app.LastUnassigned(kLetterhive); }

// The title screen of the chosen resource (or the empty resource's popup).
bool TitleReady() {
    return engine::SceneManager::activeSceneName() == GameController::kSceneName && Game() != nullptr &&
           !Loading() && (!Game()->playableQuestions().empty() || ActiveAt("Canvas/PopUpMessage"));
}

// Chooses the resource as a card of the game list does and waits for the title screen.
void Open(RoadApp& app, int64_t resource) {
    RoadApp::ChooseResource(kLetterhive, resource);
    ASSERT_TRUE(app.WaitFor(&TitleReady));
}

void ResumeWhenCardOpens(RoadApp& app);

void Begin(RoadApp& app, const std::string& modeButton) {
    ASSERT_TRUE(app.ui.Click("Canvas/StartScene/" + modeButton));
    ASSERT_TRUE(ActiveAt("Canvas/HowToPlay")) << "title screen shown: " << ActiveAt("Canvas/StartScene")
                                              << ", loading: " << Loading()
                                              << ", leaderboard: " << LeaderboardShown();
    ASSERT_TRUE(app.ui.Click("Canvas/HowToPlay/StartButton"));
    ASSERT_NO_FATAL_FAILURE(ResumeWhenCardOpens(app));
}

void ResumeWhenCardOpens(RoadApp& app) {
    ASSERT_TRUE(app.WaitFor([] { return ActiveAt("Canvas/PauseCard/Container/ResumeButton") && !Loading(); }));
    ASSERT_TRUE(app.ui.Click("Canvas/PauseCard/Container/ResumeButton"));
    ASSERT_FALSE(Bee()->CheckPause());
}

std::vector<FollowerBee*> Waiting() {
    std::vector<FollowerBee*> out;
    for (auto* object : engine::GameObject::FindGameObjectsWithTag("Follower")) {
        auto* f = object->GetComponent<FollowerBee>();
        if (f != nullptr && !f->collected && !f->flying() && !object->destroyPending()) out.push_back(f);
    }
    return out;
}
std::string Wanted() {
    const auto i = static_cast<std::size_t>(Game()->currentLetterIndex);
    return i < Game()->letters().size() ? Game()->letters()[i] : std::string();
}
FollowerBee* Pick(bool right) {
    for (auto* f : Waiting()) {
        if ((f->letter() == Wanted()) == right) return f;
    }
    return nullptr;
}

Vector2 OnScreen(const Vector3& world) {
    const Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return Vector2(s.x, s.y);
}

// Drags the finger so that the bee flies into `target`, around the other bees and the
// wasps; a bee circling its target is sent away for a moment and tries again. True
// when the target was reached (collected, or sent flying for a wrong one).
bool FlyInto(RoadApp& app, FollowerBee* target) {
    engine::Ref<FollowerBee> goal(target);
    const int livesBefore = Game()->lives;
    const std::string wantedBefore = Wanted();
    const int indexBefore = Game()->currentLetterIndex;
    bool down = false;
    int jitter = 0;
    for (int frame = 0; frame < 3000; ++frame) {
        if (!goal || goal->collected || goal->flying()) break;
        if (Game()->gameEnded() || Bee()->CheckPause()) break;
        const Vector3 me = Bee()->transform()->position();
        const Vector3 to = goal->transform()->position();
        Vector3 aim = to;
        // Around whatever lies close to the way there.
        std::vector<Vector3> obstacles;
        for (auto* other : Waiting()) {
            if (other != goal.Get()) obstacles.push_back(other->transform()->position());
        }
        for (auto* wasp : engine::GameObject::FindGameObjectsWithTag("Enemy")) obstacles.push_back(wasp->transform()->position());
        const Vector3 way = to - me;
        const float length = way.Magnitude();
        for (const Vector3& o : obstacles) {
            const float t = std::clamp(Vector3::Dot(o - me, way) / std::max(length * length, 1e-4f), 0.0f, 1.0f);
            const Vector3 nearest = me + way * t;
            if (t < 0.95f && Vector3::Distance(nearest, o) < 1.4f && Vector3::Distance(me, o) < length) {
                Vector3 side(-way.y, way.x, 0.0f);
                side = side.Normalized();
                if (Vector3::Dot(o - me, side) > 0.0f) side = side * -1.0f;
                aim = o + side * 2.2f;
                break;
            }
        }
        // Circling: the target sits inside the turn; fly off for a while first.
        const int cycle = frame % 400;
        if (cycle > 320) aim = to + (me - to).Normalized() * 6.0f;
        aim.x = std::clamp(aim.x, -8.5f, 8.5f);
        aim.y = std::clamp(aim.y, -4.6f, 4.6f);
        Vector2 p = OnScreen(aim) + Vector2(static_cast<float>(jitter++ % 2), 0.0f);
        if (!down) {
            app.ui.PointerDown(p);
            down = true;
        } else {
            app.ui.PointerMove(p);
        }
    }
    if (down) app.ui.PointerUp(OnScreen(Bee()->transform()->position()));
    if (!goal) return Game()->lives < livesBefore || Game()->currentLetterIndex != indexBefore || Wanted() != wantedBefore;
    return goal->collected || goal->flying();
}

// Spells the current word by flying into its letters, then lets the next word start.
void SpellWord(RoadApp& app, int word) {
    SCOPED_TRACE("word " + std::to_string(word) + " \"" + Game()->currentWord + "\"");
    const auto letters = Game()->letters().size();
    const int done = Game()->numberOfCorrectAnswers;
    const int scoreBefore = Game()->score;
    auto pending = [&](std::size_t i) { return Game()->currentLetterIndex == static_cast<int>(i) && Game()->score == scoreBefore; };
    for (std::size_t i = 0; i < letters && !Game()->gameEnded(); ++i) {
        FollowerBee* right = nullptr;
        // A wrong bee flown into by chance is a life less, not the end: look again.
        for (int attempt = 0; attempt < 6 && pending(i); ++attempt) {
            right = Pick(true);
            std::string shown;
            for (auto* f : Waiting()) shown += f->letter() + " ";
            ASSERT_NE(right, nullptr) << "letter " << i << " wanted \"" << Wanted() << "\" among " << shown
                                      << "lives " << Game()->lives;
            FlyInto(app, right);
        }
        ASSERT_FALSE(pending(i)) << "letter " << i << " was never reached";
    }
    ASSERT_GT(Game()->lives, 0);
    ASSERT_TRUE(app.WaitFor([done] { return Game()->gameEnded() || Game()->numberOfCorrectAnswers > done ||
                                        ActiveAt("Canvas/PauseCard/Container/ResumeButton"); }));
}

// Every word spelled on the easy level.
void WinRound(RoadApp& app, int64_t resource, Posted& expected) {
    const int questions = static_cast<int>(app.QuestionsOf(resource));
    ASSERT_GE(questions, 3);
    EXPECT_TRUE(ActiveAt("Canvas/StartScene"));
    ASSERT_EQ(static_cast<int>(Game()->playableQuestions().size()), questions);
    ASSERT_NO_FATAL_FAILURE(Begin(app, "EasyButton"));
    for (int word = 0; word < questions; ++word) {
        ASSERT_NO_FATAL_FAILURE(SpellWord(app, word));
        if (word + 1 < questions) {
            ASSERT_NO_FATAL_FAILURE(ResumeWhenCardOpens(app));
        }
    }
    ASSERT_TRUE(app.WaitFor(&LeaderboardShown));
    EXPECT_EQ(Game()->score, 50 * questions);
    expected = {50 * questions, questions, questions};
    app.playedController = Game();
}

// Replay opens the scene anew on its title screen; the pause card's exit goes back to the
// menus.
void AfterReplay(RoadApp& app, int64_t) {
    const engine::Ref<engine::Component> first = app.playedController;
    ASSERT_TRUE(app.WaitFor([first] { return !first && Game() != nullptr && ActiveAt("Canvas/StartScene") &&
                                             !Game()->playableQuestions().empty() && !Loading(); }));
    EXPECT_EQ(Game()->score, 0);
    ASSERT_NO_FATAL_FAILURE(Begin(app, "NormalButton"));
    ASSERT_TRUE(app.ui.Click("Canvas/GameController/Hud/PauseButton"));
    ASSERT_TRUE(ActiveAt("Canvas/PauseCard"));
    EXPECT_TRUE(Bee()->CheckPause());
    ASSERT_TRUE(app.ui.Click("Canvas/PauseCard/Container/ExitButton"));
    EXPECT_TRUE(app.WaitFor(&OnTheStartScene));
}

// Losing every life ends the game with the words spelled so far: none.
void LoseRound(RoadApp& app, int64_t resource, Posted& expected) {
    const int questions = static_cast<int>(app.QuestionsOf(resource));
    ASSERT_NO_FATAL_FAILURE(Begin(app, "NormalButton"));
    // The wrong bees (and any wasp met on the way) take the three lives of the first word.
    for (int guard = 0; guard < 30 && Game()->lives > 0; ++guard) {
        FollowerBee* wrong = Pick(false);
        FlyInto(app, wrong != nullptr ? wrong : Pick(true));
    }
    ASSERT_EQ(Game()->lives, 0);
    ASSERT_TRUE(app.WaitFor(&LeaderboardShown, 400));
    expected = {0, questions, 0};
}

// A card opens the title screen, whose exit comes back to the list.
bool OnTheTitle() { return TitleReady() && !Game()->playableQuestions().empty(); }

void LeaveForTheList(RoadApp& app, int64_t) {
    EXPECT_TRUE(ActiveAt("Canvas/StartScene"));
    ASSERT_TRUE(app.ui.Click("Canvas/StartScene/ExitButton"));
    ASSERT_TRUE(app.WaitFor(&OnTheStartScene));
}

// The student signed in by clicks against the in-process service, in the window UI.
class LetterhiveByMouse : public ::testing::TestWithParam<std::uint32_t>, public RoadApp {
protected:
    LetterhiveByMouse() : RoadApp(Frames(0.02f)) {}

    void SetUp() override { ASSERT_TRUE(SignInAsStudent()); }
};

// A child holds the mouse button down on the bee carrying the letter wanted next, without
// wiggling, and moves it only when that bee has joined the chain and the next one has
// come: the first word of a seeded resource is spelled in under a minute of play.
TEST_P(LetterhiveByMouse, HoldingTheButtonOnEachLetterSpellsTheFirstWordInUnderAMinute) {
    const int64_t resource = SeededResource(*this);
    ASSERT_NO_FATAL_FAILURE(Open(*this, resource));
    engine::Random::InitState(GetParam());
    ASSERT_NO_FATAL_FAILURE(Begin(*this, "EasyButton"));
    const std::string word = Game()->currentWord;
    const auto letters = Game()->letters().size();
    ASSERT_GE(letters, 3u) << word;
    const float started = engine::Time::time();
    constexpr float kMinute = 60.0f;
    Vector2 held;
    bool down = false;
    int wrong = 0;
    while (Game()->score == 0 && Game()->lives > 0 && engine::Time::time() - started < kMinute) {
        const int livesBefore = Game()->lives;
        if (FollowerBee* right = Pick(true)) {
            const Vector2 at = OnScreen(right->transform()->position());
            if (!down) {
                ui.PointerDown(at);
                down = true;
            } else if (at.x != held.x || at.y != held.y) {
                ui.PointerMove(at);
            } else {
                h.StepFrame();
            }
            held = at;
        } else {
            h.StepFrame();
        }
        if (Game()->lives < livesBefore) ++wrong;
    }
    const float took = engine::Time::time() - started;
    if (down) ui.PointerUp(held);
    EXPECT_GT(Game()->score, 0) << "\"" << word << "\" not spelled in " << took << " s; " << Game()->currentLetterIndex
                                << " of " << letters << " letters, " << wrong << " wrong bees flown through";
    EXPECT_LT(took, kMinute);
    EXPECT_GT(Game()->lives, 0);
}

INSTANTIATE_TEST_SUITE_P(Draws, LetterhiveByMouse, ::testing::Values(1u, 2u, 3u));

}  // namespace

game_roads::GameRoad game_roads::LetterhiveRoad() {
    return {
        .name = "Letterhive",
        .game = kLetterhive,
        .options = RoadApp::Frames(0.02f),
        .scene = GameController::kSceneName,
        .resource = SeededResource,
        .open = Open,
        .winRound = WinRound,
        .afterReplay = AfterReplay,
        .loseRound = LoseRound,
        .emptied = GameRoad::Emptied::kNewResource,
        .openedFromTheList = OnTheTitle,
        .leaveForTheList = LeaveForTheList,
    };
}
