#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "service/api_service.h"
#include "service/database.h"
#include "service/test_server.h"
#include "src/core/app_settings.h"
#include "src/core/ui_database.h"
#include "src/core/zeltor_lib.h"
#include "src/games/letterhive/follower_bee.h"
#include "src/games/letterhive/game_controller.h"
#include "src/games/letterhive/main_bee.h"
#include "src/games/letterhive/wasp.h"
#include "src/games/shell/pop_up_message.h"
#include "src/storage/resource_service.h"
#include "tests/src/core/served_app.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::Letterhive::FollowerBee;
using ZeltorKorvo::Letterhive::GameController;
using ZeltorKorvo::Letterhive::MainBee;

constexpr int kLetterhive = 15;

GameController* Game() { return GameController::Instance().Get(); }
MainBee* Bee() { return MainBee::Instance().Get(); }
bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }
bool ActiveAt(const std::string& path) {
    auto* object = engine::GameObject::Find(path);
    return object != nullptr && object->activeInHierarchy();
}

struct PostedScore {
    long long score = -1, questions = -1, correct = -1;
};

// A player booted on the app against the in-process service, signed in as the seeded
// student through the login window; the bee is flown by dragging a finger over the field.
class LetterhiveEndToEnd : public ::testing::Test, public zeltor_test::ServedApp {
protected:
    LetterhiveEndToEnd() : ServedApp(Options()) {}

    static engine::testing::HarnessOptions Options() {
        engine::testing::HarnessOptions options;
        options.frameDelta = 0.02f;
        return options;
    }

    void SetUp() override {
        ASSERT_TRUE(Start());
        ASSERT_TRUE(WaitFor([] { return ZeltorLib::UIDatabase() != nullptr && Active(ZeltorLib::UIDatabase()->Start); }));
        ASSERT_TRUE(zeltor_test::SignInByClicks(h, ui, "student"));
    }

    // The last seeded Letterhive resource is not assigned to the student, so the game ends
    // on the leaderboard.
    int SeededResource() {
        const auto& seeded = server.seeded().resourcesByGame.at(kLetterhive);
        EXPECT_FALSE(seeded.empty());
        const auto& assigned = server.seeded().assignedResourceIds;
        EXPECT_EQ(std::count(assigned.begin(), assigned.end(), seeded.back()), 0);
        return static_cast<int>(seeded.back());
    }

    int QuestionsOf(int resource) {
        long long n = -1;
        server.api().WithStore([&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
            n = store.QueryInt("SELECT count(*) FROM questions WHERE resource_id = ?", static_cast<int64_t>(resource)).value_or(-1);
        });
        return static_cast<int>(n);
    }

    PostedScore Posted(int resource) {
        PostedScore posted;
        const auto student = server.seeded().studentId;
        server.api().WithStore([&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
            const std::string where = " FROM scores WHERE resource_id = ? AND user_id = ? ORDER BY id DESC LIMIT 1";
            posted.score = store.QueryInt("SELECT score" + where, static_cast<int64_t>(resource), student).value_or(-1);
            posted.questions = store.QueryInt("SELECT number_of_questions" + where, static_cast<int64_t>(resource), student).value_or(-1);
            posted.correct = store.QueryInt("SELECT number_of_correct_answers" + where, static_cast<int64_t>(resource), student).value_or(-1);
        });
        return posted;
    }

    // Chooses the resource as a card of the game list does and waits for the title screen.
    void Open(int resource) {
        ZeltorLib::AppSettings()->Set(kLetterhive);
        ZeltorLib::ResourceService->SelectResource(resource);
        ASSERT_TRUE(WaitFor([] {
            return engine::SceneManager::activeSceneName() == GameController::kSceneName && Game() != nullptr &&
                   !Active(ZeltorLib::UIDatabase()->LoadingWidget) &&
                   (!Game()->playableQuestions().empty() || ActiveAt("Canvas/PopUpMessage"));
        }));
    }

    void Begin(const std::string& modeButton) {
        ASSERT_TRUE(ui.Click("Canvas/StartScene/" + modeButton));
        ASSERT_TRUE(ActiveAt("Canvas/HowToPlay")) << "title screen shown: " << ActiveAt("Canvas/StartScene")
                                                  << ", loading: " << Active(ZeltorLib::UIDatabase()->LoadingWidget)
                                                  << ", leaderboard: " << Active(ZeltorLib::UIDatabase()->LeaderboardPopup);
        ASSERT_TRUE(ui.Click("Canvas/HowToPlay/StartButton"));
        ASSERT_NO_FATAL_FAILURE(ResumeWhenCardOpens());
    }

