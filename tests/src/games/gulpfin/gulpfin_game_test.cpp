// The Gulpfin scene played headless: spawning, eating, lives, timers, the end of a
// question and of the game, with scripted services.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/media/mixer.h"
#include "engine/media/silent_mixer.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/games/gulpfin/button_click.h"
#include "src/games/gulpfin/ui_scaling.h"
#include "src/games/shell/pop_up_message.h"
#include "tests/src/games/gulpfin/gulpfin_run.h"

namespace {

using namespace gulpfin_test;

// A missing label gives "(none)", which keeps it apart from a label that is present but empty, a
// state the count-down ends in.
std::string TextOf(const std::string& path) {
    auto* o = GulpfinRun::Find(path);
    return o != nullptr ? o->GetComponent<engine::ui::Text>()->text() : "(none)";
}

// The number of questions in a resource and the score a flawless game on it must give.
struct PerfectCase {
    int questions;
    int score;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PerfectCase; without it a failing case would be printed as raw bytes.
void PrintTo(const PerfectCase& c, std::ostream* os) { *os << c.questions << " questions, " << c.score; }

// A perfect game per question count, each on its own scene.
class GulpfinPerfectGame : public ::testing::TestWithParam<PerfectCase> {};

// A right fish is worth 100 / 10 / questions. With 4 questions that is 2.5, which single precision
// holds exactly, and 40 fish give 100. With 6 it is 1.666..., and the rounding over 60 additions
// leaves the sum just under 100, so cutting it to a whole number gives 99.
TEST_P(GulpfinPerfectGame, IsWorthAHundredExceptThatSixQuestionsTruncateTo99) {
    const PerfectCase c = GetParam();
    GulpfinRun run(MakeResource(c.questions));
    ASSERT_TRUE(run.PlayAll(Right));
    EXPECT_EQ(run.score->score, c.score);
    EXPECT_EQ(run.score->number_of_questions, c.questions);
    EXPECT_EQ(run.score->number_of_correct_answers, c.questions);
    // The leaderboard must be opened once, not again on a later step.
    EXPECT_EQ(run.leaderboards, 1);
    EXPECT_EQ(run.game().scoreAmountText->text(), "0") << "the last question's time-up resets the label";
}

// The last argument names each case after its count, such as 6Questions; gtest accepts only
// letters, digits and underscores in these names.
INSTANTIATE_TEST_SUITE_P(QuestionCounts, GulpfinPerfectGame,
                         ::testing::Values(PerfectCase{1, 100}, PerfectCase{2, 100}, PerfectCase{3, 100},
                                           PerfectCase{4, 100}, PerfectCase{5, 100}, PerfectCase{6, 99},
                                           PerfectCase{10, 100}),
                         [](const auto& testCase) { return std::to_string(testCase.param.questions) + "Questions"; });

// Follows the label from a question's start, through one fish, to the next question. With 3
// questions a fish is worth 3.33 and a question 33.33.
TEST(GulpfinGame, TheScoreLabelShowsTheRoundedScoreAgainstTheQuestionsMaximum) {
    GulpfinRun run(MakeResource(3));
    run.StartFirstQuestion();
    EXPECT_EQ(TextOf("Canvas/ScoreBox/ScoreAmount"), "0 / 33");
    // The first fish of a question always carries a right answer.
    ASSERT_TRUE(run.h.RunUntil([&] { run.Frame(); return !run.SwimmingFish().empty(); }, 20));
    auto fish = run.SwimmingFish();
    ASSERT_EQ(fish.size(), 1u);
    EXPECT_TRUE(fish[0]->isCorrect);
    // Fish take their answers from the list in order, so the first one carries entry 0.
    EXPECT_EQ(fish[0]->text->text, run.game().answerFishes[0].text);
    run.Eat(fish[0]);
    EXPECT_EQ(run.game().timesQuestionWasAnsweredCorrectly, 1);
    // 3.33 rounds to 3. The spacing after the slash differs from the label at the question's
    // start, and the comparison is exact.
    EXPECT_EQ(TextOf("Canvas/ScoreBox/ScoreAmount"), "3 /  33");
    EXPECT_FALSE(fish[0]->gameObject()->activeSelf());

    ASSERT_TRUE(run.PlayQuestion(Right));
    // The next question's instructions may take a few frames to show; the ASSERT after the loop
    // catches the case where they don't.
    for (int i = 0; i < 5 && !run.Shown("Canvas/Instructions"); ++i) run.Frame();
    ASSERT_TRUE(run.Shown("Canvas/Instructions"));
    // The quantity counts from one while the titles made by MakeResource count from zero, so the
    // second question reads 2/3 and Q1.
    EXPECT_EQ(TextOf("Canvas/Instructions/Quantity"), "2/3");
    EXPECT_EQ(TextOf("Canvas/Instructions/QuestionTitle"), "Q1");
    run.game().StartGame();
    // The maximum grows with the questions: two of three are worth 66.67, which shows as 67. This
    // tells rounding from cutting, which would give 66.
    EXPECT_EQ(TextOf("Canvas/ScoreBox/ScoreAmount"), "33 / 67");
    EXPECT_EQ(TextOf("Canvas/GameUI/QuestionText"), "Q1");
}

// Thirty fish at 0.1 s apart need about 3 s, the 200 frames last 10 s and the timer is set to 30
// s. The list therefore runs out long before the time does, and the quiet stretch after it shows
// that nothing more comes.
TEST(GulpfinGame, EatingEveryRightFishDoesNotEndAQuestionAndNoMoreThanThirtyFishCome) {
    GulpfinRun run(MakeResource(2), [](GulpfinGameController* c) {
        c->fishRespawnRate = 0.1f;
        c->resetTimer = 30.0f;
    });
    run.StartFirstQuestion();
    int seen = 0;
    for (int i = 0; i < 200; ++i) {
        run.Frame();
        for (auto* fish : run.SwimmingFish()) {
            // Every fish found is eaten or let go in the same frame, so none is counted twice.
            ++seen;
            if (fish->isCorrect) {
                run.Eat(fish);
            } else {
                run.LetGo(fish);
            }
        }
    }
    EXPECT_EQ(seen, 30);
    EXPECT_EQ(run.game().fishAppearingIndex, 30);
    EXPECT_EQ(run.game().timesQuestionWasAnsweredCorrectly, 10);
    EXPECT_EQ(run.game().currentQuestion, 0) << "the question runs until its time is up";
    EXPECT_GT(run.game().timer, 0.0f);
}

// Follows the life icons down through a question, checks that they are restored for the next, and
// then loses the last question the same way.
TEST(GulpfinGame, ThreeWrongFishEndAQuestionAndTheNextOneStartsWithThreeLives) {
    GulpfinRun run(MakeResource(2));
    run.StartFirstQuestion();
    // A copy of the full set: currentPlayerLives shrinks as fish are eaten, and the icons already
    // lost are still needed for the checks.
    const auto lives = run.game().playerLives;
    ASSERT_EQ(lives.size(), 3u);
    int wrong = 0;
    while (run.game().currentQuestion == 0 && wrong < 3) {
        run.Frame();
        for (auto* fish : run.SwimmingFish()) {
            if (fish->isCorrect) {
                run.LetGo(fish);
                continue;
            }
            run.Eat(fish);
            ++wrong;
            SCOPED_TRACE(wrong);
            // The third wrong fish ends the question, so the icons are checked after the first two
            // only.
            if (wrong < 3) {
                // After the first wrong fish 2 lives remain and icon 2 is off; after the second 1
                // remains and icon 1 is off. Icon 0 stays and shows the danger by its colour and
                // its faster pulse.
                EXPECT_EQ(run.game().currentPlayerLives.size(), static_cast<std::size_t>(3 - wrong));
                EXPECT_FALSE(lives[static_cast<std::size_t>(3 - wrong)]->activeSelf()) << "the last icon goes first";
                const auto colour = lives[0]->GetComponent<engine::ui::Image>()->color();
                EXPECT_EQ(colour, wrong == 1 ? engine::Color::Yellow() : engine::Color::Red());
                EXPECT_EQ(lives[0]->GetComponent<ZeltorKorvo::Gulpfin::UIScaling>()->speed, wrong == 1 ? 1.0f : 2.5f);
            }
            // Stops after one wrong fish, so that the next is looked up afresh in a later frame
            // and the lives are checked one loss at a time.
            break;
        }
    }
    run.Frame();
    EXPECT_EQ(run.game().currentQuestion, 1);
    EXPECT_EQ(run.game().markedQuestionsAsCorrect, 0);
    EXPECT_FALSE(run.Shown("Canvas/GameUI"));
    EXPECT_TRUE(run.SwimmingFish().empty()) << "the fish still swimming disappear";
    // The lives are checked once the instructions are up, when the next question has been
    // prepared.
    for (int i = 0; i < 5 && !run.Shown("Canvas/Instructions"); ++i) run.Frame();
    ASSERT_TRUE(run.Shown("Canvas/Instructions"));
    EXPECT_EQ(run.game().currentPlayerLives.size(), 3u);
    for (const auto& life : lives) {
        EXPECT_TRUE(life->activeSelf()) << life->name;
        EXPECT_EQ(life->GetComponent<engine::ui::Image>()->color(), engine::Color::Green());
        EXPECT_EQ(life->GetComponent<ZeltorKorvo::Gulpfin::UIScaling>()->speed, 0.5f);
    }
    // One request per question, in order: the second question's picture and sound are asked for
    // when the first has ended.
    EXPECT_EQ(run.assetsAskedFor, (std::vector<std::string>{"Q0", "Q1"}));

    // On the last question the third wrong fish ends the game on the next physics step.
    run.game().StartGame();
    ASSERT_TRUE(run.PlayQuestion(Wrong));
    ASSERT_TRUE(run.score.has_value());
    EXPECT_EQ(run.score->score, 0);
    EXPECT_EQ(run.score->number_of_questions, 2);
    EXPECT_EQ(run.score->number_of_correct_answers, 0);
    // Still the last question's index: losing the lives there doesn't move the counter on, unlike
    // time running out.
    EXPECT_EQ(run.game().currentQuestion, 1);
}

// Three questions are used so that a question ended twice would show: the counter would reach 2
// while the game still had a question to play.
TEST(GulpfinGame, TwoWrongFishInOneStepWithOneLifeLeftTakeOnlyThatLife) {
    GulpfinRun run(MakeResource(3), [](GulpfinGameController* c) {
        c->fishRespawnRate = 0.1f;
        c->resetTimer = 30.0f;
    });
    run.StartFirstQuestion();
    // Two lives go one by one; then two wrong fish are caught together.
    std::vector<EnemyManager*> held;
    int eaten = 0;
    // The limit covers a run that doesn't bring enough wrong fish; the ASSERT after the loop then
    // fails.
    for (int i = 0; i < 200 && held.size() < 2; ++i) {
        run.Frame();
        for (auto* fish : run.SwimmingFish()) {
            if (fish->isCorrect) {
                run.LetGo(fish);
            } else if (eaten < 2) {
                run.Eat(fish);
                // A held fish stays among the swimming ones, so the search keeps it from being
                // held a second time.
                ++eaten;
            } else if (held.size() < 2 && std::find(held.begin(), held.end(), fish) == held.end()) {
                // Paused so that it stays where it is put. The two are placed apart, at x = -5 and
                // x = -2, clear of each other until both are eaten.
                fish->Pause();
                fish->transform()->SetPosition(engine::Vector3(-5.0f + 3.0f * static_cast<float>(held.size()), 3.5f, 0.0f));
                held.push_back(fish);
            }
        }
    }
    ASSERT_EQ(held.size(), 2u);
    ASSERT_EQ(run.game().currentPlayerLives.size(), 1u);
    // The count of started sounds belongs to the silent mixer, so the test needs that one to be
    // current.
    auto* mixer = dynamic_cast<engine::media::SilentMixer*>(&engine::media::Mixer::Current());
    ASSERT_NE(mixer, nullptr);
    const int before = mixer->startedCount();
    run.EatTogether(held);
    EXPECT_FALSE(held[0]->gameObject()->activeSelf());
    EXPECT_FALSE(held[1]->gameObject()->activeSelf());
    // Each wrong fish plays the wrong answer and its bubble's pop.
    EXPECT_EQ(mixer->startedCount() - before, 4);
    // The lives went once: one question ended, and the next starts with all three.
    EXPECT_EQ(run.game().currentQuestion, 1);
    EXPECT_EQ(run.game().currentPlayerLives.size(), 3u);
    // Gives a second ending that came a few steps late the time to show.
    for (int i = 0; i < 10; ++i) run.Frame();
    EXPECT_EQ(run.game().currentQuestion, 1);
}

// One question that counts with 3 right fish. Three are eaten and the rest let go, so the question
// ends by the clock and not by lost lives.
TEST(GulpfinGame, TimeUpOnTheLastQuestionShowsTheLoadingWidgetAndCountsTheQuestionOnce) {
    GulpfinRun run(MakeResource(1), [](GulpfinGameController* c) {
        c->fishRespawnRate = 0.2f;
        c->resetTimer = 8.0f;
        c->timesQuestionNeedsToBeAnsweredCorrectly = 3;
    });
    run.StartFirstQuestion();
    int right = 0;
    // Ends when the time-up moves the counter from 0 to 1, past the only question.
    while (run.game().currentQuestion == 0) {
        run.Frame();
        for (auto* fish : run.SwimmingFish()) {
            // Further right fish are let go, which fixes the score at three fish.
            if (fish->isCorrect && right < 3) {
                run.Eat(fish);
                ++right;
            } else {
                run.LetGo(fish);
            }
        }
        // The timer is set to 8 and runs down, so it must stay below 9 while the question lasts.
        ASSERT_LT(run.game().timer, 9.0f);
    }
    // The time-up moved past the last question; the game over came on a later physics step.
    EXPECT_LT(run.game().timer, 0.0f);
    EXPECT_EQ(run.game().currentQuestion, 1);
    EXPECT_TRUE(run.Shown("Canvas/LoadingWidget")) << "nothing more is loaded after the last question";
    ASSERT_TRUE(run.score.has_value());
    EXPECT_EQ(run.score->number_of_correct_answers, 1);
    EXPECT_EQ(run.score->number_of_questions, 1);
    // With one question a fish is worth 100 / 10 = 10, and three were eaten.
    EXPECT_EQ(run.score->score, 30);
    EXPECT_TRUE(run.Shown("Canvas/LoadingWidget"));
    // One more frame, so that a leaderboard opened twice would be seen.
    run.Frame();
    EXPECT_EQ(run.leaderboards, 1);
}

// Plays two questions per case and eats a fixed number of right fish in each, so the expected
// count is 0 or 2.
TEST(GulpfinGame, TheRequirementDecidesWhetherAQuestionCounts) {
    struct Case {
        int needed;
        int rightEaten;
        int counted;
    };
    // With nothing needed a question counts without a catch; 4 of 5 falls one short; 5 of 5 shows
    // that reaching the number is enough; 10 of 10 takes all the right fish of a question.
    for (const Case& c : std::vector<Case>{{0, 0, 2}, {5, 4, 0}, {5, 5, 2}, {10, 10, 2}}) {
        SCOPED_TRACE(std::to_string(c.needed) + " needed, " + std::to_string(c.rightEaten) + " eaten");
        GulpfinRun run(MakeResource(2), [&c](GulpfinGameController* g) {
            // The default settings go in first, so that the requirement set after them stands.
            GulpfinRun::DefaultTune(g);
            g->timesQuestionNeedsToBeAnsweredCorrectly = c.needed;
        });
        int eatenThisQuestion = 0;
        int question = 0;
        ASSERT_TRUE(run.PlayAll([&](const EnemyManager& f) {
            // The callback sees fish from both questions, so its own count starts again when the
            // question changes.
            if (run.game().currentQuestion != question) {
                question = run.game().currentQuestion;
                eatenThisQuestion = 0;
            }
            // A false answer lets the fish go. Wrong fish are refused as well, so no life is lost
            // and the number of right fish alone decides.
            if (!f.isCorrect || eatenThisQuestion >= c.rightEaten) return false;
            ++eatenThisQuestion;
            return true;
        }));
        EXPECT_EQ(run.score->number_of_correct_answers, c.counted);
    }
}

// Records each change of the count-down label over 5 s and checks that the question's clock has
// been running all the while.
TEST(GulpfinGame, TheCountDownShowsThreeTwoOneAndGoWhileTheQuestionTimerRuns) {
    GulpfinRun run(MakeResource(1));
    run.StartFirstQuestion();
    EXPECT_FALSE(run.Shown("Canvas/PauseButton"));
    std::vector<std::string> shown;
    for (int i = 0; i < 100; ++i) {
        run.Frame();
        // Fish are let go so that no catch disturbs the question while the label is watched.
        for (auto* fish : run.SwimmingFish()) run.LetGo(fish);
        const std::string now = TextOf("Canvas/GameUI/CountDown");
        // Stores a text only when it differs from the last one, which turns 100 frames into a list
        // of five.
        if (shown.empty() || shown.back() != now) shown.push_back(now);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "Go!", ""}));
    EXPECT_TRUE(run.Shown("Canvas/PauseButton"));
    EXPECT_FALSE(run.game().gameTimerStarter());
    // 100 frames of 0.05 s: the timer started with the first fish, during the count-down.
    EXPECT_NEAR(run.game().timer, 10.0f - 5.0f, 0.1f);
    EXPECT_EQ(TextOf("Canvas/TimerBox/Timer"), "05");
}

