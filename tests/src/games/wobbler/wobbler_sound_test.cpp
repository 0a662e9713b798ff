/*
 * Checks which audio sources the sound manager starts, silences or selects, and what clips the
 * sound bank makes. The manager tests go through BuildSounds, which saves the music and effects
 * switches, wires a manager to sources of its own and steps one frame so that its selections are
 * made. They then compare source pointers, volumes and the silent mixer's count of started voices.
 * The bank tests need no manager: they measure the clips and compare them within a run, across two
 * runs and outside a run, where the life of a Harness marks the run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/media/audio_source.h"
#include "engine/media/mixer.h"
#include "engine/media/silent_mixer.h"
#include "engine/testing/harness.h"
#include "src/data/persistence.h"
#include "src/games/shell/game_services.h"
#include "src/games/wobbler/sound_manager.h"
#include "src/games/wobbler/wobbler_sound_bank.h"

namespace {

using ZeltorKorvo::Wobbler::BossType;
using ZeltorKorvo::Wobbler::SoundManager;
using ZeltorKorvo::Wobbler::WobblerSoundBank;
using Source = engine::Ref<engine::media::AudioSource>;

// The count is a running total, so callers compare it before and after an action. With another
// kind of mixer the test is marked as failed and -1 is returned instead of dereferencing null.
int StartedVoices() {
    auto* mixer = dynamic_cast<engine::media::SilentMixer*>(&engine::media::Mixer::Current());
    EXPECT_NE(mixer, nullptr);
    return mixer != nullptr ? mixer->startedCount() : -1;
}

// A sound manager whose sources all play short synthesised clips.
SoundManager* BuildSounds(engine::testing::Harness& h, bool music, bool effects) {
    // The switches are saved before the manager is created, so that it starts with the settings
    // under test.
    ZeltorKorvo::Persistence store;
    store.SetMusicVolume(music);
    store.SetSFXVolume(effects);
    SoundManager* manager = nullptr;
    h.LoadScene("Sounds", [&](engine::Scene&) {
        auto* owner = engine::GameObject::Create("Sounds");
        // The owner stays inactive until its sources are filled in, so that the manager does not
        // start with empty fields.
        owner->SetActive(false);
        manager = owner->AddComponent<SoundManager>();
        // Made by hand: handed the run's store, as the scene builder hands the door's.
        manager->store = ZeltorKorvo::Games::GameServices::FromHub().store;
        auto add = [&](const std::string& name) {
            auto* s = engine::GameObject::Create(name, owner->transform())->AddComponent<engine::media::AudioSource>();
            // A source that started by itself would add voices the tests did not ask for.
            s->playOnAwake = false;
            // One clip serves for every source, because the tests tell sources apart by pointer
            // and not by sound.
            s->SetClip(WobblerSoundBank::Click());
            return Source(s);
        };
        // The list holds the addresses of the manager's fields, so the assignment below writes
        // into the manager itself. Each field gets a separate source; with a shared one, a check
        // such as selectedBGM == bgm1 could not tell bgm1 from bgm2.
        for (auto* field : {&manager->bgm1, &manager->bgm2, &manager->bgmBoss1, &manager->bgmBoss2, &manager->click,
                            &manager->coin, &manager->playerShoot1, &manager->playerShoot2, &manager->playerShoot3,
                            &manager->playerShoot4, &manager->enemyShoot1, &manager->enemyShoot2, &manager->enemyShoot3,
                            &manager->enemyShoot4, &manager->enemyShoot5, &manager->takeDamage1, &manager->takeDamage2,
                            &manager->takeDamage3, &manager->takeDamage4, &manager->wrong1, &manager->spawnIn,
                            &manager->spawnOut, &manager->thrusters, &manager->cubeEnemy, &manager->cubeFall}) {
            *field = add("Source");
        }
        owner->SetActive(true);
    });
    // The tests read selectedBGM and the other selections straight away, so the manager gets a
    // frame to start in first.
    h.StepFrame();
    return manager;
}

// These names must each start one voice with effects on and none with effects off.
const std::vector<std::string> kNames = {"SpawnInSound", "SpawnOutSound", "ExplosionSound", "EnemyShootSound",
                                         "PlayerShootSound", "ClickSound", "CoinSound", "CubeEnemySound",
                                         "CubeFallSound", "WrongSound"};

TEST(WobblerSoundManager, EveryNameOfTheTablePlaysItsSourceAndOthersNothing) {
    engine::testing::Harness h;
    auto* sounds = BuildSounds(h, true, true);
    EXPECT_EQ(sounds->SourceFor("CoinSound"), sounds->coin.Get());
    EXPECT_EQ(sounds->SourceFor("WrongSound"), sounds->wrong1.Get());
    // An explosion has no fixed source: it resolves to the take-damage source that the manager
    // selected.
    EXPECT_EQ(sounds->SourceFor("ExplosionSound"), sounds->selectedTakeDamage.Get());
    for (const auto& name : kNames) {
        SCOPED_TRACE(name);
        // Read again for each name, so that music voices and earlier sounds in the total do not
        // matter.
        const int before = StartedVoices();
        sounds->PlaySound(name);
        EXPECT_EQ(StartedVoices(), before + 1);
    }
    // A name outside the table must be ignored and not fall back to some other source.
    const int before = StartedVoices();
    sounds->PlaySound("GameMusicSound");
    sounds->PlaySound("");
    EXPECT_EQ(StartedVoices(), before);
}

TEST(WobblerSoundManager, WithEffectsOffNothingPlaysButTheThrustersStillPause) {
    engine::testing::Harness h;
    auto* sounds = BuildSounds(h, true, false);
    const int before = StartedVoices();
    for (const auto& name : kNames) sounds->PlaySound(name);
    sounds->PlayThrusters();
    EXPECT_EQ(StartedVoices(), before);
    // The source is started directly, because PlayThrusters has just been shown to start nothing
    // with effects off. Pausing must work all the same, or thrusters already running would go on
    // after the switch.
    sounds->thrusters->Play();
    ASSERT_TRUE(sounds->thrusters->isPlaying());
    sounds->PauseThrusters();
    EXPECT_FALSE(sounds->thrusters->isPlaying());
}

TEST(WobblerSoundManager, TheTracksAreSwitchedByVolumeAndFollowTheMusicSwitch) {
    engine::testing::Harness h;
    auto* sounds = BuildSounds(h, true, true);
    // Both tracks run from the start and volume alone decides which is heard, so a switch neither
    // stops nor restarts one.
    EXPECT_TRUE(sounds->selectedBGM->isPlaying());
    EXPECT_TRUE(sounds->selectedBGMBoss->isPlaying());
    EXPECT_FLOAT_EQ(sounds->selectedBGMBoss->volume(), 0.0f);
    sounds->StartBossBGM();
    EXPECT_FLOAT_EQ(sounds->selectedBGM->volume(), 0.0f);
    EXPECT_FLOAT_EQ(sounds->selectedBGMBoss->volume(), 1.0f);
    // The new volume goes to the track in use, here the boss track. It is not remembered for the
    // switch back: EndBossBGM brings the calm track to 1.0, not 0.3.
    sounds->SetBackGroundMusicVolume(0.3f);
    EXPECT_FLOAT_EQ(sounds->selectedBGMBoss->volume(), 0.3f);
    sounds->EndBossBGM();
    EXPECT_FLOAT_EQ(sounds->selectedBGM->volume(), 1.0f);
    EXPECT_FLOAT_EQ(sounds->selectedBGMBoss->volume(), 0.0f);
    EXPECT_TRUE(sounds->selectedBGM->isPlaying());
    EXPECT_TRUE(sounds->selectedBGMBoss->isPlaying());
}

TEST(WobblerSoundManager, WithMusicOffTheBossSwitchOnlyChangesTheFlag) {
    engine::testing::Harness h;
    auto* sounds = BuildSounds(h, false, true);
    EXPECT_FLOAT_EQ(sounds->selectedBGM->volume(), 0.0f);
    // With music off the boss switch is still recorded in playBossMusic. TurnOnSound reads the
    // result of that: the boss track goes to 1 and the calm one stays at 0.
    sounds->StartBossBGM();
    EXPECT_TRUE(sounds->playBossMusic);
    EXPECT_FLOAT_EQ(sounds->selectedBGMBoss->volume(), 0.0f);
    sounds->TurnOnSound();
    EXPECT_FLOAT_EQ(sounds->selectedBGMBoss->volume(), 1.0f);
    EXPECT_FLOAT_EQ(sounds->selectedBGM->volume(), 0.0f);
    sounds->TurnOffSound();
    EXPECT_FLOAT_EQ(sounds->selectedBGMBoss->volume(), 0.0f);
}

TEST(WobblerSoundManager, TheTracksOfOneGameComeFromOnePairAndBossesPickTheirShot) {
    // Several seeds are tried, and either pair is accepted for each. What must hold is that the
    // calm and the boss track have the same number.
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        engine::testing::Harness h;
        // Seeded before BuildSounds, because the manager picks its tracks while it starts.
        engine::Random::InitState(seed);
        auto* sounds = BuildSounds(h, true, true);
        const bool first = sounds->selectedBGM == sounds->bgm1;
        EXPECT_TRUE(first || sounds->selectedBGM == sounds->bgm2);
        EXPECT_EQ(sounds->selectedBGMBoss, first ? sounds->bgmBoss1 : sounds->bgmBoss2);
        // Until a boss type is set, bosses share the shot selected for ordinary enemies.
        EXPECT_EQ(sounds->selectedBossShoot, sounds->selectedEnemyShoot);
        sounds->SetBossSound(BossType::Vexaroo);
        EXPECT_EQ(sounds->selectedBossShoot, sounds->enemyShoot5);
        sounds->SetBossSound(BossType::Gruffwick);
        EXPECT_EQ(sounds->selectedBossShoot, sounds->enemyShoot4);
        sounds->SetBossSound(BossType::Ploddoc);
        EXPECT_EQ(sounds->selectedBossShoot, sounds->enemyShoot3);
    }
}

TEST(WobblerSoundBank, EverySoundIsAudibleAndShort) {
    std::vector<WobblerSoundBank::ClipPtr> clips = {WobblerSoundBank::Click(),     WobblerSoundBank::Coin(),
                                                    WobblerSoundBank::Wrong(),     WobblerSoundBank::SpawnIn(),
                                                    WobblerSoundBank::SpawnOut(),  WobblerSoundBank::Thrusters(),
                                                    WobblerSoundBank::CubeEnemy(), WobblerSoundBank::CubeFall()};
    // The variants count from 0 and match the manager's numbered sources: four player shots, five
    // enemy shots and four explosions.
    for (int v = 0; v < 4; ++v) clips.push_back(WobblerSoundBank::PlayerShot(v));
    for (int v = 0; v < 5; ++v) clips.push_back(WobblerSoundBank::EnemyShot(v));
    for (int v = 0; v < 4; ++v) clips.push_back(WobblerSoundBank::Explosion(v));
    for (const auto& clip : clips) {
        SCOPED_TRACE(clip->name);
        EXPECT_GT(clip->Length(), 0.03f);
        EXPECT_LT(clip->Length(), 1.0f);
        std::vector<float> samples(static_cast<std::size_t>(clip->Samples()));
        ASSERT_TRUE(clip->GetData(samples, 0));
        float peak = 0.0f;
        // The absolute value lets negative swings count. The peak must pass 0.1 to be audible and
        // stay within 1.0, the full scale of float samples.
        for (float s : samples) peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.1f);
        EXPECT_LE(peak, 1.0f);
    }
    // Music is checked apart from the effects, as its calm tune must last over 2 seconds where
    // they stay under 1.
    for (int tune = 0; tune < 2; ++tune) {
        auto calm = WobblerSoundBank::Music(tune, false);
        auto boss = WobblerSoundBank::Music(tune, true);
        EXPECT_GT(calm->Length(), boss->Length());  // the boss tune runs faster
        EXPECT_GT(calm->Length(), 2.0f);
    }
}

TEST(WobblerSoundBank, AClipIsMadeOnceInARunAndAfreshInTheNext) {
    // Declared outside the block so that the clip outlives its run. While it is held, a new clip
    // cannot turn up at the same address and pass for the old one.
    WobblerSoundBank::ClipPtr first;
    {
        engine::testing::Harness h;
        first = WobblerSoundBank::Music(0, false);
        EXPECT_EQ(WobblerSoundBank::Music(0, false), first);
        EXPECT_NE(WobblerSoundBank::Music(0, true), first);
        EXPECT_NE(WobblerSoundBank::Music(1, false), first);
        EXPECT_EQ(WobblerSoundBank::PlayerShot(2), WobblerSoundBank::PlayerShot(2));
        EXPECT_NE(WobblerSoundBank::PlayerShot(2), WobblerSoundBank::PlayerShot(3));
    }
    engine::testing::Harness next;
    const auto again = WobblerSoundBank::Music(0, false);
    EXPECT_NE(again, first);
    // A different object with equal samples shows that a clip's content depends on its arguments
    // and not on the run.
    EXPECT_EQ(again->Data(), first->Data());
}

// No Harness exists here, so there is no run to keep a clip for: two calls give two objects with
// the same samples.
TEST(WobblerSoundBank, OutsideARunEveryCallMakesItsOwnClip) {
    const auto a = WobblerSoundBank::Coin();
    const auto b = WobblerSoundBank::Coin();
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Data(), b->Data());
}

}  // namespace
