/*
 * Plays the game through the whole app: signs in by clicks against an in-process service, opens a
 * resource, goes through the customisation, steers with arrow keys and reads the posted score back
 * from the service's database. The helpers form a chain, Open then ToRace then Drive, and each
 * relies on the phase the one before it left. A fatal assertion inside a helper ends only that
 * helper, so the tests wrap these calls in ASSERT_NO_FATAL_FAILURE to stop as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/key_code.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "service/api_service.h"
#include "service/database.h"
#include "service/test_server.h"
#include "src/core/app_settings.h"
#include "src/core/ui_database.h"
#include "src/core/zeltor_lib.h"
#include "src/games/kartlane/game_manager.h"
#include "src/games/kartlane/race_rules.h"
#include "src/storage/resource_service.h"
#include "tests/src/core/served_app.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::Kartlane::GameManager;
using ZeltorKorvo::Kartlane::RaceRules;

// The same number selects the game in the app settings, keys the seeded resources and fills the
// game column of an inserted resource.
constexpr int kKartlane = 16;

// Looked up afresh at each call, because replaying or leaving loads a scene and a kept pointer
// would then refer to the old object. Null when the scene has no such object, so wait conditions
// test it first.
GameManager* Game() {
    auto* object = engine::GameObject::Find("GameManager");
    return object != nullptr ? object->GetComponent<GameManager>() : nullptr;
}

// A null reference counts as inactive, which lets the waits poll objects that do not exist yet.
bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

// The app against the in-process service, signed in as the seeded student; the race is
// opened as a resource card opens it and driven with the arrow keys.
class KartlaneEndToEnd : public ::testing::Test, public zeltor_test::ServedApp {
protected:
    // Twenty frames a second: a race of a few minutes in a few thousand frames.
    KartlaneEndToEnd() : ServedApp(Options()) {}
    // Static because it is called while the base class is being constructed, before this object's
    // own members exist.
    static engine::testing::HarnessOptions Options() {
        engine::testing::HarnessOptions options;
        options.frameDelta = 1.0f / 20.0f;
        return options;
    }

    // The start screen has to be showing before the sign-in clicks, or they would have nothing to
    // hit.
    void SetUp() override {
        ASSERT_TRUE(Start());
        ASSERT_TRUE(WaitFor([] { return ZeltorLib::UIDatabase() != nullptr && Active(ZeltorLib::UIDatabase()->Start); }));
        ASSERT_TRUE(zeltor_test::SignInByClicks(h, ui, "student"));
    }

    // The seeded Kartlane resource with `questions` questions, assigned to nobody.
    int SeededResource(int questions) {
        const auto& assigned = server.seeded().assignedResourceIds;
        for (auto id : server.seeded().resourcesByGame.at(kKartlane)) {
            // Assigned resources are skipped, so the score belongs to a race opened freely rather
            // than to an assignment.
            if (std::count(assigned.begin(), assigned.end(), id) != 0) continue;
            // Stays -1 if the query yields nothing, which matches no requested number of
            // questions.
            long long count = -1;
            server.api().WithStore([&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
                count = store.QueryInt("SELECT COUNT(*) FROM questions WHERE resource_id = ?", static_cast<int64_t>(id)).value_or(-1);
            });
            if (count == questions) return static_cast<int>(id);
        }
        // The function returns a value, so a fatal assertion cannot be used here; the -1 is caught
        // by the callers' ASSERT_GT.
        ADD_FAILURE() << "no unassigned Kartlane resource with " << questions << " questions";
        return -1;
    }

    // Waits only for the Loading phase to end and the loading widget to go, so it serves both a
    // playable resource, which ends in Customising, and one without questions, which ends in
    // Empty.
    void Open(int resourceId) {
        ZeltorLib::AppSettings()->Set(kKartlane);
        ZeltorLib::ResourceService->SelectResource(resourceId);
        ASSERT_TRUE(WaitFor([] {
            return engine::SceneManager::activeSceneName() == GameManager::kSceneName && Game() != nullptr &&
                   Game()->phase != GameManager::Phase::Loading && !Active(ZeltorLib::UIDatabase()->LoadingWidget);
        }));
    }

    // Through the customisation as a child goes: the title shot of the intro camera, Play
    // (the camera flies round to the front of the player's kart), the three pages and Race
    // (the rig's camera takes over), then the instructions' start.
    void ToRace() {
        GameManager* g = Game();
        ASSERT_EQ(g->phase, GameManager::Phase::Customising);
        ASSERT_TRUE(g->introCamera && g->mainCamera);
        auto* rigCamera = g->mainCamera->GetComponent<engine::Camera>();
        ASSERT_NE(rigCamera, nullptr);
        EXPECT_TRUE(g->introCamera->isActiveAndEnabled());
        EXPECT_FALSE(rigCamera->isActiveAndEnabled());
        // Taken once as the reference for all camera checks, since the kart stands still until the
        // race begins.
        const auto kart = g->playerKart->transform()->position();
        const auto titleShot = g->introCamera->transform()->position();
        // The title shot looks at the grid from behind the player's kart.
        EXPECT_LT(titleShot.z, kart.z);
        ASSERT_TRUE(ui.Click("Canvas/Customisation/PlayButton"));
        // The flight is sampled after one and two seconds. The first sample must already have left
        // the title shot, and the second must be the final place, which the exact comparison half
        // a second later confirms.
        h.StepSeconds(1.0f);
        const auto midway = g->introCamera->transform()->position();
        h.StepSeconds(1.0f);
        const auto close = g->introCamera->transform()->position();
        EXPECT_NE(midway, titleShot);
        // In front of the kart, near enough to see its eyes, and there it stays.
        EXPECT_GT(close.z, kart.z + 2.0f);
        EXPECT_LT((close - kart).Magnitude(), (titleShot - kart).Magnitude());
        EXPECT_LT((close - kart).Magnitude(), 15.0f);
        h.StepSeconds(0.5f);
        EXPECT_EQ(g->introCamera->transform()->position(), close);
        // The first two clicks turn the pages and the third brings up the confirmation dialog.
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(ui.Click("Canvas/Customisation/NextButton"));
        EXPECT_TRUE(g->introCamera->isActiveAndEnabled());
        ASSERT_TRUE(ui.Click("Canvas/Customisation/ConfirmDialog/StartButton"));
        // The cameras swap at this click: the intro camera goes off, and the rig's camera goes on
        // and becomes the main one.
        EXPECT_FALSE(g->introCamera->isActiveAndEnabled());
        EXPECT_TRUE(rigCamera->isActiveAndEnabled());
        EXPECT_EQ(engine::Camera::main(), rigCamera);
        ASSERT_TRUE(ui.Click("Canvas/Instructions/StartButton"));
    }

    // Steers for the nearest token ahead of the wanted kind until the leaderboard shows.
    void Drive(bool wantRight) {
        const auto* db = ZeltorLib::UIDatabase();
        // The frame limit stops a race that never ends from hanging the test; 20000 frames at a
        // twentieth of a second are about 1000 seconds of play.
        for (int f = 0; f < 20000 && !Active(db->LeaderboardPopup); ++f) {
            GameManager* g = Game();
            // The popup holds the race until it is dismissed, so it is clicked away before any
            // steering.
            if (g->phase == GameManager::Phase::Question) {
                ASSERT_TRUE(ui.Click("Canvas/QuestionPopup/ContinueButton"));
                continue;
            }
            if (g->phase == GameManager::Phase::Racing) {
                const float z = g->PlayerZ();
                // Starts from the lane already aimed at, so with no suitable token ahead neither
                // key is pressed.
                float best = 1e9f, lane = g->kart.targetX;
                for (const auto& t : g->tokens) {
                    if (!t.object || t.isCollected || t.isCorrect != wantRight) continue;
                    const auto at = t.object->transform()->position();
                    // Tokens passed or less than 2 ahead are ignored; among the rest the smallest
                    // z wins.
                    if (at.z > z + 2.0f && at.z < best) {
                        best = at.z;
                        lane = at.x;
                    }
                }
                // One press moves one lane, so a token two lanes away takes two rounds of the
                // loop: from -7.5 to 0, then to 7.5. The 0.1 absorbs float error and is far below
                // the lane spacing of 7.5.
                if (lane > g->kart.targetX + 0.1f) {
                    ui.PressKey(engine::input::KeyCode::RightArrow);
                    continue;
                }
                if (lane < g->kart.targetX - 0.1f) {
                    ui.PressKey(engine::input::KeyCode::LeftArrow);
                    continue;
                }
            }
            h.StepFrame();
        }
        // Tells a finished race from a loop that ran out of frames.
        ASSERT_TRUE(Active(db->LeaderboardPopup));
    }

    std::vector<long long> PostedScore(int resourceId) {
        // Holds score, number of questions and number of correct answers, in that order. The -1
        // values mean that no row has been posted yet, and the newest row wins if there are
        // several.
        std::vector<long long> row{-1, -1, -1};
        server.api().WithStore([&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
            const std::string where = " FROM scores WHERE resource_id = ? AND user_id = ? ORDER BY id DESC LIMIT 1";
            const auto student = static_cast<int64_t>(server.seeded().studentId);
            row[0] = store.QueryInt("SELECT score" + where, static_cast<int64_t>(resourceId), student).value_or(-1);
            row[1] = store.QueryInt("SELECT number_of_questions" + where, static_cast<int64_t>(resourceId), student).value_or(-1);
            row[2] = store.QueryInt("SELECT number_of_correct_answers" + where, static_cast<int64_t>(resourceId), student).value_or(-1);
        });
        return row;
    }

    // Refers to the driver of the base class, which is fully constructed before this member is
    // initialised.
    engine::testing::UiDriver& ui{Ui()};
};

// With every question caught, the posted row is the place bonus followed by 3 and 3: the right
// answers raise the count but add nothing to the score.
TEST_F(KartlaneEndToEnd, AStudentRacesThroughTheRightLettersToTheLeaderboardAndTheScoreIsPosted) {
    const int resourceId = SeededResource(3);
    ASSERT_GT(resourceId, 0);
    ASSERT_NO_FATAL_FAILURE(Open(resourceId));
    ASSERT_EQ(Game()->NumQuestions(), 3);
    EXPECT_EQ(Game()->track.numSegs, 30);
    ASSERT_NO_FATAL_FAILURE(ToRace());
    ASSERT_NO_FATAL_FAILURE(Drive(true));
    // Read before the replay, which replaces the game object together with its final place.
    const int place = Game()->GetPolePosition();
    const long long bonus = RaceRules::PlaceBonus(place);
    // The leaderboard can show before the score has reached the service, so the row is polled for.
    ASSERT_TRUE(WaitFor([&] { return PostedScore(resourceId)[0] >= 0; }));
    EXPECT_EQ(PostedScore(resourceId), (std::vector<long long>{bonus, 3, 3}));
    // Replay loads the race again on its customisation screen.
    ASSERT_TRUE(ui.Click("Canvas/LeaderboardPopup/Card/ReplayButton"));
    // The finished game is past its customisation, so this phase can only come from the newly
    // loaded one.
    ASSERT_TRUE(WaitFor([] { return Game() != nullptr && Game()->phase == GameManager::Phase::Customising; }));
    EXPECT_EQ(Game()->numberOfCorrectAnswers, 0);
}

// Driving through wrong tokens still finishes the race, so the place bonus is posted with 1
// question and 0 correct.
TEST_F(KartlaneEndToEnd, ARaceThroughTheWrongLettersCountsNoQuestionAndItsExitLeaves) {
    const int resourceId = SeededResource(1);
    ASSERT_GT(resourceId, 0);
    ASSERT_NO_FATAL_FAILURE(Open(resourceId));
    ASSERT_NO_FATAL_FAILURE(ToRace());
    ASSERT_NO_FATAL_FAILURE(Drive(false));
    const long long bonus = RaceRules::PlaceBonus(Game()->GetPolePosition());
    ASSERT_TRUE(WaitFor([&] { return PostedScore(resourceId)[0] >= 0; }));
    EXPECT_EQ(PostedScore(resourceId), (std::vector<long long>{bonus, 1, 0}));
    ASSERT_TRUE(ui.Click("Canvas/LeaderboardPopup/Card/ExitButton"));
    EXPECT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Start"; }));
}

TEST_F(KartlaneEndToEnd, AResourceWithoutQuestionsSaysItIsEmptyAndItsButtonExits) {
    long long id = -1;
    server.api().WithStore([&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        // The row goes straight into the store and no question is added to it, which is what makes
        // the game report it as empty.
        store.Run("INSERT INTO resources(owner_id, title, description, game, language, grade_id, subject_id, type, status, "
                  "created_at, updated_at) VALUES (?, 'Empty race', '', ?, 1, 7, 1, '5', 4, '', '')",
                  static_cast<int64_t>(server.seeded().teacherId), static_cast<int64_t>(kKartlane));
        // Read inside the same callback, directly after the insert, so that no other insert can
        // come between.
        id = store.LastInsertId();
    });
    ASSERT_GT(id, 0);
    ASSERT_NO_FATAL_FAILURE(Open(static_cast<int>(id)));
    auto* game = Game();
    ASSERT_TRUE(Active(game->popUpMessage->gameObject()));
    EXPECT_EQ(game->popUpMessage->message->text(), "Resource is Empty");
    EXPECT_FALSE(Active(game->customisationPanel));
    ASSERT_TRUE(ui.Click("Canvas/PopUpMessage/Panel/Button"));
    EXPECT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Start"; }));
}

TEST_F(KartlaneEndToEnd, ChosenFromTheGameListItOpensInPortraitOnItsCustomisationAndItsExitReturnsToTheList) {
    // The media loader names every sound it fetches.
    ASSERT_TRUE(WaitFor([] { return Active(ZeltorLib::UIDatabase()->GameSelectionWindow); }));
    ASSERT_TRUE(ui.Click("Canvas/GameSelectionWindow/GameGrid/Kartlane"));
    ASSERT_TRUE(ui.Click("Canvas/GameSelectionWindow/LaunchGameButton"));
    const char* const card = "Canvas/GameListWindow/ResourceList/Content/CardContainer(Clone)/Card(Clone)/Cover";
    // Waits for the card to exist and for the loading widget to be gone, as a widget still showing
    // could take the click.
    ASSERT_TRUE(WaitFor([card] {
        return Active(ZeltorLib::UIDatabase()->GameListWindow) && engine::GameObject::Find(card) != nullptr &&
               !Active(ZeltorLib::UIDatabase()->LoadingWidget);
    }));
    ASSERT_TRUE(ui.Click(card));
    ASSERT_TRUE(WaitFor([] {
        return engine::SceneManager::activeSceneName() == GameManager::kSceneName && Game() != nullptr &&
               Game()->phase == GameManager::Phase::Customising && !Active(ZeltorLib::UIDatabase()->LoadingWidget);
    }));
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
    // Whichever card the path finds is opened, so only the presence of questions is checked, not a
    // number.
    EXPECT_GT(Game()->NumQuestions(), 0);
    Game()->ExitGame();
    // A game entered from the list goes back to the list window, so reaching the Start scene alone
    // is not enough.
    EXPECT_TRUE(WaitFor([] {
        return engine::SceneManager::activeSceneName() == "Start" && ZeltorLib::UIDatabase() != nullptr &&
               Active(ZeltorLib::UIDatabase()->GameListWindow);
    }));
}

}  // namespace
