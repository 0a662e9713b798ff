/*
 * Checks the sound effects, music and click listeners of the audio manager without real output.
 * Effects are observed as the rise in the silent mixer's count of started sounds, so tests note
 * the count first and compare differences. Music is observed on the music player itself, through
 * its playing state and volume. The on/off switches are stored in the persistence object that the
 * manager shares with the fixture.
 */
#include "src/core/audio_manager.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/media/mixer.h"
#include "engine/media/silent_mixer.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/toggle.h"
#include "src/data/persistence.h"
#include "src/core/on_click.h"

namespace {

using ZeltorKorvo::AudioDatabase;
using ZeltorKorvo::AudioManager;
using ZeltorKorvo::Persistence;

// An empty component, there just to give the manager something on a live game object as its host.
class Host : public engine::Component {};

// Member order matters: the harness comes first because the others are made under it, and the
// manager last because it takes pointers to the three before it. Destruction runs in reverse, so
// the manager goes before what it points to.
struct AudioFixture {
    engine::testing::Harness h;
    Persistence persistence;
    std::unique_ptr<AudioDatabase> db = AudioDatabase::Load("Audio Database");
    Host* host = engine::GameObject::Create("Hub")->AddComponent<Host>();
    AudioManager audio{db.get(), &persistence, host};

    int Started() const {
        auto* mixer = dynamic_cast<engine::media::SilentMixer*>(&engine::media::Mixer::Current());
        // With another mixer in place the count is -1, which the ASSERT_GE in the first test turns
        // into a failure.
        return mixer != nullptr ? mixer->startedCount() : -1;
    }
};

// Two clicks in one frame start one sound. Five frames later the window still blocks a click; six
// more make eleven, and the next click sounds.
TEST(AudioManager, OneClickPerTenFrameWindow) {
    AudioFixture f;
    f.h.StepFrames(3);
    const int before = f.Started();
    ASSERT_GE(before, 0);
    f.audio.PlayButtonClick(true);
    f.audio.PlayButtonClick(true);
    EXPECT_EQ(f.Started(), before + 1);
    f.h.StepFrames(5);
    f.audio.PlayButtonClick(true);
    EXPECT_EQ(f.Started(), before + 1);
    f.h.StepFrames(6);
    f.audio.PlayButtonClick(true);
    EXPECT_EQ(f.Started(), before + 2);
}

TEST(AudioManager, SwitchedOffEffectsAndToggleOffPlayNothing) {
    AudioFixture f;
    f.h.StepFrame();
    const int before = f.Started();
    f.audio.PlayToggleClick(false);
    EXPECT_EQ(f.Started(), before);
    // The argument says whether effects are on, not whether they are muted: false switches them
    // off and is stored as such.
    f.audio.MuteSFX(false);
    EXPECT_FALSE(f.persistence.GetSFXVolume());
    f.audio.PlayToggleClick(true);
    EXPECT_EQ(f.Started(), before);
    f.audio.MuteSFX(true);
    f.audio.PlayToggleClick(true);
    EXPECT_EQ(f.Started(), before + 1);
}

// At 0.1 s of the 0.25 s fade the music still plays at a lowered volume. At 0.3 s it has stopped
// and its volume is back at 0.8, so a later Play does not start silent.
TEST(AudioManager, MusicFadesOutOverAQuarterSecondThenStopsAtItsVolume) {
    AudioFixture f;
    f.audio.musicPlayer->SetClip(f.db->mus_background->clip);
    f.audio.musicPlayer->SetLoop(true);
    f.audio.musicPlayer->SetVolume(0.8f);
    f.audio.musicPlayer->Play();
    f.audio.StopBackground();
    f.h.StepSeconds(0.1f);
    EXPECT_TRUE(f.audio.musicPlayer->isPlaying());
    EXPECT_LT(f.audio.musicPlayer->volume(), 0.8f);
    EXPECT_GT(f.audio.musicPlayer->volume(), 0.0f);
    f.h.StepSeconds(0.2f);
    EXPECT_FALSE(f.audio.musicPlayer->isPlaying());
    EXPECT_FLOAT_EQ(f.audio.musicPlayer->volume(), 0.8f);
}

TEST(AudioManager, MuteMusicResumesOnlyWhatWasPlaying) {
    AudioFixture f;
    f.audio.musicPlayer->SetClip(f.db->mus_background->clip);
    f.audio.musicPlayer->SetLoop(true);
    f.audio.musicPlayer->Play();
    f.audio.MuteMusic(false);
    EXPECT_FALSE(f.audio.musicPlayer->isPlaying());
    EXPECT_FALSE(f.persistence.GetMusicVolume());
    // The music switch is off: pausing does nothing at all.
    f.audio.PauseAudio(false);
    EXPECT_FALSE(f.audio.musicPlayer->isPlaying());
    f.audio.MuteMusic(true);
    EXPECT_TRUE(f.audio.musicPlayer->isPlaying());
}

// Switching music on again resumes a track that the switch itself had halted; with nothing playing
// beforehand, it must start nothing.
TEST(AudioManager, MuteMusicLeavesStoppedMusicStopped) {
    AudioFixture g;
    g.audio.MuteMusic(false);
    g.audio.MuteMusic(true);
    EXPECT_FALSE(g.audio.musicPlayer->isPlaying());
}

TEST(AudioManager, ClickListenersReachEveryControlAndDropdownSoundIsNotDoubled) {
    AudioFixture f;
    auto* root = engine::GameObject::Create("Window");
    auto* b = engine::GameObject::Create("Button", root->transform());
    b->AddComponent<engine::ui::Button>();
    auto* t = engine::GameObject::Create("Toggle", root->transform());
    t->AddComponent<engine::ui::Toggle>();
    // Inactive on purpose: controls hidden when the listeners are added must be reached too.
    t->SetActive(false);
    auto* d = engine::GameObject::Create("Dropdown", root->transform());
    auto* dropdown = d->AddComponent<engine::ui::Dropdown>();
    f.audio.AddAudioListeners(root);
    // Adding twice puts two listeners on each OnClick, while the dropdown's onValueChanged keeps
    // just one.
    f.audio.AddAudioListeners(root);
    for (auto* go : {b, t, d}) {
        SCOPED_TRACE(go->name);
        ASSERT_NE(go->GetComponent<ZeltorKorvo::UI::OnClick>(), nullptr);
        EXPECT_EQ(go->GetComponent<ZeltorKorvo::UI::OnClick>()->onClickEvent.RuntimeListenerCount(), 2);
    }
    EXPECT_EQ(dropdown->onValueChanged.RuntimeListenerCount(), 1);
    f.h.StepFrame();
    const int before = f.Started();
    b->GetComponent<ZeltorKorvo::UI::OnClick>()->onClickEvent.Invoke();
    // Both click listeners run in the same frame, and the click window lets one sound through.
    EXPECT_EQ(f.Started(), before + 1);
}

}  // namespace
