// Gulpfin played in the whole app against the in-process service: chosen as the game
// picker chooses it, steered by dragging the player's fish, ending on the leaderboard
// with the score posted to the service.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/text.h"
#include "service/database.h"
#include "service/test_server.h"
#include "src/core/app_settings.h"
#include "src/core/ui_database.h"
#include "src/core/zeltor_lib.h"
#include "src/data/user.h"
#include "src/games/gulpfin/enemy_manager.h"
#include "src/games/gulpfin/gulpfin_game_controller.h"
#include "src/games/gulpfin/out_of_bounds.h"
#include "src/games/shell/pop_up_message.h"
#include "src/storage/resource_service.h"
#include "tests/src/core/served_app.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::Gulpfin::EnemyManager;
using ZeltorKorvo::Gulpfin::GulpfinGameController;

// The same number keys the seeded resources in Resource() and goes to AppSettings in Open(), so
// the resource picked is one of the game that is set.
constexpr int kGulpfin = 1;

// A null reference counts as inactive, so a wait can poll a widget before the UI database has
// filled it in.
bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

// A missing object and a hidden one both give false. A check that something is hidden therefore
// also passes when the path names nothing, so keep the paths in step with the scene.
bool Shown(const std::string& path) {
    auto* o = engine::GameObject::Find(path);
    return o != nullptr && o->activeInHierarchy();
}

