#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/media/audio_clip.h"
#include "engine/routine/routine.h"
#include "engine/ui/text.h"
#include "src/data/resource.h"
#include "src/data/score_records.h"
#include "src/games/gulpfin/answer_fish_structure.h"
#include "src/games/gulpfin/count_down.h"
#include "src/games/gulpfin/gulpfin_rules.h"
#include "src/games/gulpfin/hud_controller.h"
#include "src/games/gulpfin/timer_label.h"
#include "src/games/gulpfin/ui_element.h"
#include "src/games/gulpfin/ui_scaling.h"
#include "src/games/shell/game_session.h"
#include "src/games/shell/pop_up_message.h"
#include "src/storage/assets_data.h"
#include "src/ui/loading_widget.h"

namespace ZeltorKorvo::Gulpfin {

// The fish-eating quiz: answer fish swim across the tank, the player's fish eats them.
// A right fish scores, a wrong one costs one of three lives; a question ends when its time
// is up or its lives are gone, and counts as answered right when enough right fish were
// eaten. Timers run per physics step; the whole game is worth 100 points.
class GulpfinGameController : public engine::Component {
public:
    static constexpr const char* kSceneName = "Gulpfin_Game";
    static constexpr int kFishPerQuestion = GulpfinRules::kFishPerQuestion;
    static constexpr int kLives = 3;

    enum class GameState { Running = 0, Pause = 1 };
    enum class States { Start = 0, Tutorial = 1, Instruction = 2, Game = 3, Scoreboard = 4, Reflection = 5 };

    // --- Play state (public as the game's own record of a run) ---
    int currentQuestion = 0;
    float amountPerFish = 0.0f;
    float currentScore = 0.0f;
    float maxScorePerLevel = 0.0f;

    // --- Set in the scene ---
    engine::Ref<engine::ui::Text> scoreAmountText;
    float fishRespawnRate = 1.5f;
    float resetTimer = 40.0f;
    float timer = 0.0f;  // play state: time left of the current question
    engine::Ref<engine::ui::Text> timerText;
    engine::Ref<engine::ui::Text> questionText;
    engine::Ref<engine::ui::Text> countDownText;
    engine::Ref<engine::ui::Text> currentQuestionFirstPass;
    engine::Ref<engine::GameObject> parentOfFishes;
    std::vector<engine::Ref<engine::GameObject>> poolOfFishes;  // play state
    std::vector<engine::Ref<engine::GameObject>> leftSpawnPoints;
    std::vector<engine::Ref<engine::GameObject>> rightSpawnPoints;
    engine::Ref<UIElement> intro, start1, start2, tutorial, instructionsUI, gameUI, gameUI1, gameUI2, gameUI3,
        pauseMenu, pausingPanel2;
    engine::Ref<HUDController> hudController;
    // Empty: the hub's loading widget of the current scene.
    engine::Ref<UI::LoadingWidget> loadingWidget;
    engine::Ref<engine::GameObject> pauseButton;
    bool gameOver = false;
    std::vector<engine::Ref<engine::GameObject>> currentPlayerLives;  // play state
    int currentLives = 0;                                             // play state
    // All life icons, three, in order; each has an Image and a UIScaling.
    std::vector<engine::Ref<engine::GameObject>> playerLives;
    Models::Resource resource;  // play state: the loaded resource, its playable questions only
    int timesQuestionWasAnsweredCorrectly = 0;
    int markedQuestionsAsCorrect = 0;
    // Right fish a question needs to count as answered right (0 to 10).
    int timesQuestionNeedsToBeAnsweredCorrectly = 5;
    std::vector<AnswerFishStructure> answerFishes;
    int fishAppearingIndex = 0;
    int amountOfRightAnswers = 0;
    engine::Ref<PopUpMessage> popUpMessage;

    // The app's door (the hub fills it; tests script it) and the start and end steps.
    Games::GameSession session;

    // The live instance, or null once its scene has gone.
    static GulpfinGameController* Instance();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    // Escape pauses while a question is played (its count-down included), resumes
    // while paused, and leaves the game from the intro, the tutorial and the instructions.
    void Update() override;
    void OnDestroy() override;

    void SetupGame();
    void ResourceLoadCompleted(const Models::Resource& loaded);
    static bool TestEmptyResouce(const Models::Resource& loaded);
    void PrecalculateFishes();
    void PrecalculateMaxScore();
    void DownloadQuestionAssets(int level, std::function<void()> onComplete);
    // Bound to the scene's buttons.
    void ShowTutorial();
    void ShowInstructions();
    void StartGame();
    void PauseGame(bool pause);
    void PauseGameOn() { PauseGame(true); }
    void PauseGameOff() { PauseGame(false); }
    void ReplayGame();
    void ExitGame();

    void SetupQuestionInstructions();
    void PlayQuestionSound();
    void UpdateTimers();
    void GameOverConditions();
    void InvokingEnemyWrath() { EnemyWrath(false); }
    void EnemyWrath(bool forceCorrectAnswer);
    void LifeFeedback(int counter, const engine::Color& colour);
    engine::Routine ResetItAll();
    void CheckIfQuestionWillBeMarkedAsCorrect();
    void GameOver();

    // Called by the player's fish.
    void AteRightFish();
    void AteWrongFish();

    bool GameIsPaused() const { return state_ == GameState::Pause; }
    bool gameStarted() const { return gameStarted_; }
    bool gameTimerStarter() const { return countDown_.running(); }
    float gameTimerStarterNumber() const { return countDown_.number(); }
    bool resetDone() const { return reset_; }
    States states() const { return states_; }
    const std::shared_ptr<engine::media::AudioClip>& questionAudio() const { return questionAudio_; }
    const std::shared_ptr<engine::media::AudioClip>& instructionClip() const { return instructionClip_; }

    // --- The rules as plain functions (GulpfinRules) ---
    static std::vector<Models::Question> PlayableQuestions(const std::vector<Models::Question>& questions) {
        return GulpfinRules::PlayableQuestions(questions);
    }
    static std::vector<AnswerFishStructure> FishListFor(const Models::Question& question) {
        return GulpfinRules::FishListFor(question);
    }
    static float AmountPerFish(int rightFish, int questions) { return GulpfinRules::AmountPerFish(rightFish, questions); }
    static float MaxScorePerLevel(int questions, int question) { return GulpfinRules::MaxScorePerLevel(questions, question); }
    static std::string TwoDigits(float value) { return GulpfinRules::TwoDigits(value); }
    static std::string WholeNumber(float value) { return GulpfinRules::WholeNumber(value); }
    static std::string ScoreLabel(float score, float maximum, const std::string& separator) {
        return GulpfinRules::ScoreLabel(score, maximum, separator);
    }

private:
    int QuestionCount() const { return static_cast<int>(resource.questions.size()); }
    void RebuildPool();
    // The intro, the tutorial or a question's instructions is open.
    bool InPanelBeforePlay() const;
    UI::LoadingWidget* Loading() const;
    static engine::Ref<GulpfinGameController>& Live();

    bool gameStarted_ = false;
    CountDown countDown_;
    bool reset_ = false;
    bool resourceSet_ = false;
    std::shared_ptr<engine::media::AudioClip> questionAudio_;
    std::shared_ptr<engine::media::AudioClip> instructionClip_;
    GameState state_ = GameState::Running;
    States states_ = States::Start;
    TimerLabel timerLabel_;
};

}  // namespace ZeltorKorvo::Gulpfin
