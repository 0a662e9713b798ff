#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/media/sprite.h"
#include "engine/ui/text.h"
#include "src/core/localized_text.h"

namespace ZeltorKorvo {

class AudioManager;

// The voice recorder of the authoring views: record up to 60 s at 44.1 kHz mono from the
// default microphone, stop (or it stops itself when full), play back, record again to
// replace. Each recording and each playback has its own timer, cancelled when it is
// stopped by hand, so an earlier timer never cuts a later one short. A recording that
// captured nothing holds no sound. Without a microphone it says so ("error_no_microphone")
// and keeps what it held, which still plays.
class RecordAudio : public engine::Component {
public:
    enum class State { READY = 0, RECORDING = 1, READY_TO_PLAY = 2, PLAYING = 3 };
    static constexpr int kMaxSeconds = 60;
    static constexpr int kFrequency = 44100;

    // The clip the capture writes into; replaced by its trimmed copy when recording ends.
    std::shared_ptr<engine::media::AudioClip> Recording;
    // Holds the sound as its clip and plays it.
    engine::Ref<engine::media::AudioSource> RecordSource;
    std::shared_ptr<engine::media::Sprite> RecordingSprite;
    std::shared_ptr<engine::media::Sprite> ReadySprite;
    std::shared_ptr<engine::media::Sprite> PlayingSprite;
    std::shared_ptr<engine::media::Sprite> PlaySprite;
    engine::Ref<engine::ui::Button> Record;
    // Hidden while there is nothing to play and while recording.
    engine::Ref<engine::ui::Button> Play;
    State currentState = State::READY;
    // The buttons' words, switched with the sprites (may be unset).
    engine::Ref<LocalizedText> recordLabel;
    engine::Ref<LocalizedText> playLabel;
    // Or, on square buttons, their symbols: record "●" / stop "■", play "▶" / stop "■".
    engine::Ref<engine::ui::Text> recordGlyph;
    engine::Ref<engine::ui::Text> playGlyph;
    // The hub's, given by Build: the music pauses while recording or playing.
    AudioManager* audioManager = nullptr;

    // A recorder named `name` at (x, y) from the parent's top-left corner: a record and a
    // play button side by side, each `buttonWidth` x 64, with their sprites and sound
    // source, and the hub's audio manager (none without the hub).
    static RecordAudio* Build(const std::string& name, engine::Transform* parent, float x, float y,
                              float buttonWidth = 150.0f, float height = 64.0f, bool words = true);
    // The same with two square `side` x `side` buttons showing symbols instead of words.
    static RecordAudio* BuildCompact(const std::string& name, engine::Transform* parent, float x, float y,
                                     float side = 48.0f);

    void OnDisable() override;
    // Bound to the record button: stops a recording, else starts one (after the permission).
    void OnRecord();
    // Bound to the play button: stops or starts playback; nothing in READY or RECORDING.
    void OnPlay();
    void StartRecord();
    bool isReady() const { return currentState == State::READY; }
    bool HasAudioClip() const;
    std::shared_ptr<engine::media::AudioClip> GetAudioClip() const;
    // Loads an existing sound; without one only the play button hides.
    void SetAudioClip(std::shared_ptr<engine::media::AudioClip> clip);
    void ResetAudio();
    // "" without a sound, the sound placeholder offline, else "base64" + a WAV, in memory.
    std::string GetBase64Recording() const;
    void SaveRecord();
    void StopPlaying();

private:
    engine::Routine PermissionAndRecord();
    void StartRecording();
    void Trim();
    engine::Routine StopWhenFull(std::shared_ptr<engine::media::AudioClip> capture);
    engine::Routine StopAtEnd(float seconds);
    void ShowRecordSprite(bool recording);
    void ShowPlaySprite(bool playing);
    void ShowPlay(bool shown);
    void PauseMusic(bool pause);

    engine::RoutineHandle recordTimer_{};
    engine::RoutineHandle playTimer_{};
    float recordStartedAt_ = 0.0f;
    bool musicPaused_ = false;
};

std::string ToString(RecordAudio::State state);
void PrintTo(RecordAudio::State state, std::ostream* os);

}  // namespace ZeltorKorvo