// The pointer works in screen coordinates while fish live in the world; the depth is dropped.
engine::Vector2 OnScreen(const engine::Vector3& world) {
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

// A missing label gives a text that can't equal a score, so the comparison fails with a readable
// message instead of dereferencing null.
std::string FinalScore() {
    auto* label = engine::GameObject::Find("Canvas/LeaderboardPopup/Card/FinalScore");
    return label != nullptr ? label->GetComponent<engine::ui::Text>()->text() : "(no label)";
}

// The fields start at -1 because 0 is a real result: a student who eats only wrong fish posts a
// score of 0. With no row, LastScore() leaves the three values at -1 and sets rows to 0.
struct Posted {
    long long score = -1, questions = -1, correct = -1, rows = 0;
};

// Fixture for the tests below. SetUp() brings the app to a signed-in student, Open() loads the
// scene with a resource, Begin() clicks through to the first question and PlayAll() plays to the
// leaderboard; LastScore() then reads what reached the service. That order matters, since each
// step relies on the screen the one before it left. gtest builds a new fixture for each test.
class GulpfinEndToEnd : public ::testing::Test, public zeltor_test::ServedApp {
protected:
    GulpfinEndToEnd() : ServedApp(Options()) {}

    static engine::testing::HarnessOptions Options() {
        engine::testing::HarnessOptions options;
        // Twenty frames make a second of game time.
        options.frameDelta = 0.05f;
        return options;
    }

    void SetUp() override {
        ASSERT_TRUE(Start());
        // The UI database is null until the app has created it, so the null check has to come
        // before its Start screen is read. Signing in clicks on that screen and must wait for it.
        ASSERT_TRUE(WaitFor([] { return ZeltorLib::UIDatabase() != nullptr && Active(ZeltorLib::UIDatabase()->Start); }));
        ASSERT_TRUE(zeltor_test::SignInByClicks(h, ui, "student"));
    }

    // The last seeded Gulpfin resource: not assigned to the student, so the game ends on
    // the leaderboard.
    int Resource() {
        const auto& gulpfin = server.seeded().resourcesByGame.at(kGulpfin);
        // EXPECT is used because the fatal ASSERT macros can't be used in a function that returns
        // a value.
        EXPECT_FALSE(gulpfin.empty());
        const auto& assigned = server.seeded().assignedResourceIds;
        // An assigned resource would lead somewhere other than the leaderboard, and PlayAll()
        // would then run to its frame limit.
        EXPECT_EQ(std::count(assigned.begin(), assigned.end(), gulpfin.back()), 0);
        return static_cast<int>(gulpfin.back());
    }

    // As the game picker and a resource card do.
    void Open(int resource, bool playable = true) {
        // The media loader names every sound it fetches.
        if (playable) h.ExpectLog(engine::LogLevel::Warning, "AUDIO URL: ");
        ZeltorLib::AppSettings()->Set(kGulpfin);
        ZeltorLib::ResourceService->SelectResource(resource);
        // An ASSERT that fails inside a helper returns from that helper alone; this wrapper makes
        // the caller stop too. The tests wrap their helper calls for the same reason.
        ASSERT_NO_FATAL_FAILURE(WaitUntilReady());
    }

    // The scene's resource has arrived and the loading widget has gone.
    void WaitUntilReady() {
        // The question list is empty both before the resource arrives and when it has no
        // questions, so an empty list is accepted only together with the pop-up. The controller's
        // null check comes before its resource is read, as the scene may not have created it yet.
        ASSERT_TRUE(WaitFor([] {
            auto* game = GulpfinGameController::Instance();
            return engine::SceneManager::activeSceneName() == GulpfinGameController::kSceneName && game != nullptr &&
                   (!game->resource.questions.empty() || Shown("Canvas/PopUpMessage")) &&
                   !Active(ZeltorLib::UIDatabase()->LoadingWidget);
        }));
    }

    // Looks the controller up on each call, so after a replay it gives the new scene's one. Call
    // it only while the Gulpfin scene is loaded, as it dereferences the instance unchecked.
    GulpfinGameController& game() { return *GulpfinGameController::Instance(); }

    // Reads the student's newest score row for the resource and counts all such rows, so a caller
    // can tell a missing score from a zero and a single posting from a repeated one.
    Posted LastScore(int resource) {
        Posted p;
        const long long user = ZeltorLib::User->ID();
        server.api().WithStore([&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
            // The three value queries share this tail, so they pick the same row: the highest id
            // is the latest posting.
            const char* where = " FROM scores WHERE resource_id = ? AND user_id = ? ORDER BY id DESC LIMIT 1";
            p.score = store.QueryInt(std::string("SELECT score") + where, resource, user).value_or(-1);
            p.questions = store.QueryInt(std::string("SELECT number_of_questions") + where, resource, user).value_or(-1);
            p.correct = store.QueryInt(std::string("SELECT number_of_correct_answers") + where, resource, user).value_or(-1);
            p.rows = store.QueryInt("SELECT count(*) FROM scores WHERE resource_id = ? AND user_id = ?", resource, user)
                         .value_or(0);
        });
        return p;
    }

    // From the intro through the tutorial to the first question, by clicks.
    void Begin() {
        ASSERT_TRUE(Shown("Canvas/Intro"));
        ASSERT_TRUE(ui.Click("Canvas/Intro/PlayButton"));
        ASSERT_TRUE(ui.Click("Canvas/Tutorial/NextButton"));
        ASSERT_TRUE(Shown("Canvas/Instructions"));
        ASSERT_TRUE(ui.Click("Canvas/Instructions/StartButton"));
    }

    // Plays every question to the leaderboard: the finger goes down on the player's fish
    // and drags it to each fish that `chase` picks; the others swim into the tank's edge
    // as they come. Between questions the finger lifts and the start button is clicked.
    // Fills `eatenRight` with the right fish eaten per question.
    void PlayAll(const std::function<bool(const EnemyManager&)>& chase, std::vector<int>& eatenRight) {
        const int questions = static_cast<int>(game().resource.questions.size());
        eatenRight.assign(static_cast<std::size_t>(questions), 0);
        engine::GameObject* player = engine::GameObject::Find("Tank/Player");
        ASSERT_NE(player, nullptr);
        // Fish that aren't wanted are handed straight to this edge's trigger, which spares the
        // wait for them to swim across and keeps them out of the player's way.
        auto* edge = engine::GameObject::Find("Tank/RightEdge")->GetComponent<ZeltorKorvo::Gulpfin::OutOfBounds>();
        // The place the finger rests when there is no fish to chase.
        const engine::Vector3 home(0.0f, -0.5f, 0.0f);
        ui.PointerDown(OnScreen(player->transform()->position()));
        bool fingerDown = true;
        // One fish is chased at a time and kept until it goes inactive. The reference turns false
        // when its object is destroyed, so it can be tested safely after a scene change.
        engine::Ref<EnemyManager> target;
        // The limit stops a game that never reaches the leaderboard; the check after the loop then
        // reports it.
        for (int frame = 0; frame < 60000 && !Active(ZeltorLib::UIDatabase()->LeaderboardPopup); ++frame) {
            if (Shown("Canvas/Instructions")) {
                // The drag has to end before the same pointer can click the start button.
                if (fingerDown) ui.PointerUp(OnScreen(home));
                fingerDown = false;
                ASSERT_TRUE(ui.Click("Canvas/Instructions/StartButton"));
                continue;
            }
            // The instance is tested first because the two checks after it would dereference it or
            // look into a scene that may be gone.
            if (GulpfinGameController::Instance() == nullptr || game().gameOver || !Shown("Canvas/GameUI")) {
                // The next question's picture and sound are on their way.
                zeltor_test::WaitForReplies(1);
                h.StepFrame();
                continue;
            }
            if (!fingerDown) {
                // The press lands on the fish's present position, since a drag has to begin on the
                // fish it moves.
                ui.PointerDown(OnScreen(player->transform()->position()));
                fingerDown = true;
            }
            for (auto* t : engine::GameObject::Find("Tank/Fishes")->transform()->children()) {
                auto* fish = t->gameObject()->GetComponent<EnemyManager>();
                // Fish waiting in the pool are inactive children of the same parent, so they are
                // skipped.
                if (fish == nullptr || !t->gameObject()->activeSelf()) continue;
                if (!chase(*fish)) {
                    edge->OnTriggerEnter2D(t->gameObject()->GetComponent<engine::physics::Collider2D>());
                } else if (!target) {
                    target = engine::Ref<EnemyManager>(fish);
                }
            }
            // Read before the pointer moves: a catch can end the question and advance the counter,
            // and the fish must be credited to the question it was eaten in.
            const int question = game().currentQuestion;
            // Also taken before the move, so it still holds the fish's place in the tank when the
            // check below asks where it vanished. A right fish last seen at x = 4 is counted, one
            // at x = 11 is not.
            const engine::Vector3 aim = target ? target->transform()->position() : home;
            ui.PointerMove(OnScreen(aim));
            if (target && !target->gameObject()->activeSelf()) {
                // Gone inside the tank: eaten, not swum out.
                if (target->isCorrect && std::abs(aim.x) < 10.0f) ++eatenRight[static_cast<std::size_t>(question)];
                target = {};
            }
        }
        if (fingerDown) ui.PointerUp(OnScreen(home));
        ASSERT_TRUE(Active(ZeltorLib::UIDatabase()->LeaderboardPopup));
    }

    // Bound once, while the fixture is constructed and after the ServedApp base it comes from.
    engine::testing::UiDriver& ui{Ui()};
};

// What the game is worth: every right fish adds 100 / 10 / questions, in single
// precision, and the sum is cut to a whole number; a question counts with 5 right fish.
Posted Expected(const std::vector<int>& eatenRight) {
    Posted p;
    const auto n = static_cast<float>(eatenRight.size());
    const float perFish = 100.0f / 10.0f / n;
    float sum = 0.0f;
    // Posted starts at -1, so the count has to be set to 0 before adding.
    p.correct = 0;
    for (int eaten : eatenRight) {
        // Added fish by fish, because the rounding errors of single precision build up with each
        // addition; one multiplication could end on the other side of a whole number and truncate
        // differently.
        for (int i = 0; i < eaten; ++i) sum += perFish;
        p.correct += eaten >= 5 ? 1 : 0;
    }
    p.score = static_cast<long long>(sum);
    p.questions = static_cast<long long>(eatenRight.size());
    return p;
}

// Plays a perfect game, compares the posted row and the leaderboard label with the computed
// result, then replays and leaves through the pause menu.
TEST_F(GulpfinEndToEnd, AStudentEatsTheRightFishToTheLeaderboardReplaysAndExits) {
    const int resource = Resource();
    ASSERT_NO_FATAL_FAILURE(Open(resource));
    const int questions = static_cast<int>(game().resource.questions.size());
    // With a single question the play between questions would not be covered.
    ASSERT_GT(questions, 1);
    ASSERT_NO_FATAL_FAILURE(Begin());
    std::vector<int> eaten;
    ASSERT_NO_FATAL_FAILURE(PlayAll([](const EnemyManager& f) { return f.isCorrect; }, eaten));
    for (int q = 0; q < questions; ++q) EXPECT_EQ(eaten[static_cast<std::size_t>(q)], 10) << "question " << q;
    const Posted expected = Expected(eaten);
    // Pins the result itself, so that an error in Expected() can't go unnoticed by matching the
    // same error in the game.
    EXPECT_EQ(expected.score, 100);
    // The leaderboard can show before the service has stored the score, so the row is waited for.
    ASSERT_TRUE(WaitFor([&] { return LastScore(resource).rows > 0; }));
    const Posted posted = LastScore(resource);
    EXPECT_EQ(posted.rows, 1);
    EXPECT_EQ(posted.score, expected.score);
    EXPECT_EQ(posted.questions, questions);
    EXPECT_EQ(posted.correct, expected.correct);
    EXPECT_EQ(FinalScore(), std::to_string(expected.score));

    // Replay loads the scene anew, from the intro.
    engine::Ref<GulpfinGameController> first(&game());
    ASSERT_TRUE(ui.Click("Canvas/LeaderboardPopup/Card/ReplayButton"));
    // Waiting for the old controller to go is essential: the finished scene has its questions
    // loaded too, so WaitUntilReady() could otherwise be satisfied by it.
    ASSERT_TRUE(WaitFor([&] { return !first && GulpfinGameController::Instance() != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(WaitUntilReady());
    EXPECT_EQ(game().currentScore, 0.0f);
    EXPECT_TRUE(Shown("Canvas/Intro"));

    // The pause button comes after the count-down; the pause menu's exit returns to the
    // menu scene.
    ASSERT_NO_FATAL_FAILURE(Begin());
    ASSERT_TRUE(WaitFor([] { return Shown("Canvas/PauseButton"); }, 200));
    ASSERT_TRUE(ui.Click("Canvas/PauseButton"));
    // The exit button clicked next belongs to the pause menu, so the game must be paused first.
    ASSERT_TRUE(game().GameIsPaused());
    ASSERT_TRUE(ui.Click("Canvas/PauseMenu/ExitButton"));
    EXPECT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Start"; }));
}

// Chases the wrong fish and sends the right ones out at the edge, so that lost lives end the
// questions.
TEST_F(GulpfinEndToEnd, EatingWrongFishLosesEveryQuestionAndTheGameEndsOnTheLastOne) {
    const int resource = Resource();
    ASSERT_NO_FATAL_FAILURE(Open(resource));
    const int questions = static_cast<int>(game().resource.questions.size());
    ASSERT_NO_FATAL_FAILURE(Begin());
    std::vector<int> eaten;
    ASSERT_NO_FATAL_FAILURE(PlayAll([](const EnemyManager& f) { return !f.isCorrect; }, eaten));
    // Time running out moves the counter past the last question, while losing the last life there
    // leaves it. With 3 questions, 2 means the lives went and 3 would mean the time did.
    EXPECT_EQ(game().currentQuestion, questions - 1) << "the lives went before the time on every question";
    ASSERT_TRUE(WaitFor([&] { return LastScore(resource).rows > 0; }));
    const Posted posted = LastScore(resource);
    // A posted zero, not the -1 that stands for no row.
    EXPECT_EQ(posted.score, 0);
    EXPECT_EQ(posted.questions, questions);
    EXPECT_EQ(posted.correct, 0);
    EXPECT_EQ(FinalScore(), "0");
    ASSERT_TRUE(ui.Click("Canvas/LeaderboardPopup/Card/ExitButton"));
    EXPECT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Start"; }));
}

TEST_F(GulpfinEndToEnd, AResourceWithoutQuestionsSaysResourceIsEmptyAndExits) {
    const int resource = Resource();
    // The rows go before the scene is opened, so the service has no questions to send when the
    // resource is asked for.
    server.api().WithStore([&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        // Answers are deleted first because they are found through the questions; once those were
        // gone the subquery would match nothing.
        store.Run("DELETE FROM answers WHERE question_id IN (SELECT id FROM questions WHERE resource_id = ?)", resource);
        store.Run("DELETE FROM questions WHERE resource_id = ?", resource);
    });
    ASSERT_NO_FATAL_FAILURE(Open(resource, false));
    ASSERT_TRUE(Shown("Canvas/PopUpMessage"));
    auto* popup = engine::GameObject::Find("Canvas/PopUpMessage")->GetComponent<PopUpMessage>();
    EXPECT_EQ(popup->messageString, "Resource is Empty");
    EXPECT_EQ(popup->buttonString, "EXIT");
    EXPECT_FALSE(Shown("Canvas/GameUI"));
    // The button reference is tested before it is followed, and it must be visible for the pointer
    // click to mean anything.
    ASSERT_TRUE(popup->button && popup->button->gameObject()->activeInHierarchy());
    ui.ClickAt(ui.CenterOf(popup->button->gameObject()));
    EXPECT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Start"; }));
    // Leaving an empty resource must not leave a score behind.
    EXPECT_EQ(LastScore(resource).rows, 0);
}

}  // namespace
