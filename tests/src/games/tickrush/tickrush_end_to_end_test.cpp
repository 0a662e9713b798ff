#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/input/key_code.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/rect_transform.h"
#include "src/core/ui_database.h"
#include "src/core/zeltor_lib.h"
#include "src/games/tickrush/app_details.h"
#include "src/games/tickrush/game_controller.h"
#include "src/games/tickrush/game_events.h"
#include "src/games/tickrush/game_ui.h"
#include "src/games/tickrush/germ.h"
#include "src/games/tickrush/instruction_controller.h"
#include "tests/src/core/served_app.h"
#include "tests/src/games/game_road.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using namespace ZeltorKorvo::Tickrush;

bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

InstructionController* Menus() {
    auto* object = engine::GameObject::Find("InstructionController");
    return object != nullptr ? object->GetComponent<InstructionController>() : nullptr;
}

GameUI* Ui() {
    auto* object = engine::GameObject::Find("GameController");
    return object != nullptr ? object->GetComponent<GameUI>() : nullptr;
}

// The seeded student, signed in through the windows, picks Tickrush in the game picker.
class TickrushEndToEnd : public ::testing::Test, public game_roads::RoadApp {
protected:
    TickrushEndToEnd() : RoadApp(Frames(0.05f)) {}

    void SetUp() override {
        engine::Random::InitState(2024);
        ASSERT_TRUE(SignInAsStudent());
        ASSERT_TRUE(WaitFor([] { return Active(ZeltorLib::UIDatabase()->GameSelectionWindow); }));
        ASSERT_TRUE(ui.Click("Canvas/GameSelectionWindow/GameGrid/Tickrush"));
        ASSERT_TRUE(ui.Click("Canvas/GameSelectionWindow/LaunchGameButton"));
        ASSERT_TRUE(ui.Click("Canvas/LaunchGamePopup/Card/ConfirmButton"));
        WaitForMenus();
    }

    void TearDown() override {
        // Warnings whose number depends on the germs drawn: a second laser sound while the
        // first plays, freeze colours already reached, the empty selection after a solve.
        for (const char* w : {"Invalid germ!", "Trying to play laser when already playing!",
                              "Still trying to freeze germ after frozen!", "Still trying to thaw germ after thaw!",
                              "Transition SFX already being played!"}) {
            if (h.LogContains(engine::LogLevel::Warning, w)) h.ExpectLog(engine::LogLevel::Warning, w);
        }
    }

    void WaitForMenus() {
        ASSERT_TRUE(WaitFor([] {
            auto* m = Menus();
            return engine::SceneManager::activeSceneName() == GameController::kSceneName && m != nullptr &&
                   m->mode == InstructionController::InstructionMode::START && Active(m->StartPanel);
        }));
    }

    bool Click(const std::string& path) { return ui.Click("Canvas/Stage/" + path); }

    // The menus by clicks: an operation, then a difficulty ("Easy", "Medium", "Hard") or
    // custom numbers, no tutorial.
    void ChooseRound(const std::string& operation, const std::string& level) {
        ASSERT_TRUE(Click("StartPanel/StartButton"));
        ASSERT_TRUE(Click("OperationPanel/" + operation));
        ASSERT_TRUE(Click("OperationPanel/OperatorNextButton"));
        ASSERT_TRUE(Click("DifficultySelectPanel/" + level + "Button"));
        ASSERT_TRUE(Click("DifficultySelectPanel/DifficultyNextButton"));
        if (level == "Custom") {
            ASSERT_TRUE(Click("CustomSelectPanel/TapToView1"));
            ASSERT_TRUE(Click("CustomSelectPanel/Operand1Panel/Number6"));
            ASSERT_TRUE(Click("CustomSelectPanel/Operand1Panel/Number12"));
            ASSERT_TRUE(Click("CustomSelectPanel/Operand1Panel/CloseButton"));
            h.StepSeconds(0.3f);
            ASSERT_TRUE(Click("CustomSelectPanel/TapToView2"));
            ASSERT_TRUE(Click("CustomSelectPanel/Operand2Panel/Number3"));
            ASSERT_TRUE(Click("CustomSelectPanel/Operand2Panel/CloseButton"));
            h.StepSeconds(0.3f);
        }
        h.StepFrame();
        ASSERT_TRUE(Click("CustomSelectPanel/PlayButton"));
        ASSERT_TRUE(Click("TutorialPrompt/NoButton"));
        ASSERT_TRUE(Active(Menus()->GamePanel));
    }

