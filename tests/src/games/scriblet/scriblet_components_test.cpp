/*
 * Checks the Scriblet game's parts one at a time inside a running game scene: the bee's moods, the
 * seed counter, the level factory, the spoken instructions and the sound manager. Tests set up a
 * ScribletRun with chosen letters, raise GameEvents or call the part directly, step simulated
 * time, and read the part's fields. The events are a shared bus, so one raise can reach several
 * parts as well as a listener the test adds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/prefabs.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/testing/fake_platform.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/data/persistence.h"
#include "src/games/scriblet/bee_controller.h"
#include "src/games/scriblet/cursor_movement.h"
#include "src/games/scriblet/fade_object.h"
#include "src/games/scriblet/level_factory.h"
#include "src/games/scriblet/scriblet_art.h"
#include "src/games/scriblet/scriblet_sounds.h"
#include "src/games/scriblet/seed2_flower.h"
#include "src/games/scriblet/seeds_collected.h"
#include "src/games/scriblet/sound_manager.h"
#include "src/games/shell/game_events.h"
#include "tests/src/games/scriblet/scriblet_run.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;
using namespace ZeltorKorvo::Scriblet;
using namespace scriblet_test;

TEST(ScribletBeeController, MoodsLastHalfASecondAndFourSeconds) {
    ScribletRun run(Letters({Letter("L")}));
    run.game().StartGame();  // the bee listens while the play screen is up
    auto* bee = run.game().PlayerBee->GetComponent<BeeController>();
    GameEvents::RockHit();
    EXPECT_TRUE(bee->isSad());
    run.h.StepSeconds(0.45f);
    EXPECT_TRUE(bee->isSad());
    // 0.45 and 0.1 seconds make 0.55, just past the half second; the check before it sits just
    // short.
    run.h.StepSeconds(0.1f);
    EXPECT_FALSE(bee->isSad());
    GameEvents::BeeHappy();
    // The mood is set by the event, but the face picture follows on a frame, so one is stepped
    // before the sprite is compared.
    run.h.StepFrame();
    EXPECT_TRUE(bee->isHappy());
    EXPECT_EQ(bee->faceImage->sprite(), bee->happyFace);
    run.h.StepSeconds(3.9f);
    EXPECT_TRUE(bee->isHappy());
    // The first frame, 3.9 and 0.15 seconds together pass the four-second mark.
    run.h.StepSeconds(0.15f);
    EXPECT_FALSE(bee->isHappy());
    run.h.StepFrame();
    EXPECT_EQ(bee->faceImage->sprite(), bee->normalFace);
}

TEST(ScribletBeeController, ResetPutsTheBeeUprightAtTheSpawnPoint) {
    ScribletRun run(Letters({Letter("L")}));
    auto* bee = run.game().PlayerBee->GetComponent<BeeController>();
    // Turns and flips the bee and tilts its sprite container separately, so the reset has to
    // restore each of them.
    bee->transform()->SetEulerAngles(Vector3(0, 0, 135));
    bee->transform()->SetLocalScale(Vector3(1, -1, 1));
    bee->spriteContainerObj->transform()->SetEulerAngles(Vector3(0, 0, 40));
    bee->ResetBee(Vector3(321, 123, 0));
    EXPECT_EQ(bee->transform()->position(), Vector3(321, 123, 0));
    EXPECT_EQ(bee->transform()->rotation(), engine::Quaternion::Identity());
    EXPECT_EQ(bee->spriteContainerObj->transform()->rotation(), engine::Quaternion::Identity());
    EXPECT_EQ(bee->transform()->localScale(), Vector3(1, 1, 1));
}

TEST(ScribletSeedsCollected, ASumBelowZeroIsToppedUpThroughTheBus) {
    ScribletRun run(Letters({Letter("L")}));
    run.Begin();
    auto* counter = CurrentCounter();
    ASSERT_NE(counter, nullptr);
    const int before = run.screen().Score;
    // The counter's own sum and the screen's score are kept apart, since the correction below is
    // worked out from the first and checked on both.
    const int counted = counter->score;
    std::vector<int> raised;
    GameEvents::OnPointsScored.Add([&raised](int n) { raised.push_back(n); });
    // Takes the sum to -3, whatever it was, so exactly three corrections of +1 are needed.
    GameEvents::PointsScored(-(counted + 3));
    // The counter raises +1 from inside its own handler until its sum is back at zero; each
    // inner raise reaches every handler before the outer one reaches this later listener.
    EXPECT_EQ(counter->score, 0);
    EXPECT_EQ(raised, (std::vector<int>{1, 1, 1, -(counted + 3)}));
    // The screen hears the corrections too: it loses counted + 3 and gains 3. With 5 counted, it
    // drops by 5 and not by 8.
    EXPECT_EQ(run.screen().Score, before - counted);
}

TEST(ScribletSeedsCollected, TheCounterGoesThreeSecondsAfterTheNextLetterAndTheCopyStays) {
    ScribletRun run(Letters({Letter("L"), Letter("T")}));
    run.Begin();
    // These references turn false when their object is destroyed, which is how the test sees the
    // counter go without touching a dead object.
    engine::Ref<SeedsCollected> counter(CurrentCounter());
    engine::Ref<GameObject> copy(LetterParent()->transform()->GetChild(0)->gameObject());
    int nextLetters = 0;
    GameEvents::OnNextLetter.Add([&nextLetters] { ++nextLetters; });
    ASSERT_TRUE(TraceLetter(run.ui));
    // The next letter is due three seconds after the trace: none at 2.95, one at 3.05.
    run.h.StepSeconds(2.95f);
    EXPECT_EQ(nextLetters, 0);
    run.h.StepSeconds(0.1f);
    EXPECT_EQ(nextLetters, 1);
    EXPECT_TRUE(counter);
    // Another 3.05 seconds, counted from the next letter, takes the counter past its own delay.
    run.h.StepSeconds(3.05f);
    EXPECT_FALSE(counter);
    EXPECT_TRUE(copy);
    // The copy remains as an object but has faded out completely.
    EXPECT_LE(copy->GetComponent<FadeObject>()->alpha(), 0.0f);
}

TEST(ScribletLevelFactory, BuildsItsEntriesAndSkipsMissingObjects) {
    ScribletRun run(Letters({Letter("L")}));
    // Announced before the factory runs, because the bee entry below is meant to log this error.
    run.h.ExpectLog(engine::LogLevel::Error, LevelFactory::kMissingObject);
    GameObject* holder = GameObject::Create<RectTransform>("Holder", engine::GameObject::Find("Canvas")->transform());
    auto* factory = holder->AddComponent<LevelFactory>();
    LevelFactoryConfig seed;
    seed.Type = LevelObjectType::SEED;
    seed.Position = Vector3(1, 2, 0);
    seed.Scale = Vector3(2, 2, 1);
    seed.Rotation = Vector3(0, 0, 90);
    LevelFactoryConfig bee;  // no object template of this type
    bee.Type = LevelObjectType::PlayerBee;
    LevelFactoryConfig stone;
    stone.Type = LevelObjectType::STONE;
    stone.Position = Vector3(-1, 0, 0);
    // The entries are set before the first frame, and the factory builds from them during that
    // frame.
    factory->LevelConfig = {seed, bee, stone};
    run.h.StepFrame();
    // Three entries give two children: the bee's is skipped and the stone after it is still built,
    // so it lands at index 1.
    ASSERT_EQ(holder->transform()->childCount(), 2);
    auto* first = holder->transform()->GetChild(0);
    EXPECT_NE(first->gameObject()->GetComponent<Seed2Flower>(), nullptr);
    EXPECT_EQ(first->localPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(first->localScale(), Vector3(2, 2, 1));
    // Compared with a tolerance, as the angle is read back from a rotation and may carry rounding.
    EXPECT_NEAR(first->localEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_NE(holder->transform()->GetChild(1)->gameObject()->GetComponent<StoneFadeOut>(), nullptr);

    // Read back from the children, their tags naming the types.
    factory->GenerateConfigList();
    // The list is rebuilt from what exists, so the skipped bee entry is gone from it.
    ASSERT_EQ(factory->LevelConfig.size(), 2u);
    EXPECT_EQ(factory->LevelConfig[0].Type, LevelObjectType::SEED);
    EXPECT_EQ(factory->LevelConfig[0].Position, Vector3(1, 2, 0));
    EXPECT_EQ(factory->LevelConfig[1].Type, LevelObjectType::STONE);
    EXPECT_EQ(factory->LevelConfig[1].Position, Vector3(-1, 0, 0));
}

TEST(ScribletGameUI, TheInstructionsSpeakTheResourcesLanguage) {
    // One row of the table: the resource's language value, the instruction switch, and what should
    // follow. When plays is false, the spanish field is not looked at.
    struct Case {
        const char* name;
        int language;
        bool switchOn;
        bool spanish;
        bool plays;
    };
    // Language 1 gives the English clip and the other tried values, 2 and 0, give the Spanish one.
    const std::vector<Case> cases = {{"English", 1, true, false, true},
                                     {"Spanish", 2, true, true, true},
                                     {"any other value", 0, true, true, true},
                                     {"switch off", 1, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScribletRun run(Letters({Letter("L")}, c.language));
        // Set before the instructions open, since the switch decides whether the voice starts.
        ZeltorKorvo::Persistence().SetInstructionVolume(c.switchOn);
        run.game().ShowInstructions();
        auto& screen = run.screen();
        EXPECT_FALSE(run.game().TitleObj->activeSelf());
        EXPECT_TRUE(run.game().InstructionsObj->activeSelf());
        EXPECT_EQ(screen.Source->isPlaying(), c.plays);
        if (c.plays) {
            EXPECT_EQ(screen.Source->clip(), c.spanish ? screen.SpanishInstructions : screen.EnglishInstructions);
        }
        // Starting the game must cut off a voice that is still speaking.
        run.game().StartGame();
        EXPECT_FALSE(screen.Source->isPlaying());
    }
}

TEST(ScribletSoundManager, TheMusicSwitchMutesEverySourceAndEffectsWaitForTheNextLetter) {
    ScribletRun run(Letters({Letter("L")}));
    // Records vibrations so they can be counted instead of reaching a device.
    engine::testing::FakePlatform platform;
    auto* sounds = Game()->gameObject()->GetComponent<SoundManager>();
    EXPECT_TRUE(sounds->_soundOn);
    EXPECT_TRUE(sounds->BGMSource->isPlaying());
    EXPECT_TRUE(sounds->BGMSource->loop());
    for (auto* s : {&sounds->WordSource, &sounds->MainSource, &sounds->BGMSource, &sounds->ScoreSource}) EXPECT_EQ((*s)->volume(), 1.0f);

    EXPECT_EQ(sounds->soundIcon->sprite(), sounds->soundOnSprite);
    // One toggle changes the icon, both stored switches and the volume of all four sources.
    sounds->ToggleSound();
    EXPECT_EQ(sounds->soundIcon->sprite(), sounds->soundOffSprite);
    ZeltorKorvo::Persistence store;
    EXPECT_FALSE(store.GetMusicVolume());
    EXPECT_FALSE(store.GetSFXVolume());
    for (auto* s : {&sounds->WordSource, &sounds->MainSource, &sounds->BGMSource, &sounds->ScoreSource}) EXPECT_EQ((*s)->volume(), 0.0f);
    // A new game reads the music switch.
    GameEvents::GameStarted();
    // The stored value is still off, so starting a game must not bring the sound back.
    EXPECT_FALSE(sounds->_soundOn);
    EXPECT_EQ(sounds->MainSource->volume(), 0.0f);
    sounds->ToggleSound();
    EXPECT_TRUE(store.GetMusicVolume());
    EXPECT_TRUE(store.GetSFXVolume());

    store.SetVibrationMode(true);
    GameEvents::RockHit();
    EXPECT_EQ(sounds->MainSource->clip(), sounds->WrongAnswer_clip);
    EXPECT_EQ(platform.vibration->count(), 1);
    // The completion sound also closes the effects until another letter loads.
    GameEvents::PlayCorrectSound();
    EXPECT_EQ(sounds->MainSource->clip(), sounds->Complete_clip);
    EXPECT_FALSE(sounds->_gameRunning);
    GameEvents::SeedCollected();
    GameEvents::RockHit();
    // Had either event got through, the clip would have changed; the rock would also have raised
    // the vibration count to 2.
    EXPECT_EQ(sounds->MainSource->clip(), sounds->Complete_clip);  // silent until the next letter
    EXPECT_EQ(platform.vibration->count(), 1);
    GameEvents::NextLetterLoaded();
    GameEvents::SeedCollected();
    EXPECT_EQ(sounds->MainSource->clip(), sounds->CorrectAnswer_clip);
    // Finishing stops the music and closes the effects again.
    GameEvents::GameFinished();
    EXPECT_FALSE(sounds->BGMSource->isPlaying());
    EXPECT_FALSE(sounds->_gameRunning);
}

}  // namespace
