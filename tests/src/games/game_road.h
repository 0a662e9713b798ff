#pragma once

// The road a game's resource takes through the whole app against the in-process service:
// the seeded student signed in by clicks, the resource chosen as a game list's card chooses
// it, the round played by the game's own driver to the leaderboard, and the score row the
// service keeps. RoadApp is the fixture of the shared table of roads (game_roads_test.cpp)
// and of every game's own end-to-end tests; GameRoad is one row of that table.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/text.h"
#include "service/test_server.h"
#include "src/core/app_settings.h"
#include "src/core/ui_database.h"
#include "src/core/zeltor_lib.h"
#include "src/storage/resource_service.h"
#include "tests/src/core/served_app.h"

namespace game_roads {

inline bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

inline bool ActiveAt(const std::string& path) {
    auto* object = engine::GameObject::Find(path);
    return object != nullptr && object->activeInHierarchy();
}

// The component of the object at the path (null when either is missing).
template <class T>
T* ComponentAt(const std::string& path) {
    auto* object = engine::GameObject::Find(path);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

inline bool Loading() { return Active(ZeltorKorvo::ZeltorLib::UIDatabase()->LoadingWidget); }

inline bool OnTheStartScene() { return engine::SceneManager::activeSceneName() == "Start"; }

// Back in the menu scene on the game list, loaded.
inline bool BackOnTheList() {
    auto* db = ZeltorKorvo::ZeltorLib::UIDatabase();
    return OnTheStartScene() && db != nullptr && Active(db->GameListWindow) && !Active(db->LoadingWidget);
}

inline bool LeaderboardShown() { return Active(ZeltorKorvo::ZeltorLib::UIDatabase()->LeaderboardPopup); }

// The score the leaderboard shows.
inline std::string FinalScore(const std::string& card = "Canvas/LeaderboardPopup/Card") {
    auto* label = engine::GameObject::Find(card + "/FinalScore");
    return label != nullptr ? label->GetComponent<engine::ui::Text>()->text() : "(no label)";
}

// A score row: the score, the questions and the right answers (-1 each for none).
struct Posted {
    long long score = -1, questions = -1, correct = -1;
    bool operator==(const Posted&) const = default;
};

inline void PrintTo(const Posted& p, std::ostream* os) {
    *os << "{score " << p.score << ", questions " << p.questions << ", right " << p.correct << "}";
}

class RoadApp : public zeltor_test::ServedApp {
public:
    explicit RoadApp(engine::testing::HarnessOptions options = {}) : ServedApp(std::move(options)) {}

    static engine::testing::HarnessOptions Frames(float frameDelta) {
        engine::testing::HarnessOptions options;
        options.frameDelta = frameDelta;
        return options;
    }

    // Boots, waits for the start window and signs the seeded student in by clicks.
    [[nodiscard]] bool SignInAsStudent() {
        if (!Start()) return false;
        if (!WaitFor([] {
                auto* db = ZeltorKorvo::ZeltorLib::UIDatabase();
                return db != nullptr && Active(db->Start);
            })) {
            return false;
        }
        return zeltor_test::SignInByClicks(h, ui, "student");
    }

    // Chooses the game and the resource as the game picker and a resource card do.
    static void ChooseResource(int game, int64_t resource) {
        ZeltorKorvo::ZeltorLib::AppSettings()->Set(game);
        ZeltorKorvo::ZeltorLib::ResourceService().SelectResource(static_cast<int>(resource));
    }

    // The game's last seeded resource, which nobody is assigned: its end shows the
    // leaderboard and posts the score.
    int64_t LastUnassigned(int game) {
        const auto& seeded = server.seeded().resourcesByGame.at(game);
        EXPECT_FALSE(seeded.empty());
        if (seeded.empty()) return 0;
        const auto& assigned = server.seeded().assignedResourceIds;
        EXPECT_EQ(std::count(assigned.begin(), assigned.end(), seeded.back()), 0);
        return seeded.back();
    }

    // The first column of the store's first row (-1 for none).
    long long Query(const std::string& sql, int64_t first);
    long long Query(const std::string& sql, int64_t first, int64_t second);

    long long QuestionsOf(int64_t resource);

    // The last score row the service keeps for the student on the resource.
    Posted LastPosted(int64_t resource);

    long long PostedRows(int64_t resource);

    // A published resource of the game with no questions.
    int64_t NewEmptyResource(int game);

    // Takes every question (and its answers) off the resource on the service.
    void RemoveQuestions(int64_t resource);

    engine::testing::UiDriver& ui{Ui()};
    // The controller of the round last played, for a replay to be told from it.
    engine::Ref<engine::Component> playedController;
};

// One game's row of the table: what differs between the games on the same roads. A road
// whose hook a row leaves empty is not taken by that game.
struct GameRoad {
    const char* name = "";  // as the game picker's grid names it
    int game = 0;           // the app id
    engine::testing::HarnessOptions options{};
    void (*beforeStart)() = nullptr;  // what makes the run the same every time
    const char* scene = "";           // the scene the resource is played in

    // The seeded resource the rounds are played on.
    int64_t (*resource)(RoadApp&) = nullptr;
    // Opens the resource and waits until its first screen is ready (or its popup shows).
    void (*open)(RoadApp&, int64_t resource) = nullptr;

    // Plays a round mostly right to the leaderboard; sets the row the service should keep.
    void (*winRound)(RoadApp&, int64_t resource, Posted& expected) = nullptr;
    // After the leaderboard's replay: checks the game starts afresh, then leaves it.
    void (*afterReplay)(RoadApp&, int64_t resource) = nullptr;

    // The seeded resource the lost round is played on (none: the one above).
    int64_t (*lostResource)(RoadApp&) = nullptr;
    // Plays a round lost (or without one right answer) to the leaderboard.
    void (*loseRound)(RoadApp&, int64_t resource, Posted& expected) = nullptr;

    // A resource without questions: made by emptying the played one, or a new one.
    enum class Emptied { kNone, kNewResource, kQuestionsRemoved };
    Emptied emptied = Emptied::kNone;
    // Checks that nothing of the game started behind the empty resource's popup.
    void (*idleBehindThePopup)(RoadApp&) = nullptr;

    // The first screen a card of the game list opens is ready.
    bool (*openedFromTheList)() = nullptr;
    // From that screen back to the game list, checking on the way.
    void (*leaveForTheList)(RoadApp&, int64_t resource) = nullptr;
};

inline void PrintTo(const GameRoad& road, std::ostream* os) { *os << road.name; }

// The rows, one a game, each made beside the game's driver.
GameRoad BurstlyRoad();
GameRoad DashloRoad();
GameRoad GulpfinRoad();
GameRoad KartlaneRoad();
GameRoad LetterhiveRoad();
GameRoad NoosleRoad();
GameRoad PeekarooRoad();
GameRoad QuizmoreRoad();
GameRoad ScribletRoad();
GameRoad WobblerRoad();

}  // namespace game_roads
