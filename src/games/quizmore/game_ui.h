#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/data/resource.h"

namespace ZeltorKorvo::Quizmore {

// The play screen: the question's text and picture, the resource's picture, the
// instruction sound and the pause image. Driven by the GameController; also listens to
// OnPointsScored, OnPlayInstructionsSound and OnPlayMainSound while enabled.
class GameUI : public engine::Component {
public:
    engine::Ref<engine::media::AudioSource> Source;
    int Score = 0;
    engine::Ref<engine::ui::Image> GameImage;
    engine::Ref<engine::ui::Image> QuestionImage;
    engine::Ref<engine::ui::Text> QuestionText;
    engine::Ref<engine::ui::Image> pauseInstructions;
    // The pause panel (its title, resume and exit controls over pauseInstructions), shown
    // while paused.
    engine::Ref<engine::GameObject> pausePanel;
    bool _shouldPlayInstructionSound = false;
    bool pauseStatus = false;
    Models::Resource _currentGameData;
    Models::Question _currentQuestion;
    // Question sounds played in turn by PlayInstructionsSound (nothing fills it).
    std::vector<std::shared_ptr<engine::media::AudioClip>> LevelSounds;
    int soundIndex = 0;

    void OnEnable() override;
    void OnDisable() override;

    void PlayMainInstructionSound();
    void DontPlayInstruction();
    // Shows the question's title and, when it has one, starts loading its picture.
    void LoadCurrentQuestion(const Models::Question& data, int correctIndex);
    void PointsScored(int pointsToAdd);
    void PlayMainSound(std::string clipUrl);
    void PlayInstructionsSound();
    void TimerOver();
    void GamePause();
    // Waits timeToWait + 0.21 seconds of game time, empties the question and raises NextLetter.
    void LoadNextQuestion(float timeToWait);

private:
    engine::Routine PlayNextLevelSound();
    engine::Routine DelayedNextQuestion(float timeToWait);
};

}  // namespace ZeltorKorvo::Quizmore