// Takes the time at which each text first shows, and whether the pause button is there at that
// moment.
TEST(GulpfinGame, TheCountDownsTextsComeOnTimeAndThePauseButtonWithTheEmptyLabel) {
    GulpfinRun run(MakeResource(1));
    run.StartFirstQuestion();
    const float start = engine::Time::time();
    // When each text of the count-down first shows, in seconds from the start.
    struct Step {
        std::string text;
        float at;
        bool pauseShown;
    };
    std::vector<Step> steps;
    // 120 frames are 6 s, well past the last change at about 3.55 s, so a stray extra text would
    // be recorded too.
    for (int i = 0; i < 120; ++i) {
        run.Frame();
        for (auto* fish : run.SwimmingFish()) run.LetGo(fish);
        const std::string now = TextOf("Canvas/GameUI/CountDown");
        // The first frame is recorded as well, which is why the first step is expected at 0.05 s
        // and not at 0.
        if (steps.empty() || steps.back().text != now) {
            steps.push_back({now, engine::Time::time() - start, run.Shown("Canvas/PauseButton")});
        }
    }
    // The count is shown rounded, so "3" shows until it falls below 2.5; "go" has its
    // second once the count reaches 0.
    struct Expected {
        const char* text;
        float at;
    };
    // Counting down from 3: at 0.55 s the count is 2.45 and rounds to 2, at 1.55 s it is 1.45 and
    // rounds to 1, at 2.55 s it is 0.45 and rounds to 0, which shows as "Go!". One second later
    // the label is empty.
    const std::vector<Expected> expected = {{"3", 0.05f}, {"2", 0.55f}, {"1", 1.55f}, {"Go!", 2.55f}, {"", 3.55f}};
    // The loop indexes both lists by the same number, so their sizes must agree first.
    ASSERT_EQ(steps.size(), expected.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(steps[i].text, expected[i].text);
        // Changes fall on whole frames, so the tolerance is one frame of 0.05 s and a little for
        // rounding.
        EXPECT_NEAR(steps[i].at, expected[i].at, 0.06f);
        EXPECT_EQ(steps[i].pauseShown, i + 1 == steps.size()) << "the pause button comes with the empty label";
    }
    // From then on the label stays empty and the button shown.
    for (int i = 0; i < 40; ++i) run.Frame();
    EXPECT_EQ(TextOf("Canvas/GameUI/CountDown"), "");
    EXPECT_TRUE(run.Shown("Canvas/PauseButton"));
}

