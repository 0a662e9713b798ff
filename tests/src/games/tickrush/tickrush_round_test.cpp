/*
 * Checks the rules of a round from the inside: the clock, the freeze cycle, the leaderboard id,
 * answer entry and the life of germs. Where a scene is needed, a TickrushRun is built, a round
 * usually started, and the generator switched off so that the germs on the field are those the
 * test spawned. Game time then advances through the Step calls, so expected values follow from the
 * sum of the steps so far. Rules that are plain functions are called directly with tables of
 * cases. The game state, the chosen operation and the event handlers are static, so a test that
 * changes them outside a run has to put them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider2d.h"
#include "src/games/tickrush/app_details.h"
#include "src/games/tickrush/fireworks_particle_system.h"
#include "src/games/tickrush/game_events.h"
#include "src/games/tickrush/laser.h"
#include "tests/src/games/tickrush/tickrush_run.h"

namespace tickrush_test {
namespace {

// Steps stop slightly past a whole second, such as 30.02 s, so that the tick due at that second
// has surely happened before the clock is read.
TEST(TickrushRound, SixtyTicksEndTheRoundAndTheLeaderboardFollowsFiveSecondsLater) {
    TickrushRun run;
    run.ChooseAndStart("addition", 0);
    // Keep the field empty: no germ interferes with the clock.
    run.menus().GermGenerator->SetActive(false);
    EXPECT_EQ(run.ui().Timer, 60u);
    run.h.StepSeconds(30.02f);
    EXPECT_EQ(run.ui().Timer, 30u);
    // The Euler angle is read back as a positive turn, so HandAngle(30) = -90 appears as -90 + 360
    // = 270.
    EXPECT_FLOAT_EQ(run.ui().timerHandTransform->localEulerAngles().z, 270.0f);  // -90 degrees
    run.h.StepSeconds(30.0f);
    EXPECT_EQ(run.ui().Timer, 0u);
    run.h.StepFrame();
    EXPECT_EQ(GameController::sCurrentGameState, GameState::FINISHED);
    EXPECT_TRUE(run.ui().fireworks->isPlaying());
    EXPECT_TRUE(run.scores.empty());
    // 4.9 s and then 0.2 s more bracket the five-second wait: no score just before it ends,
    // exactly one just after.
    run.h.StepSeconds(4.9f);
    EXPECT_TRUE(run.scores.empty());
    run.h.StepSeconds(0.2f);
    ASSERT_EQ(run.scores.size(), 1u);
    EXPECT_EQ(run.scores[0].score, 0);
    // Both counts are 1 although no germ was answered, so they do not follow the number of
    // problems played.
    EXPECT_EQ(run.scores[0].number_of_questions, 1);
    EXPECT_EQ(run.scores[0].number_of_correct_answers, 1);
}

// The hand moves six degrees a second, angle = 6 * timer - 270: 60 gives 90, 45 gives 0, 30 gives
// -90 and 0 gives -270, one full turn in all.
TEST(TickrushRound, TheClockHandTurnsOnceAMinuteAndPulsesNearTheEnd) {
    struct Case {
        std::uint32_t timer;
        float angle;
    };
    for (const Case c : {Case{60, 90.0f}, Case{30, -90.0f}, Case{0, -270.0f}, Case{45, 0.0f}}) {
        EXPECT_FLOAT_EQ(GameUI::HandAngle(c.timer), c.angle) << c.timer;
    }
    TickrushRun run;
    auto& ui = run.ui();
    // No round is started here. The panel is shown by hand and TickDown is called directly, so the
    // test can jump to the interesting seconds instead of playing through a minute.
    run.menus().GamePanel->SetActive(true);
    // The pulse the clock shows after each tick: the strongest trigger set wins.
    struct Tick {
        std::uint32_t after;
        const char* state;
    };
    // The rows sit on both sides of the limits: 31 is still calm, 30 starts the middle pulse, 10
    // the end pulse, and 0 returns to idle. Their order matters, because the same animator carries
    // its state from row to row.
    const std::vector<Tick> ticks = {{31, "Idle"}, {30, "PulseMid"}, {11, "PulseMid"}, {10, "PulseEnd"}, {1, "PulseEnd"}, {0, "Idle"}};
    for (const auto& t : ticks) {
        SCOPED_TRACE(t.after);
        // One more than the wanted value, since TickDown takes one off: for the row 30 the timer
        // is set to 31 and lands on 30.
        ui.Timer = t.after + 1;
        ui.TickDown();
        run.h.StepFrame();
        EXPECT_EQ(ui.Timer, t.after);
        EXPECT_EQ(ui.timerText->text(), std::to_string(t.after));
        EXPECT_EQ(ui.timerAnimator->GetCurrentAnimatorStateInfo().name, t.state);
        // A trigger still set after the frame would carry over and could decide the state seen in
        // the next row.
        for (const char* trigger : {"StartPulseMid", "StartPulseEnd", "ResetTimer"}) ui.timerAnimator->ResetTrigger(trigger);
    }
}

// A freeze holds the clock from the tick after it began until one second after the thaw
// ended: 2 + 5 + 2 seconds with the overlays fading in, staying and fading out.
TEST(TickrushRound, AFreezeStopsTheClockForNineSeconds) {
    TickrushRun run(0.05f);
    run.ChooseAndStart("addition", 0);
    run.menus().GermGenerator->SetActive(false);
    run.h.StepSeconds(10.02f);
    ASSERT_EQ(run.ui().Timer, 50u);
    GameEvents::Freeze();
    EXPECT_EQ(GameController::sCurrentGameState, GameState::FREEZE_TRANSITION);
    // Halfway through the two-second fade-in, so the overlay's alpha should be about 1.0 / 2 =
    // 0.5.
    run.h.StepSeconds(1.0f);
    EXPECT_EQ(run.ui().Timer, 49u);  // the tick already due still happens
    EXPECT_NEAR(run.ui().BGFrozenOverlay->color().a, 0.5f, 0.05f);
    // 2.05 s after the freeze began, just past the fade-in.
    run.h.StepSeconds(1.05f);
    EXPECT_EQ(GameController::sCurrentGameState, GameState::FROZEN);
    EXPECT_NEAR(run.ui().BGFrozenOverlay->color().a, 1.0f, 1e-5f);
    // A second freezing germ during a freeze changes nothing.
    run.h.ExpectLog(engine::LogLevel::Warning, "Trying to transition into freeze even though already frozen/transitioning!");
    GameEvents::Freeze();
    // Now 7.05 s after the first freeze, just past 2 + 5. The thaw starts on the first freeze's
    // schedule, so the second call has not lengthened it.
    run.h.StepSeconds(5.0f);
    EXPECT_EQ(GameController::sCurrentGameState, GameState::THAW_TRANSITION);
    EXPECT_EQ(run.ui().Timer, 49u);
    // 9.15 s in, the fade-out is over and play is normal again, yet the clock still shows 49
    // because its next tick comes a full second after the thaw ended.
    run.h.StepSeconds(2.1f);
    EXPECT_EQ(GameController::sCurrentGameState, GameState::NORMAL);
    EXPECT_NEAR(run.ui().BGFrozenOverlay->color().a, 0.0f, 1e-5f);
    EXPECT_EQ(run.ui().Timer, 49u);
    run.h.StepSeconds(1.0f);
    EXPECT_EQ(run.ui().Timer, 48u);
    // The rest of the round: 48 more ticks.
    run.h.StepSeconds(46.5f);
    // The last of the 48 ticks is due about 47.85 s after the previous check. 46.5 s falls short
    // of that, and the further 2 s below go past it.
    EXPECT_NE(GameController::sCurrentGameState, GameState::FINISHED);
    run.h.StepSeconds(2.0f);
    EXPECT_EQ(GameController::sCurrentGameState, GameState::FINISHED);
}

// Each freeze step is valid from a particular state: Freeze from the freeze transition, BeginThaw
// from frozen, EndThaw from the thaw transition. Called from elsewhere, a step must warn and leave
// the state as it was, or a late or repeated call could cut a freeze short.
TEST(TickrushRound, FreezeStepsInTheWrongStateOnlyWarn) {
    TickrushRun run;
    auto& c = run.controller();
    struct Case {
        GameState state;
        void (GameController::*step)();
        // A distinctive piece of the message, enough to tell the two refusals of BeginFreeze
        // apart.
        const char* warning;
    };
    const std::vector<Case> cases = {
        {GameState::FROZEN, &GameController::BeginFreeze, "already frozen/transitioning"},
        {GameState::THAW_TRANSITION, &GameController::BeginFreeze, "during thaw transition"},
        {GameState::NORMAL, &GameController::Freeze, "Trying to freeze even though state wasn't freeze transition"},
        {GameState::NORMAL, &GameController::BeginThaw, "Trying to begin thaw even though state isn't frozen!"},
        {GameState::FROZEN, &GameController::EndThaw, "Trying to thaw even though state wasn't thaw transition!"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.warning);
        run.h.ExpectLog(engine::LogLevel::Warning, k.warning);
        // Written straight to the static, because ChangeState warns when the state stays the same
        // and the table has NORMAL twice in a row.
        GameController::sCurrentGameState = k.state;
        (c.*k.step)();
        EXPECT_EQ(GameController::sCurrentGameState, k.state);
    }
    // The last row left the state at FROZEN, so asking for FROZEN again is the same-state case.
    run.h.ExpectLog(engine::LogLevel::Warning, "Trying to set state to current one!");
    c.ChangeState(GameState::FROZEN);
}

// Custom numbers take precedence over the operation: division on hard has its own board, while
// division and addition with custom numbers share one. No scene is needed, as the id is worked out
// from the static choice alone.
TEST(TickrushRound, TheLeaderboardIdFollowsTheGameTypeThenTheOperation) {
    struct Case {
        // Null stands for an empty operation list, which gives id 0.
        const OperationType* op;
        GameDetails::GameType type;
        int id;
    };
    const std::vector<Case> cases = {
        {&OperationType::ADDITION, GameDetails::GameType::EASY, AppDetails::APPID_ADDITION},
        {&OperationType::SUBTRACTION, GameDetails::GameType::MEDIUM, AppDetails::APPID_SUBTRACTION},
        {&OperationType::MULTIPLICATION, GameDetails::GameType::HARD, AppDetails::APPID_MULTIPLICATION},
        {&OperationType::DIVISION, GameDetails::GameType::HARD, AppDetails::APPID_DIVISION},
        {&OperationType::DIVISION, GameDetails::GameType::CUSTOM, AppDetails::APPID_CUSTOM},
        {&OperationType::ADDITION, GameDetails::GameType::CUSTOM, AppDetails::APPID_CUSTOM},
        {nullptr, GameDetails::GameType::EASY, 0},
    };
    for (const auto& c : cases) {
        // The list is static and would otherwise still hold the previous row's operation.
        GameDetails::operationList.clear();
        if (c.op != nullptr) GameDetails::operationList.push_back(c.op);
        GameDetails::gameType = c.type;
        EXPECT_EQ(GameController::LeaderboardResourceId(), c.id);
    }
    // The rows above use the same constants as the code under test and would not notice a changed
    // value, so the numbers themselves are pinned here.
    EXPECT_EQ(AppDetails::APPID_CUSTOM, 44563);
    EXPECT_EQ(AppDetails::APPID_ADDITION, 22170);
    EXPECT_EQ(AppDetails::APPID_SUBTRACTION, 22171);
    EXPECT_EQ(AppDetails::APPID_MULTIPLICATION, 22169);
    EXPECT_EQ(AppDetails::APPID_DIVISION, 22172);
    // Leaves no choice behind for tests that run later in the same process.
    GameDetails::ResetGameInfo();
}

// A round without an operation has no leaderboard of its own: nothing is handed to the
// end-of-game path (which would post to resource 0); the player is sent back to the menus.
TEST(TickrushRound, ARoundWithoutAnOperationPostsNoScore) {
    TickrushRun run;
    // An empty list with a type other than custom makes LeaderboardResourceId return 0, the last
    // row of the table in the test before.
    GameDetails::operationList.clear();
    GameDetails::gameType = GameDetails::GameType::EASY;
    run.h.ExpectLog(engine::LogLevel::Error, "no score is posted");
    run.controller().DisplayLeaderboard();
    EXPECT_TRUE(run.scores.empty());
    run.h.StepFrames(3);
    EXPECT_EQ(run.menus().mode, InstructionController::InstructionMode::START);
}

TEST(TickrushRound, ReplayClearsTheChoiceAndReloadsTheMenus) {
    TickrushRun run;
    run.ChooseAndStart("division", 2);
    run.menus().GermGenerator->SetActive(false);
    // 60 s of clock and 5 s of waiting for the leaderboard, with a second to spare.
    run.h.StepSeconds(66.0f);
    ASSERT_EQ(run.scores.size(), 1u);
    run.exitAction();
    EXPECT_EQ(run.exits, 1);
    run.replayAction();
    // Gives the scene time to reload. The menus are looked up again afterwards through the run,
    // not through a pointer kept from before.
    run.h.StepFrames(2);
    EXPECT_TRUE(GameDetails::operationList.empty());
    EXPECT_EQ(GameDetails::gameType, GameDetails::GameType::INVALID);
    EXPECT_EQ(run.menus().mode, InstructionController::InstructionMode::START);
    EXPECT_TRUE(run.menus().StartPanel->activeSelf());
}

// Tapping selects; keys go to the selected germ only; the right answer fires one laser
// per gun, and the first to arrive splats the germ for one point.
TEST(TickrushRound, AnsweringASelectedGermShootsItForOnePoint) {
    TickrushRun run;
    run.ChooseAndStart("addition", 1);
    run.menus().GermGenerator->SetActive(false);
    auto* object = run.spawner().SpawnGerm();
    ASSERT_NE(object, nullptr);
    auto* germ = object->GetComponent<Germ>();
    object->transform()->SetLocalPosition(engine::Vector3(-100.0f, 80.0f, 0.0f));
    run.h.StepSeconds(0.6f);  // the problem shows after half a second
    ASSERT_TRUE(germ->OverlayContainer->activeSelf());
    EXPECT_EQ(germ->operandOneText->text(), GameDetails::NumberText(germ->operandOne));
    // The keypad is drawn at half alpha while no germ is selected and at full alpha while one is.
    EXPECT_FLOAT_EQ(run.ui().numbers[0]->color().a, 0.5f);
    // A key without a selected germ does nothing.
    ASSERT_TRUE(run.Type("1"));
    EXPECT_EQ(germ->resultString, "");
    run.ui_.ClickAt(run.ui_.CenterOf(object));
    ASSERT_EQ(germ->currentGermState, GermState::SOLVING);
    EXPECT_TRUE(germ->SolutionContainer->activeSelf());
    EXPECT_FLOAT_EQ(run.ui().numbers[0]->color().a, 1.0f);
    // Solving a germ leaves nothing selected, and that empty selection logs this warning.
    run.h.ExpectLog(engine::LogLevel::Warning, "Invalid germ!");
    ASSERT_TRUE(run.Type(GameDetails::NumberText(germ->result)));
    EXPECT_EQ(germ->currentGermState, GermState::STOPPED);
    // Two guns, so two lasers are under way. The score of 1 further down shows that the second one
    // adds nothing.
    EXPECT_EQ(engine::GameObject::Find("Canvas/Stage/GamePanel/LaserContainer")->transform()->childCount(), 2);
    run.h.StepSeconds(0.5f);
    EXPECT_EQ(run.ui().Score, 1u);
    EXPECT_EQ(run.ui().scoreText->text(), "1");
    EXPECT_TRUE(run.Germs().empty());
    EXPECT_EQ(engine::GameObject::Find("Canvas/Stage/GamePanel/LaserContainer")->transform()->childCount(), 0);
    EXPECT_FLOAT_EQ(run.ui().numbers[0]->color().a, 0.5f);
}

// An entry holds at most three digits, and a fourth starts it afresh: 1, 2, 3, 4 leaves "4". A
// lone 0 is replaced by the next digit, so 0, 7 gives "7". Small x removes the last digit and does
// nothing on an empty entry; capital X clears it all.
TEST(TickrushRound, AnswerEntryFollowsTheKeypadRules) {
    struct Case {
        std::vector<std::string> keys;
        std::string entry;
    };
    const std::vector<Case> cases = {
        {{"1", "2", "3", "4"}, "4"}, {{"0", "7"}, "7"},       {{"x"}, ""},         {{"1", "2", "x"}, "1"},
        {{"1", "X"}, ""},            {{"4", "0", "0"}, "400"}, {{"0", "0"}, "0"}, {{"9", "9", "9", "x"}, "99"},
    };
    for (const auto& c : cases) {
        std::string entry;
        // EnterKey keeps no state: it takes the entry so far and returns the new one, which is fed
        // back in for the next key.
        for (const auto& k : c.keys) entry = Germ::EnterKey(entry, k);
        EXPECT_EQ(entry, c.entry) << ::testing::PrintToString(c.keys);
    }
}

// The cut-offs are inclusive upper ends: up to 39 bacteria, up to 79 virus, up to 89 pandemia, up
// to 99 multiply. The rows test both ends of each range.
TEST(TickrushRound, TheKindOfAGermFollowsTheCutOffs) {
    struct Case {
        unsigned r;
        GermType kind;
        bool valid;
    };
    const std::vector<Case> cases = {{0, GermType::BACTERIA, true},  {39, GermType::BACTERIA, true}, {40, GermType::VIRUS, true},
                                     {79, GermType::VIRUS, true},    {80, GermType::PANDEMIA, true}, {89, GermType::PANDEMIA, true},
                                     {90, GermType::MULTIPLY, true}, {99, GermType::MULTIPLY, true}, {95, GermType::BACTERIA, false}};
    for (const auto& c : cases) {
        bool valid = true;
        // For the invalid row the last cut-off drops to 94, so 95 lies beyond every range: the
        // kind falls back to bacteria and valid is cleared.
        const unsigned multiply = c.valid ? 99u : 94u;
        EXPECT_EQ(Germ::KindFor(c.r, 39, 79, 89, multiply, &valid), c.kind) << c.r;
        EXPECT_EQ(valid, c.valid) << c.r;
    }
}

TEST(TickrushRound, OnlyOneGermIsSolvingAndAPartialEntryStays) {
    TickrushRun run;
    run.ChooseAndStart("multiplication", 2);
    run.menus().GermGenerator->SetActive(false);
    auto* a = run.spawner().SpawnGerm()->GetComponent<Germ>();
    auto* b = run.spawner().SpawnGerm()->GetComponent<Germ>();
    a->transform()->SetLocalPosition(engine::Vector3(-250.0f, 100.0f, 0.0f));
    b->transform()->SetLocalPosition(engine::Vector3(250.0f, 100.0f, 0.0f));
    a->result = 77.0f;  // so that one key does not solve it
    run.h.StepSeconds(0.6f);
    a->OnClick();
    GameEvents::SpecialKeyboardPress("7");
    EXPECT_EQ(a->resultString, "7");
    b->OnClick();
    EXPECT_EQ(a->currentGermState, GermState::NOT_SOLVING);
    EXPECT_EQ(b->currentGermState, GermState::SOLVING);
    EXPECT_EQ(a->resultString, "7");
    a->OnClick();
    EXPECT_EQ(a->currentGermState, GermState::SOLVING);
    // The 7 typed before the switch was kept, so this second one completes "77" and solves the
    // germ.
    GameEvents::SpecialKeyboardPress("7");
    run.h.ExpectLog(engine::LogLevel::Warning, "Invalid germ!");
    run.h.StepFrame();
    EXPECT_EQ(a->currentGermState, GermState::STOPPED);
}

TEST(TickrushRound, AGermBehindANearerOneWaitsUntilTheWayIsFree) {
    TickrushRun run;
    run.ChooseAndStart("addition", 0);
    run.menus().GermGenerator->SetActive(false);
    auto* front = run.spawner().SpawnGerm()->GetComponent<Germ>();
    auto* back = run.spawner().SpawnGerm()->GetComponent<Germ>();
    front->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    back->transform()->SetLocalPosition(engine::Vector3(0.0f, 60.0f, 0.0f));
    front->StopMoving();
    // Lets the germ behind notice the stopped one 60 units below it in the same column.
    run.h.StepFrames(2);
    EXPECT_FALSE(back->moving);
    EXPECT_EQ(back->germsAhead, 1);
    const float y = back->transform()->localPosition().y;
    run.h.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(back->transform()->localPosition().y, y);
    // The front germ is moved aside, not destroyed, so it is its position that frees the way.
    front->transform()->SetLocalPosition(engine::Vector3(300.0f, -100.0f, 0.0f));
    run.h.StepFrames(2);
    EXPECT_TRUE(back->moving);
    EXPECT_EQ(back->germsAhead, 0);
    run.h.StepSeconds(0.5f);
    EXPECT_LT(back->transform()->localPosition().y, y);
}

TEST(TickrushRound, AGermThatReachesTheShipSplatsWithoutAPoint) {
    TickrushRun run;
    run.ChooseAndStart("addition", 0);
    run.menus().GermGenerator->SetActive(false);
    auto* germ = run.spawner().SpawnGerm()->GetComponent<Germ>();
    // The freezing kind is chosen on purpose: a splat without a point must not set off its effect.
    germ->germType = GermType::PANDEMIA;
    germ->transform()->SetLocalPosition(engine::Vector3(0.0f, -200.0f, 0.0f));
    int splats = 0;
    auto token = GameEvents::OnSplat.Add([&](GermInfo) { ++splats; });
    run.h.StepSeconds(4.0f);
    // The handler refers to a local counter, so it must be gone from the static event before the
    // test returns.
    GameEvents::OnSplat.Remove(token);
    EXPECT_EQ(splats, 1);
    EXPECT_TRUE(run.Germs().empty());
    EXPECT_EQ(run.ui().Score, 0u);
    EXPECT_EQ(GameController::sCurrentGameState, GameState::NORMAL);  // no freeze without a point
}

// A scored multiplying germ splats every other germ for a point, a second one among them
// sets off nothing more.
TEST(TickrushRound, ANukeScoresEveryGermOnceAndAFreezingGermFreezes) {
    TickrushRun run;
    run.ChooseAndStart("addition", 0);
    run.menus().GermGenerator->SetActive(false);
    std::vector<Germ*> germs;
    for (int i = 0; i < 4; ++i) germs.push_back(run.spawner().SpawnGerm()->GetComponent<Germ>());
    germs[0]->germType = GermType::MULTIPLY;
    germs[1]->germType = GermType::MULTIPLY;
    germs[2]->germType = GermType::VIRUS;
    germs[3]->germType = GermType::BACTERIA;
    germs[3]->transform()->SetLocalPosition(engine::Vector3(0.0f, 900.0f, 0.0f));  // far above the view
    // One point for this germ and one for each of the three others make 4. If the second
    // multiplying germ set off its own round of splats, the total could come out higher.
    germs[0]->Splat(true);
    EXPECT_EQ(run.ui().Score, 4u);
    run.h.StepFrame();
    EXPECT_TRUE(run.Germs().empty());

    auto* freezer = run.spawner().SpawnGerm()->GetComponent<Germ>();
    freezer->germType = GermType::PANDEMIA;
    freezer->Splat(true);
    EXPECT_EQ(run.ui().Score, 5u);
    EXPECT_EQ(GameController::sCurrentGameState, GameState::FREEZE_TRANSITION);
}

TEST(TickrushRound, FrozenGermsSlowAndTheVisibleOnesStop) {
    TickrushRun run(0.05f);
    run.ChooseAndStart("addition", 0);
    run.menus().GermGenerator->SetActive(false);
    // One germ inside the view and one above it: both slow down in a freeze, but only the visible
    // one comes to a halt.
    auto* seen = run.spawner().SpawnGerm()->GetComponent<Germ>();
    auto* above = run.spawner().SpawnGerm()->GetComponent<Germ>();
    seen->transform()->SetLocalPosition(engine::Vector3(-200.0f, 200.0f, 0.0f));
    above->transform()->SetLocalPosition(engine::Vector3(200.0f, 650.0f, 0.0f));
    run.h.StepFrame();
    ASSERT_TRUE(seen->isVisible);
    ASSERT_FALSE(above->isVisible);
    GameEvents::Freeze();
    run.h.StepSeconds(2.1f);
    EXPECT_TRUE(run.h.LogContains(engine::LogLevel::Info, "Still trying to freeze germ after frozen!"));
    ASSERT_EQ(GameController::sCurrentGameState, GameState::FROZEN);
    EXPECT_LT(seen->currentSpeed, 1.0f);
    EXPECT_EQ(seen->germSprite->color(), Germ::COLOR_FREEZE);
    const float seenY = seen->transform()->localPosition().y;
    const float aboveY = above->transform()->localPosition().y;
    run.h.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(seen->transform()->localPosition().y, seenY);
    EXPECT_LT(above->transform()->localPosition().y, aboveY);
    // 6.1 s after the freeze began, still before the thaw at 7 s, so the slowed speed can be read.
    // The next 3 s pass the end of the cycle at 9 s.
    run.h.StepSeconds(3.0f);
    EXPECT_NEAR(above->currentSpeed, 0.5f, 0.02f);
    run.h.StepSeconds(3.0f);
    EXPECT_EQ(GameController::sCurrentGameState, GameState::NORMAL);
    // This warning may or may not appear, so it is expected only once it has been found in the
    // log.
    if (run.h.LogContains(engine::LogLevel::Warning, "Still trying to thaw germ after thaw!")) {
        run.h.ExpectLog(engine::LogLevel::Warning, "Still trying to thaw germ after thaw!");
    }
    EXPECT_EQ(seen->germSprite->color(), Germ::COLOR_DEFAULT);
}

TEST(TickrushRound, AtTheEndGermsFlyOffAndAreGoneFiveSecondsLater) {
    TickrushRun run;
    run.ChooseAndStart("subtraction", 0);
    run.menus().GermGenerator->SetActive(false);
    auto* germ = run.spawner().SpawnGerm()->GetComponent<Germ>();
    germ->transform()->SetLocalPosition(engine::Vector3(0.0f, 100.0f, 0.0f));
    // The reference turns empty when the germ is destroyed, which the raw pointer could not show.
    engine::Ref<Germ> ref(germ);
    // A single tick is left, so the round ends after about one second instead of sixty.
    run.ui().Timer = 1;
    run.h.StepSeconds(1.1f);
    ASSERT_EQ(GameController::sCurrentGameState, GameState::FINISHED);
    const float y = germ->transform()->localPosition().y;
    run.h.StepSeconds(1.0f);
    ASSERT_TRUE(ref);
    // Germs in play move down towards the ship; a rising y shows this one leaving.
    EXPECT_GT(germ->transform()->localPosition().y, y);
    EXPECT_FALSE(germ->radarPoint);
    // About 5.3 s since the end of the round: 0.1 + 1.0 + 4.2.
    run.h.StepSeconds(4.2f);
    EXPECT_FALSE(ref);
    // A tap on a leaving germ selects nothing.
}

}  // namespace
}  // namespace tickrush_test
