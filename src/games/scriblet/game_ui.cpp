/*
 * Presents what surrounds each letter: the caption before it, the congratulation after it, the
 * running score and the spoken instructions. LoadCurrentQuestion is the longest path: it waits for
 * the sound, fades the caption in and out, then raises NextLetterLoaded to pass control on, while
 * the picture loads in a routine of its own. When offline, both media loaders first swap the
 * address for a stored file. Fades are looked up from the label at the time of use, and a missing
 * fade skips that fade.
 */
#include "src/games/scriblet/game_ui.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/routine/wait.h"
#include "engine/ui/canvas_group.h"
#include "src/core/localization_manger.h"
#include "src/data/persistence.h"
#include "src/games/scriblet/fade_object.h"
#include "src/games/shell/game_events.h"
#include "src/storage/local_storage.h"
#include "src/storage/web_utils.h"
#include "src/web/web_api.h"

namespace ZeltorKorvo::Scriblet {

namespace {

// A label's fade sits on the label or on the panel that holds it with its backing.
FadeObject* FadeOf(const engine::GameObject* object) {
    return object != nullptr ? object->GetComponentInParent<FadeObject>() : nullptr;
}

// The caption's fade: on the caption itself, or on what it shows over an opaque card.
FadeObject* CaptionFade(const engine::GameObject* caption) {
    if (caption == nullptr) return nullptr;
    if (auto* own = FadeOf(caption)) return own;
    return caption->GetComponentInChildren<FadeObject>(true);
}

}  // namespace

// Score is kept across a disable, but points raised meanwhile are missed because the handler is
// off; the redraw brings the label level with Score.
void GameUI::OnEnable() {
    GameEvents::OnPointsScored.Add(this, &GameUI::PointsScored);
    UpdateScoreText();
}

void GameUI::OnDisable() { GameEvents::OnPointsScored.Remove(this, &GameUI::PointsScored); }

void GameUI::PointsScored(int points) {
    Score += points;
    UpdateScoreText();
}

void GameUI::UpdateScoreText() {
    if (ScoreText) ScoreText->SetText(LocalizationManger::Localize("score") + ": " + std::to_string(Score));
}

void GameUI::LoadGameData(const Models::Resource& resource) { _currentGameData = resource; }

// The question is taken by value because the routine suspends several times, and a reference to
// the caller's copy could be gone by then.
engine::Routine GameUI::LoadCurrentQuestion(Models::Question question, int) {
    if (QuestionImage) {
        // Nothing shows in the picture's place until the picture has arrived.
        QuestionImage->SetSprite(nullptr);
        QuestionImage->SetColor(engine::Color::Clear());
    }
    QuestionText = question.description;
    _currentQuestion = question;
    if (QuestionImage) {
        QuestionImage->gameObject()->SetActive(!question.question_image.empty());
        if (!question.question_image.empty()) LoadPicture(question.question_image);
    }
    // Dropping the old clip first means that an empty address or a failed load leaves nothing to
    // play below, rather than the previous question's sound.
    if (Source) Source->SetClip(nullptr);
    co_await LoadSound(question.question_sound);

    if (FinalResult) {
        FinalResult->SetActive(true);
        if (auto* fade = CaptionFade(FinalResult.Get())) fade->FadeIn(1.0f);
    }
    if (Result_Label) Result_Label->SetText(QuestionText);
    if (Source && Source->clip() && store != nullptr && store->GetInstructionVolume()) Source->Play();
    co_await engine::Wait::Seconds(kCaptionSeconds);
    FadeObject* fade = FinalResult ? CaptionFade(FinalResult.Get()) : nullptr;
    if (fade != nullptr) fade->FadeOut(1.0f);
    // The wait is the fade's own duration field; without a fade it is one second, so the event
    // comes 3 + 1 = 4 seconds after the caption appears.
    co_await engine::Wait::Seconds(fade != nullptr ? fade->duration : 1.0f);
    // A card that stays opaque while its question fades goes once the question has gone.
    if (FinalResult && fade != nullptr && fade->gameObject() != FinalResult.Get()) FinalResult->SetActive(false);
    QuestionText = "";
    GameEvents::NextLetterLoaded();
}

void GameUI::LoadPicture(std::string address) {
    if (webAPI != nullptr && webAPI->isOffline) {
        auto stored = Storage::LocalStorage::ImageFile(address);
        // With no stored copy the picture's object stays on but transparent, as
        // LoadCurrentQuestion left it.
        if (!stored) return;
        address = "file://" + *stored;
        engine::Log::Info("Loading Sprite From: " + address);
    }
    // The callback holds this Ref and tests it, because the image may be gone when the download
    // ends. White undoes the clear colour set before loading.
    engine::Ref<engine::ui::Image> image = QuestionImage;
    StartRoutine(WebUtils::LoadSpriteFromURL(std::move(address), [image](std::shared_ptr<engine::media::Sprite> sprite) {
        if (!image || !sprite) return;
        image->SetSprite(std::move(sprite));
        image->SetColor(engine::Color::White());
    }));
}

engine::Routine GameUI::LoadSound(std::string address) {
    if (address.empty()) co_return;
    if (webAPI != nullptr && webAPI->isOffline) {
        auto stored = Storage::LocalStorage::AudioFile(address);
        if (!stored) co_return;
        address = "file://" + *stored;
        engine::Log::Info("Loading music From: " + address);
    }
    engine::Ref<engine::media::AudioSource> source = Source;
    co_await WebUtils::DownloadSoundClip(std::move(address), [source](std::shared_ptr<engine::media::AudioClip> clip) {
        if (source && clip) source->SetClip(std::move(clip));
    });
}

void GameUI::PlayInstructionsAudio() {
    if (store == nullptr || !store->GetInstructionVolume() || !Source) return;
    // Needs LoadGameData to have run for the resource in play; language 1 picks English and every
    // other value Spanish.
    Source->SetClip(_currentGameData.language == 1 ? EnglishInstructions : SpanishInstructions);
    Source->SetLoop(false);
    Source->Play();
}

void GameUI::DisplayCongrats(bool show, float rate) {
    if (!CongratsObject) return;
    CongratsObject->SetActive(true);
    StartRoutine(Congrats(show, rate));
}

engine::Routine GameUI::Congrats(bool show, float rate) {
    // Both texts go to zero alpha at once, or the bonus could stay visible through the 0.75
    // seconds before its own fade starts.
    if (show) {
        if (CongratsText) {
            if (auto* fade = FadeOf(CongratsText->gameObject())) fade->SetAlpha(0.0f);
        }
        if (BonusPointsText) {
            if (auto* fade = FadeOf(BonusPointsText->gameObject())) fade->SetAlpha(0.0f);
        }
    }
    if (CongratsText) Display(engine::Ref<engine::GameObject>(CongratsText->gameObject()), show, rate);
    if (show) {
        co_await engine::Wait::Seconds(kCongratsDelay);
    } else {
        co_await engine::Wait::Frame();
    }
    // Checked after the wait, so switching the bonus label on or off during the delay still
    // counts.
    if (BonusPointsText && BonusPointsText->gameObject()->activeSelf()) {
        Display(engine::Ref<engine::GameObject>(BonusPointsText->gameObject()), show, rate);
    }
}

void GameUI::Display(const engine::Ref<engine::GameObject>& object, bool show, float rate) {
    FadeObject* fade = object ? FadeOf(object.Get()) : nullptr;
    if (fade == nullptr) return;
    if (show) {
        fade->FadeIn(rate);
    } else {
        fade->FadeOut(rate);
    }
}

}  // namespace ZeltorKorvo::Scriblet