// A fish comes each second, so the two frames before the pause bring one fish and leave the next
// nearly a second away.
TEST(GulpfinGame, PausingFreezesTimersAndFishAndResumingBringsAFishAtOnce) {
    GulpfinRun run(MakeResource(1), [](GulpfinGameController* c) {
        c->fishRespawnRate = 1.0f;
        c->resetTimer = 20.0f;
    });
    run.StartFirstQuestion();
    run.Frame();
    run.Frame();
    const float countDown = run.game().gameTimerStarterNumber();
    const float timer = run.game().timer;
    auto fish = run.SwimmingFish();
    ASSERT_EQ(fish.size(), 1u);
    const auto at = fish[0]->transform()->position();
    run.game().PauseGame(true);
    EXPECT_TRUE(run.Shown("Canvas/PauseMenu"));
    EXPECT_TRUE(run.Shown("Canvas/PauseDimmer"));
    // Sixty frames are 3 s, enough for three more fish and the whole count of 3 if the pause
    // didn't hold them back.
    for (int i = 0; i < 60; ++i) run.Frame();
    EXPECT_EQ(run.game().gameTimerStarterNumber(), countDown);
    EXPECT_EQ(run.game().timer, timer);
    EXPECT_EQ(fish[0]->transform()->position(), at);
    EXPECT_EQ(run.game().fishAppearingIndex, 1);
    // The player's fish ignores the finger while paused.
    auto* click = run.player()->GetComponent<ZeltorKorvo::Gulpfin::ButtonClick>();
    const auto home = run.player()->transform()->position();
    // Called directly, since the drag handler itself must refuse to move the fish, whatever the
    // pause menu covers.
    click->OnMouseDrag(engine::Vector2(10.0f, 10.0f));
    EXPECT_EQ(run.player()->transform()->position(), home);

    run.game().PauseGame(false);
    EXPECT_FALSE(run.Shown("Canvas/PauseMenu"));
    // A single frame is far less than the 1 s between fish, so a second fish now can't come from
    // the ordinary spacing.
    run.Frame();
    EXPECT_EQ(run.game().fishAppearingIndex, 2) << "a fish enters right on resuming";
    EXPECT_NE(fish[0]->transform()->position(), at);
    EXPECT_LT(run.game().gameTimerStarterNumber(), countDown);
}