    // Plays until the clock runs out. Answering: taps the nearest germ whose problem shows
    // and types its answer, by the keypad or by the keyboard's number keys in turn.
    void PlayRound(bool answer) {
        // The round's clock runs much faster than real time: nothing may still be waiting
        // for the service under it, or it would time out in game time on a busy machine.
        ASSERT_TRUE(WaitForQuiet());
        int turn = 0;
        for (int frame = 0; frame < 4000 && GameController::sCurrentGameState != GameState::FINISHED; ++frame) {
            if (!answer) {
                h.StepFrame();
                continue;
            }
            Germ* target = nullptr;
            for (auto* object : engine::GameObject::FindGameObjectsWithTag(GameController::TAG_ENEMY)) {
                auto* germ = object->GetComponent<Germ>();
                if (germ == nullptr || germ->splatted() || germ->currentGermState != GermState::NOT_SOLVING) continue;
                if (!germ->isVisible || !germ->OverlayContainer->activeSelf()) continue;
                if (target == nullptr || germ->GetDistanceToShip() < target->GetDistanceToShip()) target = germ;
            }
            if (target == nullptr) {
                h.StepFrame();
                continue;
            }
            engine::Ref<Germ> ref(target);
            ui.ClickAt(ui.CenterOf(target->gameObject()));
            if (!ref || ref->currentGermState != GermState::SOLVING) continue;
            const std::string answerText = GameDetails::NumberText(ref->result);
            for (char c : answerText) {
                if (turn % 2 == 0) {
                    ASSERT_TRUE(Click(std::string("GamePanel/NumberList/Key") + c));
                } else {
                    ui.PressKey(static_cast<engine::input::KeyCode>(static_cast<int>(engine::input::KeyCode::Alpha0) + (c - '0')));
                }
            }
            ++turn;
        }
        ASSERT_EQ(GameController::sCurrentGameState, GameState::FINISHED);
    }

    // The round's score is on the service under the operation's resource id.
    void ExpectPosted(int resource, std::uint32_t score) {
        ASSERT_TRUE(WaitFor(&game_roads::LeaderboardShown, 400));
        ASSERT_TRUE(WaitFor([&] { return PostedRows(resource) == 1; }));
        EXPECT_EQ(LastPosted(resource), (game_roads::Posted{score, 1, 1}));
        ASSERT_NE(engine::GameObject::Find("Canvas/Popups/LeaderboardPopup/Card/FinalScore"), nullptr);
        EXPECT_EQ(game_roads::FinalScore("Canvas/Popups/LeaderboardPopup/Card"), std::to_string(score));
    }
};

// A round chosen by the menus; `next` is the round a replay goes on to, none for the exit.
struct Round {
    const char* name;
    const char* operation;
    const char* level;
    int resource;
    const Round* next;
};

void PrintTo(const Round& r, std::ostream* os) { *os << r.operation << " " << r.level; }

const Round kCustomDivision{"CustomDivision", "Division", "Custom", AppDetails::APPID_CUSTOM, nullptr};
const Round kHardDivision{"HardDivision", "Division", "Hard", AppDetails::APPID_DIVISION, &kCustomDivision};
const Round kHardMultiplication{"HardMultiplication", "Multiplication", "Hard", AppDetails::APPID_MULTIPLICATION,
                                &kHardDivision};
const Round kMediumSubtraction{"MediumSubtraction", "Subtraction", "Medium", AppDetails::APPID_SUBTRACTION,
                               &kHardMultiplication};
const Round kEasyAddition{"EasyAddition", "Addition", "Easy", AppDetails::APPID_ADDITION, &kMediumSubtraction};

class TickrushEndToEndRound : public TickrushEndToEnd, public ::testing::WithParamInterface<Round> {};

