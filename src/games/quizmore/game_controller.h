#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/media/audio_clip.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "engine/media/sprite.h"
#include "engine/ui/text.h"
#include "src/data/resource.h"
#include "src/data/score_records.h"
#include "src/games/shell/game_session.h"
#include "src/games/shell/pop_up_message.h"
#include "src/storage/assets_data.h"
#include "src/ui/loading_widget.h"

namespace ZeltorKorvo::Quizmore {

class GameUI;

// The four-choice quiz up a ten-rung ladder: loads the resource, plays its questions one
// by one (choose, submit, three seconds of reveal, next) and hands the score to the
// end-of-game path. Questions that cannot be played are left out when the resource
// arrives (see PlayableQuestions).
class GameController : public engine::Component {
public:
    static constexpr int kSlots = 4;
    static constexpr int kRungs = 10;
    static constexpr int kMaxScore = 10;
    static constexpr float kRevealSeconds = 3.0f;
    static constexpr const char* kSceneName = "Quizmore_Game";

    // --- Set in the scene ---
    engine::Ref<engine::GameObject> HomePanel;
    engine::Ref<engine::GameObject> InstructionsPanel;
    engine::Ref<engine::GameObject> GamePanel;
    std::array<engine::Ref<engine::ui::Text>, kSlots> AnswerLabels;
    std::array<engine::Ref<engine::ui::Image>, kSlots> AnswerButtons;
    std::array<engine::Ref<engine::GameObject>, kSlots> ButtonsObjects;
    std::array<engine::Ref<engine::ui::Image>, kSlots> ButtonAnswerIcons;
    std::array<engine::Ref<engine::ui::Image>, kRungs> ScoreMarkers;
    engine::Ref<engine::anim::Animator> SubmitButtonAnimator;
    std::shared_ptr<engine::media::Sprite> NormalButton;
    std::shared_ptr<engine::media::Sprite> SelectedButton;
    std::shared_ptr<engine::media::Sprite> CorrectButton;
    std::shared_ptr<engine::media::Sprite> WrongButton;
    std::shared_ptr<engine::media::Sprite> CorrectPopupImage;
    std::shared_ptr<engine::media::Sprite> WrongPopupImage;
    engine::Ref<engine::ui::Text> LevelInstructions;
    engine::Ref<engine::ui::Text> GameTitle;
    // Shown with "Resource is Empty" when the resource has nothing to play.
    engine::Ref<PopUpMessage> popUpMessage;
    // Empty: the hub's loading widget of the current scene.
    engine::Ref<UI::LoadingWidget> loadingWidget;
    engine::Ref<GameUI> Game_Interface;

    // The app's door (the hub fills it; tests script it) and the start and end steps.
    Games::GameSession session;

    // --- State ---
    int correctAnswerIndex = -1;
    int lastSelectedAnswerIndex = -1;
    int selectedAnswerIndex = -1;
    int pointsToAward = 0;
    int currentScore = 0;
    bool canChoose = true;
    bool paused = false;
    std::vector<Models::Question> _questionsList;
    Models::Question _currentQuestion;
    int _currentQuestionIndex = 0;
    Models::Resource _currentGameData;
    std::shared_ptr<engine::media::Sprite> _currentSprite;
    std::shared_ptr<engine::media::AudioClip> _currentSound;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    // The desktop's keys: 1 to 4 choose an answer and Return sends it; Escape pauses and
    // resumes the quiz, goes back from the instructions and leaves from the home panel.
    void Update() override;

    // Bound to the scene's controls.
    void ShowStartScene();
    void GoToInstructions();
    void StartGame();
    void OnClickAnswer1() { OnClickAnswer(0); }
    void OnClickAnswer2() { OnClickAnswer(1); }
    void OnClickAnswer3() { OnClickAnswer(2); }
    void OnClickAnswer4() { OnClickAnswer(3); }
    void OnClickSubmit();
    void PulseSubmitButton();
    void GamePause();
    // The pause control's whole toggle: the time and the pause panel (GameUI::GamePause).
    void TogglePause();
    void ExitGame();
    void ReloadGame();
    void OnExit();

    void FetchGameInformation();
    void OnFetchGameInfo(const Models::Resource& resource);
    static bool TestEmptyResouce(const Models::Resource& resource);
    void LoadNextQuestion();
    // With an InspectableImage on the image's parent: its magnifier icon while the image has
    // a sprite, else its default picture.
    static void InspectableImageCheck(const engine::Ref<engine::ui::Image>& image);
    void MoveOntoNextQuestion();
    void PlayerRightAnswer();
    void ReloadRating();
    void GameOver();
    // Right answers given in this run (what number_of_correct_answers reports).
    int correctAnswers() const { return correctAnswers_; }
    bool gameEnded() const { return gameEnded_; }

    // The questions as played: those without answers or without a right answer are left
    // out; of more than four answers the first four stay, and when none of those is
    // right the first right answer takes the fourth place.
    static std::vector<Models::Question> PlayableQuestions(const std::vector<Models::Question>& questions);
    // 10 / questions rounded up (0 questions: 0).
    static int PointsPerQuestion(int questions);

private:
    void OnClickAnswer(int slot);
    void PreloadQuestion(int index);
    void LoadSprite(std::string url, engine::Ref<engine::ui::Image> image);
    engine::Routine Reveal();

    int correctAnswers_ = 0;
    bool gameEnded_ = false;
};

}  // namespace ZeltorKorvo::Quizmore