// Calls the drag handler directly, first at normal speed and then with time slowed to half.
TEST(GulpfinGame, TheFishFollowsTheFingerAFifthOfTheWayAndOnlyAtNormalSpeed) {
    GulpfinRun run(MakeResource(1));
    auto* click = run.player()->GetComponent<ZeltorKorvo::Gulpfin::ButtonClick>();
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // Starting at the origin makes the sums plain: a fifth of the way to (5, 2) is (1, 0.4).
    run.player()->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    // The handler takes screen coordinates, so the world point is projected first.
    const engine::Vector3 screen = camera->WorldToScreenPoint(engine::Vector3(5.0f, 2.0f, 0.0f));
    click->OnMouseDrag(engine::Vector2(screen.x, screen.y));
    const auto moved = run.player()->transform()->position();
    EXPECT_NEAR(moved.x, 1.0f, 1e-3f);
    EXPECT_NEAR(moved.y, 0.4f, 1e-3f);
    // Swimming right the fish turns round and keeps upright.
    for (int i = 0; i < 30; ++i) {
        click->OnMouseDrag(engine::Vector2(screen.x, screen.y));
        run.h.StepFrame();
    }
    auto* t = run.player()->transform();
    EXPECT_LT(t->right().x, -0.9f) << "facing right: the picture's left-facing front turned round";
    // A half turn in the plane alone would put the picture's top at the bottom. Rotation and
    // vertical scale are therefore checked together: a negative scale can set it upright again,
    // and neither value alone tells how it is drawn.
    EXPECT_GT((t->rotation() * engine::Vector3(0.0f, t->localScale().y, 0.0f)).y, 0.0f) << "drawn upright";

    engine::Time::SetTimeScale(0.5f);
    const auto before = run.player()->transform()->position();
    // The corner of the screen is far from the fish, so any pull towards the finger would show.
    click->OnMouseDrag(engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(run.player()->transform()->position(), before);
}

// Cuts the tank to eight fish and keeps them all in it, so that later spawn ticks find nothing to
// take.
TEST(GulpfinGame, ASpawnTickWithAnEmptyPoolBringsNoFish) {
    constexpr int kPool = 8;
    GulpfinRun run(MakeResource(1), [](GulpfinGameController* c) {
        c->fishRespawnRate = 0.1f;
        c->resetTimer = 30.0f;
        // A smaller tank: only the first fish stay in the pool.
        auto children = c->parentOfFishes->transform()->children();
        // Detached fish no longer count as children of the tank, and switching them off keeps them
        // out of the scene.
        for (std::size_t i = kPool; i < children.size(); ++i) {
            children[i]->SetParent(nullptr);
            children[i]->gameObject()->SetActive(false);
        }
    });
    run.StartFirstQuestion();
    // Nobody eats and nothing reaches the edges: the pool runs dry. Each fish stops in the
    // middle of the tank, clear of its lane's entrance, so that the next one can come in.
    for (int i = 0; i < 40; ++i) {
        run.Frame();
        const auto swimming = run.SwimmingFish();
        for (std::size_t k = 0; k < swimming.size(); ++k) {
            auto* fish = swimming[k];
            // A fish is moved once, when first seen. Places are 1.3 apart, from x = -5 for the
            // first to x = 4.1 for the eighth, and its lane's height is kept.
            if (fish->state() != EnemyManager::FishState::Pause) {
                const auto at = fish->transform()->position();
                fish->transform()->SetPosition(engine::Vector3(-5.0f + 1.3f * static_cast<float>(k), at.y, at.z));
            }
            fish->Pause();
        }
    }
    EXPECT_TRUE(run.game().poolOfFishes.empty());
    // The index stays at 8: a tick without a free fish must not use up an entry of the list, or
    // that answer would be lost.
    EXPECT_EQ(run.game().fishAppearingIndex, kPool);
    ASSERT_EQ(run.SwimmingFish().size(), static_cast<std::size_t>(kPool));
    // A fish that leaves the tank comes back to the pool and the list goes on.
    run.LetGo(run.SwimmingFish()[0]);
    // Three frames are 0.15 s, longer than the 0.1 s between ticks. One fish is free, so the index
    // moves by exactly one.
    for (int i = 0; i < 3; ++i) run.Frame();
    EXPECT_EQ(run.game().fishAppearingIndex, kPool + 1);
}

// A resource that gives nothing to play, with a name for the failure trace.
struct EmptyCase {
    const char* name;
    Resource resource;
};

TEST(GulpfinGame, AResourceWithNothingToEatShowsResourceIsEmpty) {
    Resource none;
    Resource unplayable;
    // Both questions exist, but neither has a right answer, so neither can be played.
    unplayable.questions = {MakeQuestion("no answers", {}), MakeQuestion("no right answer", {{"a", false}, {"b", false}})};
    for (const auto& c : std::vector<EmptyCase>{{"no questions", none}, {"no playable question", unplayable}}) {
        SCOPED_TRACE(c.name);
        GulpfinRun run(c.resource);
        auto* popup = GulpfinRun::Find("Canvas/PopUpMessage");
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->activeInHierarchy());
        auto* message = popup->GetComponent<PopUpMessage>();
        EXPECT_EQ(message->messageString, "Resource is Empty");
        EXPECT_EQ(message->buttonString, "EXIT");
        EXPECT_FALSE(run.Shown("Canvas/LoadingWidget"));
        // With nothing to play, no picture or sound may be requested.
        EXPECT_TRUE(run.assetsAskedFor.empty());
        // The button's handler is called directly; it must leave through the same exit that the
        // run counts.
        message->button->onClick.Invoke();
        EXPECT_EQ(run.exits, 1);
    }
}

