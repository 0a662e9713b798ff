#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/media/sprite.h"
#include "engine/ui/text.h"
#include "src/games/dashlo/answer_letters.h"

namespace ZeltorKorvo::Dashlo {

class GameManager;
class UIController;

// The pause panel and, in its question mode, the panel that shows each new question
// with its lettered answers. Either stops the game's time; resuming restarts it and lets
// the input steer again half a second later.
class PauseMenu : public engine::Component {
public:
    static constexpr float kResumeDelay = 0.5f;

    bool isPaused = false;
    float normalTimeScale = 1.0f;
    float normalVolume = 1.0f;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> pauseObjects;
    engine::Ref<engine::GameObject> questionGoButton;
    engine::Ref<engine::ui::Image> questionImage;
    engine::Ref<engine::ui::Text> questionText;
    engine::Ref<engine::ui::Text> answerA, answerB, answerC, answerD;
    engine::Ref<engine::GameObject> imageA, imageB, imageC, imageD;
    std::shared_ptr<engine::media::Sprite> defaultSprite;
    engine::Ref<engine::ui::Image> muteButton;
    engine::Ref<engine::ui::Text> muteLabel;
    engine::Ref<engine::ui::Text> vibrateLabel;
    engine::Ref<engine::GameObject> speedObj;
    bool isBoostActive = false;
    engine::Ref<GameManager> gameManager;
    engine::Ref<UIController> uiController;

    // Also the desktop's Escape during play: it pauses and resumes; over a question it
    // brings up the pause controls beside the question.
    void Update() override;

    // Bound: the pause button and the question panel's continue button.
    void PauseGame();
    void ShowQuestion(const std::string& currentQuestionText, const AnswerLetters& answers);
    void MuteSound();
    void ToggleVibrate();
    void RefreshLabels();

private:
    void Pause();
    void ClearPause();
};

}  // namespace ZeltorKorvo::Dashlo