    void ResumeWhenCardOpens() {
        ASSERT_TRUE(WaitFor([] { return ActiveAt("Canvas/PauseCard/Container/ResumeButton") && !Active(ZeltorLib::UIDatabase()->LoadingWidget); }));
        ASSERT_TRUE(ui.Click("Canvas/PauseCard/Container/ResumeButton"));
        ASSERT_FALSE(Bee()->CheckPause());
    }

    static std::vector<FollowerBee*> Waiting() {
        std::vector<FollowerBee*> out;
        for (auto* object : engine::GameObject::FindGameObjectsWithTag("Follower")) {
            auto* f = object->GetComponent<FollowerBee>();
            if (f != nullptr && !f->collected && !f->flying() && !object->destroyPending()) out.push_back(f);
        }
        return out;
    }
    static std::string Wanted() {
        const auto i = static_cast<std::size_t>(Game()->currentLetterIndex);
        return i < Game()->letters().size() ? Game()->letters()[i] : std::string();
    }
    static FollowerBee* Pick(bool right) {
        for (auto* f : Waiting()) {
            if ((f->letter() == Wanted()) == right) return f;
        }
        return nullptr;
    }

    static Vector2 OnScreen(const Vector3& world) {
        const Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return Vector2(s.x, s.y);
    }

    // Drags the finger so that the bee flies into `target`, around the other bees and the
    // wasps; a bee circling its target is sent away for a moment and tries again. True
    // when the target was reached (collected, or sent flying for a wrong one).
    bool FlyInto(FollowerBee* target) {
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
                ui.PointerDown(p);
                down = true;
            } else {
                ui.PointerMove(p);
            }
        }
        if (down) ui.PointerUp(OnScreen(Bee()->transform()->position()));
        if (!goal) return Game()->lives < livesBefore || Game()->currentLetterIndex != indexBefore || Wanted() != wantedBefore;
        return goal->collected || goal->flying();
    }

    // Spells the current word by flying into its letters, then lets the next word start.
    void SpellWord(int word) {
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
                FlyInto(right);
            }
            ASSERT_FALSE(pending(i)) << "letter " << i << " was never reached";
        }
        ASSERT_GT(Game()->lives, 0);
        ASSERT_TRUE(WaitFor([done] { return Game()->gameEnded() || Game()->numberOfCorrectAnswers > done ||
                                            ActiveAt("Canvas/PauseCard/Container/ResumeButton"); }));
    }

    engine::testing::UiDriver& ui{Ui()};
};

TEST_F(LetterhiveEndToEnd, AStudentSpellsEveryWordAndTheScoreReachesTheService) {
    const int resource = SeededResource();
    const int questions = QuestionsOf(resource);
    ASSERT_GE(questions, 3);
    ASSERT_NO_FATAL_FAILURE(Open(resource));
    EXPECT_TRUE(ActiveAt("Canvas/StartScene"));
    ASSERT_EQ(static_cast<int>(Game()->playableQuestions().size()), questions);
    ASSERT_NO_FATAL_FAILURE(Begin("EasyButton"));
    for (int word = 0; word < questions; ++word) {
        ASSERT_NO_FATAL_FAILURE(SpellWord(word));
        if (word + 1 < questions) {
            ASSERT_NO_FATAL_FAILURE(ResumeWhenCardOpens());
        }
    }
    ASSERT_TRUE(WaitFor([] { return Active(ZeltorLib::UIDatabase()->LeaderboardPopup); }));
    EXPECT_EQ(Game()->score, 50 * questions);
    ASSERT_TRUE(WaitFor([&] { return Posted(resource).score >= 0; }));
    const PostedScore posted = Posted(resource);
    EXPECT_EQ(posted.score, 50 * questions);
    EXPECT_EQ(posted.questions, questions);
    EXPECT_EQ(posted.correct, questions);

    // Replay opens the scene anew on its title screen; exit goes back to the menus.
    engine::Ref<GameController> first(Game());
    ASSERT_TRUE(ui.Click("Canvas/LeaderboardPopup/Card/ReplayButton"));
    ASSERT_TRUE(WaitFor([first] { return !first && Game() != nullptr && ActiveAt("Canvas/StartScene") &&
                                         !Game()->playableQuestions().empty() &&
                                         !Active(ZeltorLib::UIDatabase()->LoadingWidget); }));
    EXPECT_EQ(Game()->score, 0);
    ASSERT_NO_FATAL_FAILURE(Begin("NormalButton"));
    ASSERT_TRUE(ui.Click("Canvas/GameController/Hud/PauseButton"));
    ASSERT_TRUE(ActiveAt("Canvas/PauseCard"));
    EXPECT_TRUE(Bee()->CheckPause());
    ASSERT_TRUE(ui.Click("Canvas/PauseCard/Container/ExitButton"));
    EXPECT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Start"; }));
}