// Mixes three kinds of question: with right answers only, with a wrong one only, and with both.
TEST(GulpfinGame, AQuestionWithoutARightAnswerIsLeftOutAndOneWithoutWrongAnswersIsAllRightFish) {
    Resource r;
    r.questions = {MakeQuestion("all right", {{"a", true}, {"b", true}}), MakeQuestion("none right", {{"x", false}}),
                   MakeQuestion("mixed", {{"a", true}, {"x", false}})};
    GulpfinRun run(r);
    // The second question is dropped when the resource is loaded, so totals and worth are based on
    // two.
    ASSERT_EQ(run.game().resource.questions.size(), 2u);
    // Without wrong answers to fill in, all thirty fish of the first question are right.
    EXPECT_EQ(run.game().amountOfRightAnswers, 30);
    // The divisions are written in the order that gives the same single-precision value, as the
    // comparison is exact.
    EXPECT_EQ(run.game().amountPerFish, 100.0f / 30.0f / 2.0f);
    ASSERT_TRUE(run.PlayAll(Right));
    EXPECT_EQ(run.score->number_of_questions, 2);
    EXPECT_EQ(run.score->number_of_correct_answers, 2);
    // Each question is worth 50. Thirty fish at 1.67 make up the first, so the worth of a fish
    // must be worked out anew for the mixed one, which has fewer right fish.
    EXPECT_EQ(run.score->score, 100);
}

