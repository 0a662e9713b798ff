/*
 * Checks everything around a Tickrush round: the menus, the number choice, the object pool, the
 * spawner, markers and splats, sound, and the tutorial. Most tests build a TickrushRun, act
 * through the menu methods, on-screen clicks or GameEvents, step frames where a result needs time,
 * and then read the components' state. The chosen numbers and operations live in the static
 * GameDetails, which is why tests can inspect or fill them without going through a menu. The
 * tutorial tests share a fixture that walks the menus up to the tutorial and starts it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/routine/scheduler.h"
#include "src/data/persistence.h"
#include "src/games/tickrush/action_button.h"
#include "src/games/tickrush/enemy_radar.h"
#include "src/games/tickrush/game_events.h"
#include "src/games/tickrush/object_pool.h"
#include "src/games/tickrush/selector_button.h"
#include "src/games/tickrush/sound_manager.h"
#include "src/games/tickrush/splat.h"
#include "src/games/tickrush/tutorial_germ.h"
#include "src/games/tickrush/tutorial_menu.h"
#include "tests/src/games/tickrush/tickrush_run.h"

namespace tickrush_test {
namespace {

using Mode = InstructionController::InstructionMode;

// An empty reference counts as hidden, and so does an active object under an inactive parent.
bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }

TEST(TickrushSetUp, TheMenusStepForwardAndBackByMode) {
    TickrushRun run;
    auto& m = run.menus();
    EXPECT_EQ(m.mode, Mode::START);
    EXPECT_TRUE(Shown(m.StartPanel));
    EXPECT_FALSE(Shown(m.Background));
    struct Step {
        bool forward;
        Mode after;
        // A member pointer lets each row name a panel, which the loop then reads from the live
        // controller with `m.*`.
        engine::Ref<engine::GameObject> InstructionController::*panel;
    };
    // Each row gives the state after its step: four steps forward to the prompt, then four back to
    // the start, so each transition is checked in both directions.
    const std::vector<Step> steps = {
        {true, Mode::OPERATOR_SELECT, &InstructionController::OperationPanel},
        {true, Mode::DIFFICULTY_SELECT, &InstructionController::DifficultySelectPanel},
        {true, Mode::CUSTOM_SELECT, &InstructionController::CustomSelectPanel},
        {true, Mode::TUTORIAL_PROMPT, &InstructionController::TutorialPrompt},
        {false, Mode::CUSTOM_SELECT, &InstructionController::CustomSelectPanel},
        {false, Mode::DIFFICULTY_SELECT, &InstructionController::DifficultySelectPanel},
        {false, Mode::OPERATOR_SELECT, &InstructionController::OperationPanel},
        {false, Mode::START, &InstructionController::StartPanel},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        if (steps[i].forward) {
            m.OnNext();
        } else {
            m.OnBack();
        }
        EXPECT_EQ(m.mode, steps[i].after);
        EXPECT_TRUE(Shown(m.*steps[i].panel));
        EXPECT_EQ(Shown(m.Background), steps[i].after != Mode::START);
    }
    // Expected before the call that logs it. Going back from START has nowhere to go, so the mode
    // must stay as it is.
    run.h.ExpectLog(engine::LogLevel::Error, "Trying to move backward with an invalid instruction mode! START");
    m.OnBack();
    EXPECT_EQ(m.mode, Mode::START);
}

TEST(TickrushSetUp, NextButtonsShowOnlyOnceTheirChoiceIsMade) {
    TickrushRun run;
    auto& m = run.menus();
    ASSERT_TRUE(run.ui_.Click("Canvas/Stage/StartPanel/StartButton"));
    run.h.StepFrame();
    EXPECT_FALSE(Shown(m.OperatorNextButton));
    ASSERT_TRUE(run.ui_.Click("Canvas/Stage/OperationPanel/Subtraction"));
    ASSERT_TRUE(run.ui_.Click("Canvas/Stage/OperationPanel/Division"));
    // The choice of operation is exclusive: Division replaces Subtraction instead of joining it,
    // leaving one entry.
    ASSERT_EQ(GameDetails::operationList.size(), 1u);
    EXPECT_EQ(GameDetails::operationList[0], &OperationType::DIVISION);
    EXPECT_EQ(m.operatorText->text(), "\xC3\xB7");
    // Button 3 is Division and button 1 is Subtraction, so the button clicked first must have
    // returned to the deselected look.
    EXPECT_EQ(m.OperatorButtons[3]->image->sprite(), m.modeSelected);
    EXPECT_EQ(m.OperatorButtons[1]->image->sprite(), m.modeDeselected);
    EXPECT_TRUE(Shown(m.OperatorNextButton));
    ASSERT_TRUE(run.ui_.Click("Canvas/Stage/OperationPanel/OperatorNextButton"));
    run.h.StepFrame();
    EXPECT_FALSE(Shown(m.DifficultyNextButton));
    ASSERT_TRUE(run.ui_.Click("Canvas/Stage/DifficultySelectPanel/HardButton"));
    EXPECT_TRUE(Shown(m.DifficultyNextButton));
    // The mode buttons run in order of difficulty, with easy at 0 and hard at 2.
    EXPECT_EQ(m.ModeButtons[2]->sprite(), m.modeSelected);
    EXPECT_EQ(m.ModeButtons[0]->sprite(), m.modeDeselected);
}

// Hard shows 0..20 on and locked; custom afterwards unlocks them and shows them off.
TEST(TickrushSetUp, HardLocksTheNumbersOnAndCustomUnlocksThemOff) {
    TickrushRun run;
    auto& m = run.menus();
    m.OnNext();
    m.OnNext();
    m.AddHardNumbers();
    for (auto* list : {&m.Operand1Buttons, &m.Operand2Buttons}) {
        // 0 to 20 inclusive makes 21 buttons, and a button's index is its number.
        ASSERT_EQ(list->size(), 21u);
        for (auto& b : *list) {
            EXPECT_TRUE(b->bIsOn);
            EXPECT_FALSE(b->button->interactable());
            EXPECT_EQ(b->Backing->sprite(), m.TextureButtonOn);
        }
    }
    // The control that selects all numbers is hidden while the numbers are locked, and comes back
    // with custom below.
    EXPECT_FALSE(m.AllOperand1->activeSelf());
    EXPECT_EQ(m.SelectOperand1->text(), "tick_rush_selected_a");
    // Easy replaces hard's selection and does not add to it: 5 stays on while 6 goes off.
    m.AddEasyNumbers();
    EXPECT_TRUE(m.Operand1Buttons[5]->bIsOn);
    EXPECT_FALSE(m.Operand1Buttons[6]->bIsOn);
    // Custom starts from an empty selection, so nothing of the easy set carries over.
    m.OnCustom();
    for (auto& b : m.Operand1Buttons) {
        EXPECT_FALSE(b->bIsOn);
        EXPECT_TRUE(b->button->interactable());
    }
    EXPECT_TRUE(m.AllOperand1->activeSelf());
    EXPECT_EQ(m.TapToView1->text(), "tick_rush_tap_to_edit");
    EXPECT_EQ(GameDetails::gameType, GameDetails::GameType::CUSTOM);
}

// With custom numbers and no second operand the play button turns off half a second
// after the set became empty, through one delayed switch-off and not one per frame.
TEST(TickrushSetUp, ThePlayButtonGoesOffOnceHalfASecondAfterTheChoiceBreaks) {
    TickrushRun run(0.05f);
    auto& m = run.menus();
    m.OnNext();
    m.OperatorButtons[0]->OnClick();
    m.OnNext();
    m.OnCustom();
    m.OnNext();
    ASSERT_EQ(m.mode, Mode::CUSTOM_SELECT);
    run.h.StepFrame();
    // An operation alone is not enough: without operands the button is hidden and the sum shows a
    // question mark.
    EXPECT_FALSE(Shown(m.PlayButton));
    EXPECT_EQ(m.operand1Text->text(), "?");
    m.Operand1Buttons[4]->OnClick();
    m.Operand1Buttons[9]->OnClick();
    m.Operand2Buttons[3]->OnClick();
    run.h.StepFrame();
    EXPECT_TRUE(Shown(m.PlayButton));
    EXPECT_TRUE(m.PlayButtonAnimator->GetBool("PlayButtonOn"));
    // With 4 and 9 both chosen the text shows a single number, 9, which here is both the later and
    // the larger pick.
    EXPECT_EQ(m.operand1Text->text(), "9");
    EXPECT_EQ(m.operand2Text->text(), "3");
    m.Operand2Buttons[3]->OnClick();  // the second set is empty again
    run.h.StepFrame();
    EXPECT_EQ(m.operand2Text->text(), "?");
    // The animator flag drops at once, while the object itself stays visible until the delay has
    // run out.
    EXPECT_FALSE(m.PlayButtonAnimator->GetBool("PlayButtonOn"));
    // Counted after the delayed switch-off has started, so an equal count later means that the
    // frames in between added none. At 0.05 s a frame, the 0.3 s below is about six frames.
    const int routines = engine::Scheduler::Current()->Count();
    run.h.StepSeconds(0.3f);
    EXPECT_EQ(engine::Scheduler::Current()->Count(), routines);  // no new routine per frame
    EXPECT_TRUE(Shown(m.PlayButton));
    // The two waits add up to 0.6 s, which is past the half second.
    run.h.StepSeconds(0.3f);
    EXPECT_FALSE(Shown(m.PlayButton));
    // Ready again before the delay ends: the button stays.
    m.Operand2Buttons[3]->OnClick();
    run.h.StepFrame();
    EXPECT_TRUE(Shown(m.PlayButton));
    m.Operand2Buttons[3]->OnClick();
    // The choice is broken for only 0.2 s. The 0.6 s wait after the repair runs past the moment
    // when the pending switch-off would have hidden the button, so it shows that the repair
    // cancels its effect.
    run.h.StepSeconds(0.2f);
    m.Operand2Buttons[3]->OnClick();
    run.h.StepSeconds(0.6f);
    EXPECT_TRUE(Shown(m.PlayButton));
}

TEST(TickrushSetUp, PlayingNeedsBothOperandSetsAndAnOperation) {
    TickrushRun run;
    auto& m = run.menus();
    // Setting the mode directly skips the menus, so both operand sets and the operation list are
    // still empty.
    m.mode = Mode::CUSTOM_SELECT;
    // The check looks at the first operands, then the second, then the operations, and stops at
    // the first gap. Filling one gap at a time brings up the next message, and the mode does not
    // change until all three are present.
    run.h.ExpectLog(engine::LogLevel::Error, "no first operands");
    m.CheckListsBeforePlaying();
    GameDetails::ToggleSelection(GameDetails::NUMBER_TYPE::FIRST, 2);
    run.h.ExpectLog(engine::LogLevel::Error, "no second operands");
    m.CheckListsBeforePlaying();
    GameDetails::ToggleSelection(GameDetails::NUMBER_TYPE::SECOND, 2);
    run.h.ExpectLog(engine::LogLevel::Error, "no operators");
    m.CheckListsBeforePlaying();
    EXPECT_EQ(m.mode, Mode::CUSTOM_SELECT);
    GameDetails::operationList = {&OperationType::ADDITION};
    m.CheckListsBeforePlaying();
    EXPECT_EQ(m.mode, Mode::TUTORIAL_PROMPT);
    // The play click at the prompt starts the game at once.
    m.OnTutorialNo();
    EXPECT_TRUE(Shown(m.GamePanel));
    EXPECT_TRUE(m.GermGenerator->activeSelf());
    EXPECT_FALSE(Shown(m.TutorialPrompt));
}

TEST(TickrushSetUp, AllAndClearFillAndEmptyOneOperand) {
    TickrushRun run;
    auto& m = run.menus();
    m.OnCustom();
    // The ActionButton is found from its "all" control by searching up the hierarchy. It serves
    // the first operand only, which is why the second set has to stay empty below.
    auto* all = m.AllOperand1->GetComponentInParent<ActionButton>();
    ASSERT_NE(all, nullptr);
    all->OnAllClick();
    // Zero counts as a number, so the full set has 21 entries and the last button is index 20.
    EXPECT_EQ(GameDetails::FirstSelectedOperands().size(), 21u);
    EXPECT_TRUE(m.Operand1Buttons[20]->bIsOn);
    EXPECT_TRUE(GameDetails::SecondSelectedOperands().empty());
    all->OnClearClick();
    EXPECT_TRUE(GameDetails::FirstSelectedOperands().empty());
    EXPECT_FALSE(m.Operand1Buttons[20]->bIsOn);
}

TEST(TickrushSetUp, ThePoolBuffersCopiesAndNamesNewOnesAfterTheirTemplate) {
    TickrushRun run;
    auto* holder = engine::GameObject::Create("Holder");
    // Under an inactive holder the templates are inactive in the scene, even though their own
    // flags are on.
    holder->SetActive(false);
    std::vector<engine::GameObject*> templates;
    for (const char* name : {"A", "B", "C", "D"}) templates.push_back(engine::GameObject::Create(name, holder->transform()));
    auto* poolObject = engine::GameObject::Create("Pool");
    auto* pool = poolObject->AddComponent<ZeltorKorvo::Tundrel::ObjectPool>();
    for (auto* t : templates) pool->ObjectPrefabs.emplace_back(t);
    // Only the first two of the four templates get an amount. The others fall back to 3 copies,
    // which gives 1, 2, 3, 3.
    pool->AmountToBuffer = {1, 2};
    pool->Init();
    ASSERT_EQ(pool->PooledObjects.size(), 4u);
    const std::vector<std::size_t> counts = {1, 2, 3, 3};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(pool->PooledObjects[i].size(), counts[i]) << i;
    // With `true` the pool hands out only what it has buffered. A had one copy, so the second
    // request gives null.
    auto* first = pool->GetObjectForType("A", true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "A");
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(pool->GetObjectForType("A", true), nullptr);
    // With `false` an empty pool makes a new copy, but only for a type it knows: "Z" still gives
    // null.
    auto* made = pool->GetObjectForType("A", false);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name, "A");
    EXPECT_EQ(pool->GetObjectForType("Z", false), nullptr);
    pool->PoolObject(made);
    // `first` is still out, so the returned copy is the only one in A's pool. Returning an object
    // also switches it off.
    EXPECT_EQ(pool->PooledObjects[0].size(), 1u);
    EXPECT_FALSE(made->activeSelf());
}

TEST(TickrushSetUp, TheSpawnerUsesTheDifficultysDelaysAndStaysInsideTheField) {
    TickrushRun run;
    auto& s = run.spawner();
    struct Case {
        GameDetails::GameType type;
        DificultyMinMax ObjectSpawner::*range;
    };
    // INVALID is no difficulty of its own and falls back to the easy delays.
    const std::vector<Case> cases = {{GameDetails::GameType::EASY, &ObjectSpawner::easy},
                                     {GameDetails::GameType::MEDIUM, &ObjectSpawner::normal},
                                     {GameDetails::GameType::HARD, &ObjectSpawner::hard},
                                     {GameDetails::GameType::CUSTOM, &ObjectSpawner::custom},
                                     {GameDetails::GameType::INVALID, &ObjectSpawner::easy}};
    for (const auto& c : cases) {
        EXPECT_EQ(s.RangeFor(c.type).min, (s.*c.range).min);
        EXPECT_EQ(s.RangeFor(c.type).max, (s.*c.range).max);
    }
    // The menus are skipped here, so the numbers and the operation a germ's sum is made from are
    // set by hand.
    GameDetails::AddDifficultyNumbers(5);
    GameDetails::operationList = {&OperationType::ADDITION};
    int left = 0;
    for (int i = 0; i < 40; ++i) {
        auto* germ = s.SpawnGerm();
        ASSERT_NE(germ, nullptr);
        const auto p = germ->transform()->localPosition();
        // Germs spawn at a random x within 350 of the centre, at a fixed height of 720 - 110 =
        // 610.
        EXPECT_LE(std::fabs(p.x), 350.0f);
        EXPECT_FLOAT_EQ(p.y, 720.0f - 110.0f);
        left += p.x < 0.0f ? 1 : 0;
        auto* g = germ->GetComponent<Germ>();
        ASSERT_TRUE(g->radarPoint);
        EXPECT_EQ(g->radarPoint->gameObject()->name, EnemyRadar::NameOf(g->germType));
        engine::Object::Destroy(germ);
    }
    // An even spread would put about 20 of the 40 germs on the left. Accepting 11 to 29 allows for
    // chance, yet still catches a spawner that favours one side.
    EXPECT_GT(left, 10);
    EXPECT_LT(left, 30);
}

TEST(TickrushSetUp, MarkersAndSplatsTakeTheKindsLook) {
    struct Case {
        GermType type;
        const char* colour;
        const char* name;
        const char* splat;
    };
    const std::vector<Case> cases = {{GermType::MULTIPLY, "#ffba1a", "MULTIPLY", "SPRITE_SPLATMULTIPLY"},
                                     {GermType::PANDEMIA, "#7355fb", "PANDEMIA", "SPRITE_SPLATPANDEMIA"},
                                     {GermType::BACTERIA, "#2fc276", "BACTERIA", "SPRITE_SPLATBACTERIA"},
                                     {GermType::VIRUS, "#fe5bf2", "VIRUS", "SPRITE_SPLATVIRUS"}};
    for (const auto& c : cases) {
        EXPECT_EQ(EnemyRadar::ColourOf(c.type), c.colour);
        EXPECT_EQ(EnemyRadar::NameOf(c.type), c.name);
        EXPECT_STREQ(Splat::SpriteName(c.type), c.splat);
    }
    // NUM_TYPES is the end of the enum and not a kind, so it has no sprite.
    EXPECT_EQ(Splat::SpriteName(GermType::NUM_TYPES), nullptr);
    // A germ beyond the top-right corner shows its marker in that corner.
    const engine::Rect r(-400.0f, -330.0f, 800.0f, 660.0f);
    // The rect starts at (-400, -330) and is 800 by 660, so it ends at (400, 330). Both
    // coordinates of (700, 900) are cut to that corner, while z passes through unchanged.
    const auto at = EnemyRadar::EdgePoint(r, engine::Vector3(700.0f, 900.0f, 3.0f));
    EXPECT_FLOAT_EQ(at.x, 400.0f);
    EXPECT_FLOAT_EQ(at.y, 330.0f);
    EXPECT_FLOAT_EQ(at.z, 3.0f);
}

TEST(TickrushSetUp, EffectsAndMusicFollowTheSwitches) {
    TickrushRun run;
    auto* sounds = run.Find<SoundManager>("GameController");
    // The switches are written through a Persistence of the test's own, so the sound manager must
    // take them from the stored settings at the time of each event.
    ZeltorKorvo::Persistence prefs;
    prefs.SetSFXVolume(false);
    prefs.SetMusicVolume(false);
    sounds->_buttonSFXSource->SetClip(sounds->s_SFXNumberClick);
    // Started by hand so that there is a sound to stop: with effects off, a click has to silence
    // the source as well as play nothing new.
    sounds->_buttonSFXSource->Play();
    GameEvents::ForwardButtonClick();
    EXPECT_FALSE(sounds->_buttonSFXSource->isPlaying());  // stopped, and nothing new
    GameEvents::GameStart();
    EXPECT_FALSE(sounds->_bgmSource->isPlaying());
    prefs.SetSFXVolume(true);
    prefs.SetMusicVolume(true);
    GameEvents::ForwardButtonClick();
    EXPECT_TRUE(sounds->_buttonSFXSource->isPlaying());
    EXPECT_EQ(sounds->_buttonSFXSource->clip(), sounds->s_SFXFWButtonClick);
    // The first shot starts the laser. The second finds it still playing and only logs the
    // warning.
    sounds->ShootLaser(nullptr);
    EXPECT_TRUE(sounds->_laserSFXSource->isPlaying());
    run.h.ExpectLog(engine::LogLevel::Warning, "Trying to play laser when already playing!");
    sounds->ShootLaser(nullptr);
    GameEvents::GameStart();
    EXPECT_TRUE(sounds->_bgmSource->isPlaying());
    EXPECT_TRUE(sounds->_bgmSource->loop());
    run.menus().GermGenerator->SetActive(false);
    sounds->StopGameSounds();
    EXPECT_FALSE(sounds->_bgmSource->isPlaying());
    EXPECT_FALSE(sounds->_laserSFXSource->isPlaying());
    for (const auto* clip : {&sounds->s_BGMMain, &sounds->s_SFXSplat, &sounds->s_SFXFreeze, &sounds->s_SFXThaw}) {
        ASSERT_TRUE(*clip);
        // A minimum length shows that each clip holds actual sound and is not merely an object
        // without samples.
        EXPECT_GT((*clip)->Length(), 0.05f);
    }
}

// The tutorial: its ten steps, each advance on the solve of the germ at hand.
class TickrushTutorial : public ::testing::Test {
protected:
    // Runs at 60 frames a second because the dimmer test counts single frames. It picks the first
    // operation and the easy numbers, passes the check that opens the prompt, and answers yes.
    // `menu` stays null if the panel is not found, so each test asserts it first.
    TickrushTutorial() : run(1.0f / 60.0f) {
        auto& m = run.menus();
        m.OnNext();
        m.OperatorButtons[0]->OnClick();
        m.OnNext();
        m.AddEasyNumbers();
        m.OnNext();
        m.CheckListsBeforePlaying();
        m.OnTutorialYes();
        run.h.StepFrames(2);
        menu = run.Find<TutorialMenu>("Canvas/Stage/TutorialPanel");
    }
    // Looks the germ up afresh on each call and gives null for an unknown name, which the callers
    // do not check.
    TutorialGerm* Germ(const char* name) { return run.Find<TutorialGerm>(std::string("Canvas/Stage/TutorialPanel/") + name); }
    TickrushRun run;
    TutorialMenu* menu = nullptr;
};

TEST_F(TickrushTutorial, TheStepsFollowTheTable) {
    ASSERT_NE(menu, nullptr);
    const auto& table = TutorialMenu::StepTable();
    ASSERT_EQ(table.size(), 10u);
    ASSERT_EQ(menu->stateList.size(), 10u);
    // After the opening step, which focuses nothing, the focus alternates: a germ to tap at each
    // odd index, the keypad for its answer at each even one, and the button into the game at index
    // 9.
    const std::vector<engine::Ref<engine::GameObject>> focus = {{},        menu->Pink1,      menu->NumberList, menu->Green,
                                                                menu->NumberList, menu->Freeze, menu->NumberList, menu->Explode,
                                                                menu->NumberList, menu->GoToGame};
    for (std::size_t i = 0; i < 10; ++i) {
        // Text keys count from one and the table from zero, so step 0 uses the key ending in 1.
        EXPECT_EQ(std::string(table[i].key), "tick_rush_tutorial_" + std::to_string(i + 1));
        EXPECT_EQ(menu->stateList[i].objToFocus.Get(), focus[i].Get()) << i;
    }
    EXPECT_EQ(table[1].offset, engine::Vector3(-180.0f, 0.0f, -35.0f));
    EXPECT_EQ(table[5].offset, engine::Vector3(0.0f, -125.0f, -35.0f));
    EXPECT_EQ(menu->currentState, 0);
    EXPECT_EQ(menu->helpText->text(), "tick_rush_tutorial_1");
}

TEST_F(TickrushTutorial, WalksThroughEveryGermAndStartsTheRound) {
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(run.ui_.Click("Canvas/Stage/TutorialPanel/NextButton"));
    EXPECT_EQ(menu->currentState, 1);
    EXPECT_FALSE(menu->nextButton->activeSelf());
    int splats = 0;
    // The handler refers to the local `splats`, so it has to be removed before the test ends.
    auto token = GameEvents::OnTutorialSplat.Add([&](GermInfo) { ++splats; });
    const char* germs[3] = {"Pink1", "Green", "Freeze"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(germs[i]);
        Germ(germs[i])->OnClick();
        // Each germ takes two steps, one for the tap and one for the solve: Pink1 goes to 2 and
        // then 3, Green to 4 and 5, Freeze to 6 and 7.
        EXPECT_EQ(menu->currentState, 2 + 2 * i);
        // Each germ shows a sum of its own, and its answer is what shoots it.
        const std::string answer = Germ(germs[i])->AnswerText();
        EXPECT_EQ(Germ(germs[i])->operandOneText->text() + " + " + Germ(germs[i])->operandTwoText->text() + " = " + answer,
                  std::vector<std::string>({"1 + 1 = 2", "2 + 1 = 3", "3 + 1 = 4"})[static_cast<std::size_t>(i)]);
        // A wrong key is taken but does not move the tutorial on.
        ASSERT_TRUE(run.ui_.Click("Canvas/Stage/TutorialPanel/NumberList/Key9"));
        // Longer than the 1.1 s allowed after the right answer, so a wrong key that did advance
        // the tutorial would show up here.
        run.h.StepSeconds(1.5f);
        EXPECT_EQ(menu->currentState, 2 + 2 * i);
        ASSERT_TRUE(run.ui_.Click("Canvas/Stage/TutorialPanel/NumberList/KeyX"));
        ASSERT_TRUE(run.ui_.Click("Canvas/Stage/TutorialPanel/NumberList/Key" + answer));
        // The help panel is hidden from the right answer until the next step opens.
        EXPECT_FALSE(menu->helpPanel->activeSelf());
        run.h.StepSeconds(1.1f);
        EXPECT_EQ(menu->currentState, 3 + 2 * i);
        EXPECT_TRUE(menu->helpPanel->activeSelf());
    }
    EXPECT_EQ(splats, 3);
    // The freezing germ froze the tutorial for 1 + 1 + 1 seconds.
    EXPECT_NE(TutorialMenu::sCurrentGameState, GameState::NORMAL);
    // Part of the freeze has already run during the wait in the loop, so 2.5 s more is enough to
    // get past its 3 s.
    run.h.StepSeconds(2.5f);
    EXPECT_EQ(TutorialMenu::sCurrentGameState, GameState::NORMAL);
    EXPECT_NEAR(menu->BGFrozenOverlay->color().a, 0.0f, 1e-5f);
    // The multiplying germ: the one left splats with it.
    Germ("Explode")->OnClick();
    EXPECT_EQ(menu->currentState, 8);
    // Sent as an event instead of key clicks, so the germ is solved by the answer text alone.
    GameEvents::SpecialKeyboardPress(Germ("Explode")->AnswerText());
    run.h.StepSeconds(1.2f);
    // Three splats from the loop and this one.
    EXPECT_EQ(splats, 4);
    EXPECT_EQ(menu->currentState, 9);
    GameEvents::OnTutorialSplat.Remove(token);
    EXPECT_TRUE(menu->GoToGame->activeSelf());
    // At the last step a further advance does nothing.
    menu->OnNextState();
    EXPECT_EQ(menu->currentState, 9);
    ASSERT_TRUE(run.ui_.Click("Canvas/Stage/TutorialPanel/GoToGame"));
    // Leaving by this button ends in the same state as declining the tutorial: the panel is
    // closed, with the game panel and the germ generator on.
    EXPECT_FALSE(menu->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(run.menus().GamePanel));
    EXPECT_TRUE(run.menus().GermGenerator->activeSelf());
}

TEST_F(TickrushTutorial, TappingAGermAgainSelectsButDoesNotAdvance) {
    ASSERT_NE(menu, nullptr);
    // Leaves the opening step, so that the tap on Pink1 is the one the tutorial is waiting for.
    menu->OnNextState();
    Germ("Pink1")->OnClick();
    EXPECT_EQ(menu->currentState, 2);
    // The first tap on another germ advances even though Pink1 is unsolved. Tapping Pink1 again
    // only moves the selection back, and Green stops being the germ that is solved.
    Germ("Green")->OnClick();
    EXPECT_EQ(menu->currentState, 3);
    Germ("Pink1")->OnClick();
    EXPECT_EQ(menu->currentState, 3);
    EXPECT_EQ(Germ("Pink1")->currentGermState, GermState::SOLVING);
    EXPECT_EQ(Germ("Green")->currentGermState, GermState::NOT_SOLVING);
}

TEST_F(TickrushTutorial, ExitAsksFirstThenStartsTheRound) {
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(run.ui_.Click("Canvas/Stage/TutorialPanel/ExitButton"));
    EXPECT_TRUE(menu->confirmationPanel->activeSelf());
    // No closes the question and leaves the tutorial running, so the exit has to be asked for
    // again before Yes can end it.
    ASSERT_TRUE(run.ui_.Click("Canvas/Stage/TutorialPanel/ConfirmationPanel/NoButton"));
    EXPECT_FALSE(menu->confirmationPanel->activeSelf());
    EXPECT_TRUE(menu->gameObject()->activeSelf());
    ASSERT_TRUE(run.ui_.Click("Canvas/Stage/TutorialPanel/ExitButton"));
    ASSERT_TRUE(run.ui_.Click("Canvas/Stage/TutorialPanel/ConfirmationPanel/YesButton"));
    EXPECT_FALSE(menu->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(run.menus().GamePanel));
}

// 1/60 s frames from opacity 1 at 5 per second: nine frames stay just above 0.25, the
// tenth goes below and the eleventh settles at exactly 0.25.
TEST_F(TickrushTutorial, TheDimmerFadesOutFrameByFrame) {
    ASSERT_NE(menu, nullptr);
    menu->dimmer->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    menu->StartRoutine(menu->DimmerFadeOut());
    // The routine took its first step in the frame it started.
    for (int frame = 2; frame <= 9; ++frame) run.h.StepFrame();
    EXPECT_GT(menu->dimmer->color().a, 0.25f);
    run.h.StepFrame();
    // The tenth step is written before the target is enforced, so the opacity dips to 0.25 -
    // 0.0833 = 0.1667 for one frame.
    EXPECT_NEAR(menu->dimmer->color().a, 0.1667f, 0.002f);
    run.h.StepFrame();
    EXPECT_FLOAT_EQ(menu->dimmer->color().a, 0.25f);
    // Starting at or below the target sets it at once.
    menu->dimmer->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.1f));
    menu->StartRoutine(menu->DimmerFadeOut());
    // No frame is stepped here: the routine's first step, taken on starting, already raises 0.1 to
    // the target.
    EXPECT_FLOAT_EQ(menu->dimmer->color().a, 0.25f);
}

}  // namespace
}  // namespace tickrush_test