// One round per operation and one of custom numbers, each on a fresh app. The leaderboard's
// replay leads back to the menus, where the next operation's round is chosen; after the
// last round the exit goes back to the game picker.
TEST_P(TickrushEndToEndRound, PostsItsRoundUnderItsOwnLeaderboard) {
    const Round& round = GetParam();
    ASSERT_NO_FATAL_FAILURE(ChooseRound(round.operation, round.level));
    ASSERT_NO_FATAL_FAILURE(PlayRound(true));
    const std::uint32_t score = ::Ui()->Score;
    EXPECT_GE(score, 3u);
    ASSERT_NO_FATAL_FAILURE(ExpectPosted(round.resource, score));
    if (round.next != nullptr) {
        ASSERT_TRUE(ui.Click("Canvas/Popups/LeaderboardPopup/Card/ReplayButton"));
        ASSERT_NO_FATAL_FAILURE(WaitForMenus());
        ASSERT_NO_FATAL_FAILURE(ChooseRound(round.next->operation, round.next->level));
        EXPECT_EQ(::Ui()->Score, 0u) << "the replayed round starts from no points";
        return;
    }
    ASSERT_TRUE(ui.Click("Canvas/Popups/LeaderboardPopup/Card/ExitButton"));
    ASSERT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Start"; }));
    EXPECT_TRUE(WaitFor([] {
        auto* db = ZeltorLib::UIDatabase();
        return db != nullptr && Active(db->GameSelectionWindow);
    }));
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, TickrushEndToEndRound,
                         ::testing::Values(kEasyAddition, kMediumSubtraction, kHardMultiplication, kHardDivision,
                                           kCustomDivision),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Nobody answers: the germs reach the ship and splat there for no point; the round still
// ends on the clock and a score of 0 goes to the leaderboard.
TEST_F(TickrushEndToEnd, ARoundWithoutAnswersEndsWithNoPoints) {
    ASSERT_NO_FATAL_FAILURE(ChooseRound("Addition", "Easy"));
    int splats = 0;
    auto token = GameEvents::OnSplat.Add([&](GermInfo) { ++splats; });
    ASSERT_NO_FATAL_FAILURE(PlayRound(false));
    GameEvents::OnSplat.Remove(token);
    EXPECT_GE(splats, 2);
    EXPECT_EQ(::Ui()->Score, 0u);
    ASSERT_NO_FATAL_FAILURE(ExpectPosted(AppDetails::APPID_ADDITION, 0));
}

// A round is no resource of the service: its end board offers no high five, reflections or
// sharing, which would have nothing to act on, and the replay and exit buttons it keeps sit
// side by side in the middle of the card, with no hole where the others would be.
TEST_F(TickrushEndToEnd, TheEndBoardOffersOnlyReplayAndExitSideBySide) {
    ASSERT_NO_FATAL_FAILURE(ChooseRound("Addition", "Easy"));
    ASSERT_NO_FATAL_FAILURE(PlayRound(false));
    ASSERT_NO_FATAL_FAILURE(ExpectPosted(AppDetails::APPID_ADDITION, 0));
    const std::string card = "Canvas/Popups/LeaderboardPopup/Card/";
    auto* board = engine::GameObject::Find(card.substr(0, card.size() - 1));
    ASSERT_NE(board, nullptr);
    for (const char* gone : {"HighFiveButton", "ReflectionButton", "ShareButton"}) {
        auto* button = board->transform()->Find(gone);
        ASSERT_NE(button, nullptr) << gone;
        EXPECT_FALSE(button->gameObject()->activeInHierarchy()) << gone << " has nothing to act on";
    }
    auto rectOf = [&](const std::string& name) {
        auto* object = engine::GameObject::Find(card + name);
        EXPECT_NE(object, nullptr) << name;
        EXPECT_TRUE(object != nullptr && object->activeInHierarchy()) << name;
        return object != nullptr ? engine::ui::RectTransform::Cast(object->transform())->WorldRect() : engine::Rect();
    };
    const engine::Rect replay = rectOf("ReplayButton");
    const engine::Rect exit = rectOf("ExitButton");
    const engine::Rect whole = engine::ui::RectTransform::Cast(board->transform())->WorldRect();
    EXPECT_FLOAT_EQ(replay.y, exit.y) << "one row";
    const float gap = exit.x - (replay.x + replay.width);
    EXPECT_GT(gap, 0.0f);
    EXPECT_LT(gap, 0.25f * replay.width) << "side by side";
    const float leftMargin = replay.x - whole.x;
    const float rightMargin = whole.x + whole.width - (exit.x + exit.width);
    EXPECT_NEAR(leftMargin, rightMargin, 2.0f) << "in the middle of the card";
    ASSERT_TRUE(ui.Click(card + "ReplayButton"));
    ASSERT_NO_FATAL_FAILURE(WaitForMenus());
}

// Tickrush needs no resource: it never asks the service for one, and a choice that cannot
// be played (custom numbers left empty) never gets past the set-up menus.
TEST_F(TickrushEndToEnd, AnUnplayableChoiceNeverStartsARound) {
    EXPECT_EQ(RequestsTo("api/resources_info/"), 0);
    ASSERT_TRUE(Click("StartPanel/StartButton"));
    ASSERT_TRUE(Click("OperationPanel/Addition"));
    ASSERT_TRUE(Click("OperationPanel/OperatorNextButton"));
    ASSERT_TRUE(Click("DifficultySelectPanel/CustomButton"));
    ASSERT_TRUE(Click("DifficultySelectPanel/DifficultyNextButton"));
    h.StepSeconds(1.0f);
    EXPECT_FALSE(Active(Menus()->PlayButton));
    EXPECT_EQ(Menus()->operand1Text->text(), "?");
    EXPECT_FALSE(Active(Menus()->GamePanel));
    EXPECT_FALSE(Menus()->GermGenerator->activeSelf());
    EXPECT_EQ(RequestsTo("api/resources_info/"), 0);
}

}  // namespace