// Loses a game on purpose to reach the leaderboard quickly, then uses the two actions it was
// given.
TEST(GulpfinGame, ReplayReloadsTheSceneAndExitLeavesThroughTheHub) {
    GulpfinRun run(MakeResource(1));
    ASSERT_TRUE(run.PlayAll(Wrong));
    // Both actions are handed over with the leaderboard; calling an empty std::function would
    // throw.
    ASSERT_TRUE(run.replayAction && run.exitAction);
    // Refers to the old controller without keeping it alive, so it turns false when the scene is
    // unloaded.
    engine::Ref<GulpfinGameController> first(&run.game());
    run.replayAction();
    run.Frame();
    run.Frame();
    EXPECT_FALSE(first);
    ASSERT_NE(GulpfinGameController::Instance(), nullptr);
    // Here run.game() gives the new scene's controller, which must start from zero and not carry
    // over the finished game.
    EXPECT_EQ(run.game().currentScore, 0.0f);
    EXPECT_TRUE(run.Shown("Canvas/Intro"));
    run.game().ExitGame();
    // One exit, from the call just made: the replay before it must not have counted as one.
    EXPECT_EQ(run.exits, 1);
    EXPECT_TRUE(run.Shown("Canvas/LoadingWidget"));
}

}  // namespace
