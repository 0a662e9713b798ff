/*
 * Shows the current question and handles the instruction sound and the pause panel.
 * LoadCurrentQuestion sets the title at once and fetches the picture in a routine. The sound may
 * be asked for before its clip exists, so _shouldPlayInstructionSound carries the request from
 * PlayMainInstructionSound to the end of PlayMainSound's download, unless DontPlayInstruction
 * withdraws it. Score grows through the OnPointsScored event.
 */
#include "src/games/quizmore/game_ui.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/routine/wait.h"
#include "engine/media/sprite.h"
#include "src/games/shell/game_events.h"
#include "src/storage/web_utils.h"

namespace ZeltorKorvo::Quizmore {

void GameUI::OnEnable() {
    GameEvents::ClearOnPlayerShutdown();
    GameEvents::OnPointsScored.Add(this, &GameUI::PointsScored);
    GameEvents::OnPlayInstructionsSound.Add(this, &GameUI::PlayInstructionsSound);
    GameEvents::OnPlayMainSound.Add(this, &GameUI::PlayMainSound);
    PlayMainInstructionSound();
}

void GameUI::OnDisable() {
    GameEvents::OnPointsScored.Remove(this, &GameUI::PointsScored);
    GameEvents::OnPlayInstructionsSound.Remove(this, &GameUI::PlayInstructionsSound);
    GameEvents::OnPlayMainSound.Remove(this, &GameUI::PlayMainSound);
}

void GameUI::PlayMainInstructionSound() {
    if (Source && Source->clip()) {
        Source->Play();
        return;
    }
    _shouldPlayInstructionSound = true;
}

void GameUI::DontPlayInstruction() { _shouldPlayInstructionSound = false; }

void GameUI::LoadCurrentQuestion(const Models::Question& data, int /*correctIndex*/) {
    // The old picture goes first, so it cannot stand beside the new title while the next one
    // loads.
    if (QuestionImage) QuestionImage->SetSprite(nullptr);
    _currentQuestion = data;
    if (QuestionText) QuestionText->SetText(data.title);
    if (!QuestionImage) return;
    if (data.question_image.empty()) {
        QuestionImage->gameObject()->SetActive(false);
        return;
    }
    QuestionImage->gameObject()->SetActive(true);
    engine::Ref<engine::ui::Image> image = QuestionImage;
    StartRoutine(WebUtils::GetTextureFromURL(data.question_image, [image](std::shared_ptr<engine::media::Texture2D> texture) {
        if (!image || !texture) return;
        image->SetSprite(engine::media::Sprite::FromTexture(std::move(texture)));
        image->type = engine::ui::Image::Type::Simple;
        image->preserveAspect = true;
    }));
}

void GameUI::PointsScored(int pointsToAdd) { Score += pointsToAdd; }

void GameUI::PlayMainSound(std::string clipUrl) {
    engine::Ref<GameUI> self(this);
    StartRoutine(WebUtils::DownloadSoundClip(std::move(clipUrl), [self](std::shared_ptr<engine::media::AudioClip> clip) {
        if (!self || !self->Source || !clip) return;
        // The clip is kept even after DontPlayInstruction, so a later PlayMainInstructionSound can
        // play it at once.
        self->Source->SetClip(std::move(clip));
        if (self->_shouldPlayInstructionSound) self->Source->Play();
    }));
}

void GameUI::PlayInstructionsSound() { StartRoutine(PlayNextLevelSound()); }

engine::Routine GameUI::PlayNextLevelSound() {
    if (soundIndex >= 0 && soundIndex < static_cast<int>(LevelSounds.size()) && Source) {
        // The index moves on here, so each call takes the next clip; past the end of the list a
        // call only clears the Source.
        auto clip = LevelSounds[static_cast<std::size_t>(soundIndex++)];
        if (clip) {
            Source->SetClip(clip);
            Source->Play();
            // A 4-second clip holds the routine for 5 seconds before the Source lets go of it.
            co_await engine::Wait::Seconds(clip->Length() + 1.0f);
        }
    }
    if (Source) Source->SetClip(nullptr);
}

void GameUI::TimerOver() { GameEvents::GameOver(); }

void GameUI::GamePause() {
    pauseStatus = !pauseStatus;
    if (pausePanel) pausePanel->SetActive(pauseStatus);
    if (pauseInstructions) pauseInstructions->CrossFadeAlpha(pauseStatus ? 1.0f : 0.0f, 0.01f, true);
}

void GameUI::LoadNextQuestion(float timeToWait) { StartRoutine(DelayedNextQuestion(timeToWait)); }

engine::Routine GameUI::DelayedNextQuestion(float timeToWait) {
    co_await engine::Wait::Seconds(timeToWait);
    co_await engine::Wait::Seconds(0.21f);
    if (QuestionText) QuestionText->SetText("");
    // Through OnNextLetter this comes back to GameController::MoveOntoNextQuestion.
    GameEvents::NextLetter();
}

}  // namespace ZeltorKorvo::Quizmore