TEST_F(LetterhiveEndToEnd, LosingEveryLifeEndsTheGameWithTheWordsSpelledSoFar) {
    const int resource = SeededResource();
    const int questions = QuestionsOf(resource);
    ASSERT_NO_FATAL_FAILURE(Open(resource));
    ASSERT_NO_FATAL_FAILURE(Begin("NormalButton"));
    // The wrong bees (and any wasp met on the way) take the three lives of the first word.
    for (int guard = 0; guard < 30 && Game()->lives > 0; ++guard) {
        FollowerBee* wrong = Pick(false);
        FlyInto(wrong != nullptr ? wrong : Pick(true));
    }
    ASSERT_EQ(Game()->lives, 0);
    ASSERT_TRUE(WaitFor([] { return Active(ZeltorLib::UIDatabase()->LeaderboardPopup); }, 400));
    ASSERT_TRUE(WaitFor([&] { return Posted(resource).score >= 0; }));
    const PostedScore posted = Posted(resource);
    EXPECT_EQ(posted.score, 0);
    EXPECT_EQ(posted.questions, questions);
    EXPECT_EQ(posted.correct, 0);
    ASSERT_TRUE(ui.Click("Canvas/LeaderboardPopup/Card/ExitButton"));
    EXPECT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Start"; }));
}

// The window UI's road: the game picker, the game list, a card; the exit comes back to
// the list it came from.
TEST_F(LetterhiveEndToEnd, PickedFromTheGameListTheGameOpensAndItsExitReturnsToTheList) {
    auto* db = ZeltorLib::UIDatabase();
    ASSERT_TRUE(WaitFor([db] { return Active(db->GameSelectionWindow) && !Active(db->LoadingWidget); }));
    ASSERT_TRUE(ui.Click("Canvas/GameSelectionWindow/GameGrid/Letterhive"));
    ASSERT_TRUE(ui.Click("Canvas/GameSelectionWindow/LaunchGameButton"));
    const std::string card = "Canvas/GameListWindow/ResourceList/Content/CardContainer(Clone)/Card(Clone)/Cover";
    ASSERT_TRUE(WaitFor([db, &card] { return Active(db->GameListWindow) && !Active(db->LoadingWidget) &&
                                             engine::GameObject::Find(card) != nullptr; }));
    EXPECT_EQ(ZeltorLib::AppSettings()->appID, static_cast<std::uint32_t>(kLetterhive));
    ASSERT_TRUE(ui.Click(card));
    ASSERT_TRUE(WaitFor([] {
        return engine::SceneManager::activeSceneName() == GameController::kSceneName && Game() != nullptr &&
               !Game()->playableQuestions().empty() && !Active(ZeltorLib::UIDatabase()->LoadingWidget);
    }));
    EXPECT_TRUE(ActiveAt("Canvas/StartScene"));
    ASSERT_TRUE(ui.Click("Canvas/StartScene/ExitButton"));
    ASSERT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Start"; }));
    ASSERT_TRUE(WaitFor([] {
        auto* menu = ZeltorLib::UIDatabase();
        return menu != nullptr && Active(menu->GameListWindow) && !Active(menu->LoadingWidget);
    }));
    EXPECT_EQ(ZeltorLib::AppSettings()->appID, static_cast<std::uint32_t>(kLetterhive));
}

TEST_F(LetterhiveEndToEnd, AResourceWithoutQuestionsSaysItIsEmptyAndExits) {
    long long resource = -1;
    server.api().WithStore([&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        store.Run("INSERT INTO resources(owner_id, title, description, game, language, grade_id, subject_id, type, "
                  "status, image, sound, views, created_at, updated_at) VALUES (?, 'No words', 'Nothing here', 15, 1, 7, "
                  "1, '5', 4, '', '', 0, '2026-01-01', '2026-01-01')",
                  static_cast<int64_t>(server.seeded().teacherId));
        resource = store.LastInsertId();
    });
    ASSERT_GT(resource, 0);
    ASSERT_NO_FATAL_FAILURE(Open(static_cast<int>(resource)));
    auto* popup = engine::GameObject::Find("Canvas/PopUpMessage");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->activeInHierarchy());
    EXPECT_EQ(popup->GetComponent<PopUpMessage>()->message->text(), "Resource is Empty");
    EXPECT_EQ(popup->GetComponent<PopUpMessage>()->buttonText->text(), "EXIT");
    ASSERT_TRUE(ui.Click("Canvas/PopUpMessage/Panel/Button"));
    EXPECT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Start"; }));
}

}  // namespace
