/*
 * Checks the sounds of a running game and its slow motion. Each channel is an audio source on a
 * child of GameController, and Playing asks it after a frame whether it can be heard. Clips can
 * end between two checks, so the tests that play look after each driven frame and remember a hit.
 * The effects setting has to be saved before Load, while SlowMotion is called directly on the
 * loaded game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "src/data/persistence.h"
#include "src/games/dashlo/slow_motion.h"
#include "src/games/dashlo/static_sound_library.h"
#include "tests/src/games/dashlo/dashlo_run.h"

namespace {

using namespace dashlo_test;
using ZeltorKorvo::Dashlo::SlowMotion;
using ZeltorKorvo::Dashlo::StaticSoundLibrary;

bool Playing(const char* channel) {
    auto* object = engine::GameObject::Find(std::string("GameController/") + channel);
    // A channel that does not exist counts as silent, so a wrong name can only be noticed where a
    // sound is expected.
    return object != nullptr && object->GetComponent<engine::media::AudioSource>()->isPlaying();
}

TEST(DashloSounds, TheLibraryHasEveryNamedClipAndFallsBackToItsFirst) {
    DashloRun run(Sums(1));
    run.Load();
    auto* library = StaticSoundLibrary::instance.Get();
    ASSERT_NE(library, nullptr);
    for (const char* name : {"mus_background", "sfx_boost", "sfx_obstacle", "sfx_glass", "sfx_countdown", "sfx_answerWrong",
                             "sfx_answerI", "sfx_answerII", "sfx_answerIII", "sfx_answerV", "sfx_answerVI", "sfx_answerBoost",
                             "sfx_door"}) {
        auto clip = library->GetSound(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->name, name);
        EXPECT_GT(clip->Length(), 0.05f) << name;
        // Made when first played, to the length given beforehand: sound up to its end.
        const std::vector<float>& samples = clip->Data();
        ASSERT_EQ(samples.size(), static_cast<std::size_t>(clip->Samples())) << name;
        float peak = 0.0f, tail = 0.0f;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            peak = std::max(peak, std::fabs(samples[i]));
            // Looks at the last twentieth: of 1000 samples, those from 950 on. Multiplying before
            // dividing keeps the whole-number result from becoming 0.
            if (i >= samples.size() * 19 / 20) tail = std::max(tail, std::fabs(samples[i]));
        }
        EXPECT_GT(peak, 0.05f) << name;
        EXPECT_GT(tail, 0.0f) << name << " ends in silence: its length was given too long";
    }
    EXPECT_EQ(library->GetSound("no such sound"), library->sounds.front());
    EXPECT_TRUE(Playing("BackgroundPlayer")) << "the music starts with the scene";
}

TEST(DashloSounds, WithEffectsOffOnlyTheMusicPlays) {
    DashloRun run(Sums(2));
    // Saved after the run has set up its harness and before the scene is built, so the game starts
    // with effects off.
    ZeltorKorvo::Persistence().SetSFXVolume(false);
    run.Load();
    ASSERT_NO_FATAL_FAILURE(run.StartPlaying());
    EXPECT_FALSE(Playing("CountdownPlayer"));
    bool effect = false;
    // Ends at the second question, at the end of the game or after 1500 frames, which is 125 s.
    for (int f = 0; f < 1500 && !run.score && run.questionsSeen < 2; ++f) {
        run.Drive(Style::Right);
        for (const char* channel : {"BoostPlayer", "ObstaclePlayer", "GlassPlayer", "CountdownPlayer", "CorrectAnswerPlayer", "WrongAnswerPlayer"}) {
            effect = effect || Playing(channel);
        }
    }
    // Without this the silence would prove nothing, since a ball that touched no coin would have
    // no answer sound to play.
    EXPECT_GE(run.game().score, 100) << "coins were picked up";
    EXPECT_FALSE(effect);
    EXPECT_TRUE(Playing("BackgroundPlayer"));
}

TEST(DashloSounds, TheCountdownAndTheWallAreHeardWithEffectsOn) {
    DashloRun run(Sums(1));
    run.Load();
    // StartPlaying would wait until the countdown is over, so the two clicks are made here and the
    // channel is checked one frame later.
    ASSERT_TRUE(run.ui.Click("Canvas/StartButton"));
    ASSERT_TRUE(run.ui.Click("Canvas/InstructionsPanel/PlayButton"));
    run.Frame();
    EXPECT_TRUE(Playing("CountdownPlayer"));
    ASSERT_TRUE(run.h.RunUntil([&] { return run.game().gameIsStarted; }, 200));
    bool glass = false;
    for (int f = 0; f < 400 && run.questionsSeen == 0; ++f) {
        run.Drive(Style::Idle);
        glass = glass || Playing("GlassPlayer");
    }
    EXPECT_TRUE(glass);
}

TEST(DashloSlowMotion, SlowsTheGameForFiveRealSecondsAndComesBackSlowly) {
    DashloRun run(Sums(1));
    run.Load();
    auto* slow = run.game().gameObject()->GetComponent<SlowMotion>();
    ASSERT_NE(slow, nullptr);
    slow->SetSpeed(0.1f);
    EXPECT_TRUE(slow->isSlow);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
    // The fixed step shrinks in the same ratio as the time scale, so physics still takes as many
    // steps per game second.
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.002f);
    run.Seconds(4.5f);
    EXPECT_TRUE(slow->isSlow);
    // Left is the unused share of the five seconds: 1 - 4.5 / 5 = 0.1. Measured in slowed time
    // only 0.45 s would have passed and the share would still be 0.91.
    EXPECT_NEAR(slow->Left(), 0.1f, 0.03f);
    // Rounded up to 9 frames, or 0.75 s, which makes 5.25 s in all and passes the limit.
    run.Seconds(0.7f);
    EXPECT_FALSE(slow->isSlow);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), SlowMotion::kNormalFixedStep);
    const float spent = slow->elapsed;
    run.Seconds(2.0f);
    // 2 s at half a second each give back 1 s, so the next slow motion has that much more to
    // spend.
    EXPECT_NEAR(slow->elapsed, spent - 1.0f, 0.1f) << "half a second back per second";
}

}  // namespace
