/*
 * Records a voice clip, plays it back and hands it out, driven by a Record and a Play button that
 * each toggle. currentState decides what a press does, RecordSource holds the clip to play or
 * export, and Recording holds the capture while it runs. Recording goes through the permission
 * routine to StartRecording and ends in SaveRecord, by press, timer or disabling; Trim then moves
 * the sound into RecordSource. Timers end a full capture and a finished playback, and PauseMusic
 * keeps the background music quiet during both.
 */
#include "src/ui/record_audio.h"

#include <memory>
#include <span>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/services.h"
#include "engine/routine/wait.h"
#include "src/core/audio_manager.h"
#include "src/core/localization_manger.h"
#include "src/core/multiplatform_microphone.h"
#include "src/ui/window_ui_services.h"
#include "src/storage/base64_encoder.h"
#include "src/ui/popup_manager.h"
#include "src/ui/ui_layout.h"
#include "src/ui/zeltor_lib_ui.h"

namespace ZeltorKorvo {

namespace {

// Without a popup manager the message goes to the log, so the recorder also works where no window
// UI is set up.
void Notify(const std::string& key) {
    const std::string text = LocalizationManger::Localize(key);
    if (ZeltorLibUI::Popups != nullptr) {
        ZeltorLibUI::Popups->ShowNotificationMessage(text);
    } else {
        engine::Log::Warning("Voice recorder: " + text);
    }
}

}  // namespace

std::string ToString(RecordAudio::State state) {
    switch (state) {
        case RecordAudio::State::READY: return "READY";
        case RecordAudio::State::RECORDING: return "RECORDING";
        case RecordAudio::State::READY_TO_PLAY: return "READY_TO_PLAY";
        case RecordAudio::State::PLAYING: return "PLAYING";
    }
    // Reached for a number outside the enumeration: a state cast from 7 gives "State(7)".
    return "State(" + std::to_string(static_cast<int>(state)) + ")";
}

// GoogleTest finds a function of this name and shape in the type's namespace and uses it to print
// the state by name.
void PrintTo(RecordAudio::State state, std::ostream* os) { *os << ToString(state); }

namespace {
constexpr const char* kRecordGlyph = "\xE2\x97\x8F";  // ●
constexpr const char* kStopGlyph = "\xE2\x96\xA0";    // ■
constexpr const char* kPlayGlyph = "\xE2\x96\xB6";    // ▶
}  // namespace

RecordAudio* RecordAudio::BuildCompact(const std::string& name, engine::Transform* parent, float x, float y,
                                       float side) {
    // Built without words, so the buttons carry no LocalizedText that could overwrite the glyphs
    // set below. The texts start out holding their keys until then.
    RecordAudio* recorder = Build(name, parent, x, y, side, side, false);
    recorder->recordGlyph = recorder->Record->gameObject()->GetComponentInChildren<engine::ui::Text>(true);
    recorder->playGlyph = recorder->Play->gameObject()->GetComponentInChildren<engine::ui::Text>(true);
    for (engine::ui::Text* glyph : {recorder->recordGlyph.Get(), recorder->playGlyph.Get()}) {
        if (glyph != nullptr) glyph->SetFontSize(26);
    }
    if (recorder->recordGlyph) recorder->recordGlyph->SetText(kRecordGlyph);
    if (recorder->playGlyph) recorder->playGlyph->SetText(kPlayGlyph);
    return recorder;
}

RecordAudio* RecordAudio::Build(const std::string& name, engine::Transform* parent, float x, float y,
                                 float buttonWidth, float height, bool words) {
    using UI::UiLayout;
    const float kHeight = height;
    constexpr float kGap = 12.0f;
    // The frame holds two buttons and the gap: with a button width of 120 it is 252 wide and the
    // Play button starts at 132.
    auto* rt = UiLayout::Place(name, parent, x, y, 2 * buttonWidth + kGap, kHeight);
    engine::GameObject* go = rt->gameObject();
    auto* recorder = go->AddComponent<RecordAudio>();
    recorder->audioManager = UI::WindowUIServices::FromHub().audioManager;
    recorder->RecordSource = go->AddComponent<engine::media::AudioSource>();
    recorder->RecordSource->playOnAwake = false;
    recorder->ReadySprite = UiLayout::SolidSprite(engine::Color(0.62f, 0.1f, 0.1f, 1.0f), "recordReady");
    recorder->RecordingSprite = UiLayout::SolidSprite(engine::Color(0.85f, 0.0f, 0.0f, 1.0f), "recordRecording");
    recorder->PlaySprite = UiLayout::SolidSprite(engine::Color(0.1f, 0.42f, 0.2f, 1.0f), "playReady");
    recorder->PlayingSprite = UiLayout::SolidSprite(engine::Color(0.06f, 0.3f, 0.14f, 1.0f), "playPlaying");
    auto make = [&](const std::string& buttonName, float bx, const std::shared_ptr<engine::media::Sprite>& sprite,
                    const std::string& key, engine::Ref<LocalizedText>& label) {
        auto* b = UiLayout::Place(buttonName, rt, bx, 0.0f, buttonWidth, kHeight);
        auto* face = b->gameObject()->AddComponent<engine::ui::Image>();
        face->SetSprite(sprite);
        auto* button = b->gameObject()->AddComponent<engine::ui::Button>();
        button->targetGraphic = face;
        auto* text = UiLayout::AddText(UiLayout::Fill("Text", b), key, 22, engine::ui::TextAnchor::MiddleCenter,
                                       engine::Color::White());
        // The label references are filled only here; in the compact form they stay empty, and the
        // glyph references take their place when the state changes.
        if (words) {
            auto* localized = text->gameObject()->AddComponent<LocalizedText>();
            localized->key = key;
            label = localized;
        }
        return button;
    };
    recorder->Record = make("RecordButton", 0.0f, recorder->ReadySprite, "record_button", recorder->recordLabel);
    recorder->Play = make("PlayButton", buttonWidth + kGap, recorder->PlaySprite, "play_button", recorder->playLabel);
    // There is nothing to play yet; ShowPlay brings the button back once a clip is held.
    recorder->Play->gameObject()->SetActive(false);
    // The listeners hold a Ref, so a click that comes after the recorder is destroyed does
    // nothing.
    engine::Ref<RecordAudio> self(recorder);
    recorder->Record->onClick.AddListener([self] {
        if (self) self->OnRecord();
    });
    recorder->Play->onClick.AddListener([self] {
        if (self) self->OnPlay();
    });
    return recorder;
}

void RecordAudio::OnDisable() {
    // A recorder that goes away mid-recording keeps what was captured so far.
    if (currentState == State::RECORDING) SaveRecord();
    // SaveRecord leaves the state at READY or READY_TO_PLAY, so a recording saved just above does
    // not enter this branch.
    if (currentState == State::PLAYING) StopPlaying();
}

void RecordAudio::OnRecord() {
    if (currentState == State::RECORDING) {
        SaveRecord();
        return;
    }
    // Playback ends before recording is attempted, so the recorder does not capture its own sound
    // and the playback timer is gone.
    StopPlaying();
    StartRecord();
}

void RecordAudio::OnPlay() {
    if (currentState == State::PLAYING) {
        StopPlaying();
        return;
    }
    // A press is ignored unless a finished clip is held, which also covers the time while a
    // recording runs.
    if (currentState != State::READY_TO_PLAY || !RecordSource || !RecordSource->clip()) return;
    PauseMusic(true);
    currentState = State::PLAYING;
    ShowPlaySprite(true);
    RecordSource->Play();
    // A timer left from an earlier playback would end this one too early.
    if (playTimer_.valid()) StopRoutine(playTimer_);
    playTimer_ = StartRoutine(StopAtEnd(RecordSource->clip()->Length()));
}

void RecordAudio::StartRecord() { StartRoutine(PermissionAndRecord()); }

// With the permission at hand, recording starts in this same run. Otherwise the routine asks,
// waits for the answer and ends without recording, whatever the answer was; a later press finds
// the permission granted and starts.
engine::Routine RecordAudio::PermissionAndRecord() {
    auto& permissions = engine::platform::Services::permissions();
    const std::string mic = engine::platform::Permission::kMicrophone;
    if (permissions.HasUserAuthorizedPermission(mic)) {
        engine::Log::Info("Has Mic Permision");
        StartRecording();
        co_return;
    }
    // The flag is shared with the callback, so an answer that arrives after this routine has ended
    // still writes to living memory.
    auto answered = std::make_shared<bool>(false);
    permissions.RequestUserPermission(mic, [answered](const std::string&, engine::platform::PermissionAnswer) {
        *answered = true;
    });
    // The wait reads the flag through a plain pointer: the routine keeps it alive, and a
    // predicate holding a shared_ptr in a co_await operand can be destroyed twice by GCC 12.
    co_await engine::Wait::Until([flag = answered.get()] { return *flag; });
    // The permission is read again instead of the answer's value, and the user is told only if it
    // is still missing.
    if (!engine::platform::Services::permissions().HasUserAuthorizedPermission(mic)) Notify("error_permision_mic");
    engine::Log::Info("ok mic");
}

void RecordAudio::StartRecording() {
    std::shared_ptr<engine::media::AudioClip> capture = MultiplatformMicrophone::Start("", false, kMaxSeconds, kFrequency);
    if (!capture) {
        // No microphone: what is held stays, and still plays.
        Notify("error_no_microphone");
        return;
    }
    // State, music and buttons change only after the microphone has delivered a clip, so a failed
    // start leaves the recorder as it was.
    PauseMusic(true);
    Recording = capture;
    currentState = State::RECORDING;
    ShowRecordSprite(true);
    // The previous clip, if there is one, stays in RecordSource until Trim replaces it, but it
    // cannot be played during the recording.
    ShowPlay(false);
    // Trim needs this time to tell a full capture from an empty one.
    recordStartedAt_ = engine::Time::realtimeSinceStartup();
    if (recordTimer_.valid()) StopRoutine(recordTimer_);
    recordTimer_ = StartRoutine(StopWhenFull(capture));
}

// Saves the recording once the capture buffer is full. The timer's handle is cleared before
// SaveRecord, which would otherwise stop the very routine it is called from. The capture pointer
// identifies the recording this timer belongs to.
engine::Routine RecordAudio::StopWhenFull(std::shared_ptr<engine::media::AudioClip> capture) {
    co_await engine::Wait::Realtime(capture->Length());
    // Only the recording that started this timer: a later one has its own.
    recordTimer_ = engine::RoutineHandle();
    if (Recording == capture && currentState == State::RECORDING) SaveRecord();
}

engine::Routine RecordAudio::StopAtEnd(float seconds) {
    co_await engine::Wait::Realtime(seconds);
    // Cleared first so that StopPlaying finds no valid handle and does not stop this routine while
    // it is running.
    playTimer_ = engine::RoutineHandle();
    if (currentState == State::PLAYING) StopPlaying();
}

void RecordAudio::SaveRecord() {
    if (currentState != State::RECORDING) return;
    // When the user stops early, the timer is still waiting and is cancelled here; when the timer
    // itself calls, the handle is already empty.
    if (recordTimer_.valid()) {
        StopRoutine(recordTimer_);
        recordTimer_ = engine::RoutineHandle();
    }
    // Trim decides what RecordSource holds, so it must run before HasAudioClip is asked.
    Trim();
    const bool held = HasAudioClip();
    // A recording that captured nothing returns to READY with the Play button hidden.
    currentState = held ? State::READY_TO_PLAY : State::READY;
    ShowRecordSprite(false);
    ShowPlaySprite(false);
    ShowPlay(held);
    PauseMusic(false);
}

// Ends the capture and leaves in RecordSource just the part that was recorded. The capture buffer
// has a fixed length, so without this a short message would be followed by silence up to the end
// of the buffer.
void RecordAudio::Trim() {
    // The position is read before End, while the capture is still running.
    const int position = MultiplatformMicrophone::GetPosition("");
    MultiplatformMicrophone::End("");
    std::shared_ptr<engine::media::AudioClip> capture = Recording;
    if (!capture || !RecordSource) return;
    const float elapsed = engine::Time::realtimeSinceStartup() - recordStartedAt_;
    if (position <= 0) {
        // Position 0 is either a full clip (on devices that wrap) or nothing at all; the
        // time the recording ran tells which. Nothing captured holds no sound.
        if (elapsed >= capture->Length()) {
            RecordSource->SetClip(capture);
        } else {
            RecordSource->SetClip(nullptr);
            Recording.reset();
        }
        return;
    }
    // The buffer is filled to its end, so it is used as it is without a copy.
    if (position >= capture->Samples()) {
        RecordSource->SetClip(capture);
        return;
    }
    // The new clip has one channel and as many samples as were captured: a position of 40000 at
    // 16000 samples a second gives 2.5 seconds.
    auto trimmed = engine::media::AudioClip::Create(capture->name + "_" + std::to_string(engine::Random::Range(0, 99)),
                                                    position, 1, capture->Frequency());
    std::vector<float> samples(static_cast<std::size_t>(position));
    if (capture->GetData(std::span<float>(samples), 0)) {
        (void)trimmed->SetData(std::span<const float>(samples), 0);
    }
    Recording = trimmed;
    RecordSource->SetClip(trimmed);
}

// Ends playback and returns the buttons and music to rest. It may be called in other states too,
// as OnRecord and SetAudioClip do; a READY or RECORDING state is then left unchanged.
void RecordAudio::StopPlaying() {
    if (playTimer_.valid()) {
        StopRoutine(playTimer_);
        playTimer_ = engine::RoutineHandle();
    }
    if (!RecordSource) return;
    const bool wasPlaying = currentState == State::PLAYING;
    RecordSource->Stop();
    // The state follows the clip: after playback it is READY_TO_PLAY while the source still holds
    // one, otherwise READY.
    if (wasPlaying || currentState == State::READY_TO_PLAY) currentState = RecordSource->clip() ? State::READY_TO_PLAY : State::READY;
    ShowPlaySprite(false);
    PauseMusic(false);
}

bool RecordAudio::HasAudioClip() const { return RecordSource && RecordSource->clip() != nullptr; }

std::shared_ptr<engine::media::AudioClip> RecordAudio::GetAudioClip() const {
    if (!HasAudioClip()) return nullptr;
    engine::Log::Info("AudioClip name: " + RecordSource->clip()->name);
    // The caller shares the clip with the source; it is not a copy.
    return RecordSource->clip();
}

void RecordAudio::SetAudioClip(std::shared_ptr<engine::media::AudioClip> clip) {
    if (clip && RecordSource) {
        // The old clip is stopped before it is exchanged. StopPlaying leaves a READY state as it
        // is, so READY_TO_PLAY is set explicitly afterwards.
        StopPlaying();
        RecordSource->SetClip(std::move(clip));
        currentState = State::READY_TO_PLAY;
        ShowPlay(true);
    } else {
        ShowPlay(false);
    }
    ShowRecordSprite(false);
}

// Discards everything and returns to the empty state. Unlike SaveRecord it ends the microphone
// without Trim, so a running capture is thrown away.
void RecordAudio::ResetAudio() {
    // The microphone is reached through static calls and is not owned by this object, so it is
    // ended only if this recorder is the one recording.
    if (currentState == State::RECORDING) {
        if (recordTimer_.valid()) StopRoutine(recordTimer_);
        recordTimer_ = engine::RoutineHandle();
        MultiplatformMicrophone::End("");
    }
    // A timer left running could later cut short the playback of a new clip.
    if (playTimer_.valid()) StopRoutine(playTimer_);
    playTimer_ = engine::RoutineHandle();
    if (RecordSource) {
        RecordSource->Stop();
        RecordSource->SetClip(nullptr);
    }
    Recording.reset();
    currentState = State::READY;
    ShowRecordSprite(false);
    ShowPlaySprite(false);
    ShowPlay(false);
    PauseMusic(false);
}

std::string RecordAudio::GetBase64Recording() const {
    // What is encoded is the clip in RecordSource; a capture still running is not part of it until
    // SaveRecord has stored it.
    std::shared_ptr<engine::media::AudioClip> clip = HasAudioClip() ? RecordSource->clip() : nullptr;
    return Base64Encoder::EncodeAudioClipMemory(clip.get());
}

void RecordAudio::ShowRecordSprite(bool recording) {
    // The word form has labels and the compact form has glyphs; whichever reference is empty is
    // skipped, so one method serves both.
    if (LocalizedText* label = recordLabel.Get()) {
        label->key = recording ? "record_stop_button" : "record_button";
        // Changing the key alone does not alter the text on screen; the label has to be told to
        // update.
        label->UpdateString();
    }
    if (recordGlyph) recordGlyph->SetText(recording ? kStopGlyph : kRecordGlyph);
    if (!Record) return;
    if (auto* face = dynamic_cast<engine::ui::Image*>(Record->targetGraphic.Get())) {
        const auto& sprite = recording ? RecordingSprite : ReadySprite;
        // A missing sprite keeps the present face instead of blanking the button.
        if (sprite) face->SetSprite(sprite);
    }
}

// Mirrors ShowRecordSprite for the Play button; the stop glyph is the same for both.
void RecordAudio::ShowPlaySprite(bool playing) {
    if (LocalizedText* label = playLabel.Get()) {
        label->key = playing ? "play_stop_button" : "play_button";
        label->UpdateString();
    }
    if (playGlyph) playGlyph->SetText(playing ? kStopGlyph : kPlayGlyph);
    if (!Play) return;
    if (auto* face = dynamic_cast<engine::ui::Image*>(Play->targetGraphic.Get())) {
        const auto& sprite = playing ? PlayingSprite : PlaySprite;
        if (sprite) face->SetSprite(sprite);
    }
}

void RecordAudio::ShowPlay(bool shown) {
    if (Play) Play->gameObject()->SetActive(shown);
}

void RecordAudio::PauseMusic(bool pause) {
    // The audio manager is called only when the value changes. StopPlaying and ResetAudio can
    // therefore ask for music freely: after one pause, two stops in a row resume it once, and a
    // recorder that paused nothing does not resume music paused elsewhere.
    if (pause == musicPaused_) return;
    musicPaused_ = pause;
    if (audioManager != nullptr) audioManager->PauseAudio(pause);
}

}  // namespace ZeltorKorvo
