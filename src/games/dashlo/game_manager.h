#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/data/resource.h"
#include "src/data/score_records.h"
#include "src/games/dashlo/answer_letters.h"
#include "src/games/dashlo/obstacle.h"
#include "src/games/shell/game_session.h"
#include "src/games/shell/pop_up_message.h"
#include "src/ui/loading_widget.h"

namespace ZeltorKorvo::Dashlo {

class EntryAnims;
class HealthContainer;
class InputTouch;
class PauseMenu;
class PlatformParent;
class Player;
class UIController;

// The tube runner's controller. It loads the resource, rolls the rig forward once the
// start countdown has ended, orders a glass wall every 217 units, opens a question at
// each wall with its answers mapped to letters, counts the questions whose six correct
// tokens were collected, and hands the score to the leaderboard after the last wall or
// the last life.
class GameManager : public engine::Component {
public:
    static constexpr const char* kSceneName = "Dashlo_Game";
    static inline int TrackDuration = 60;
    // Seconds of real time the resource may take before the game gives up on it.
    static constexpr float kLoadTimeout = 30.0f;

    // --- Tuning ---
    int numPlatformAtStart = 50;
    int totalPlatforms = 50;
    float rangeMin = -1200.0f;
    float rangeMax = 1200.0f;
    float distanceToNextWall = 217.0f;
    float offsetToCreateWall = 97.0f;
    float offsetToStopBall = 5.0f;
    int requiredAmountOfCorrectAnswers = 6;
    int maxWrong = 3;
    int maxObstacles = 3;

    // --- Question state ---
    std::vector<Models::Question> questionsList;
    int currentQuestionNum = -1;
    // Bumped at every question change, so tokens see a new question even when two have
    // the same contents.
    int questionSerial = 0;
    Models::Question currentQuestion;
    AnswerLetters letters;
    int timesQuestionWasAnsweredCorrectly = 0;
    int numberOfCorrectAnswers = 0;
    int consecutiveWrong = 0;
    int consecutiveObstacles = 0;
    int move = 0;

    // --- Distances along z ---
    float zNextWallPosition = 0.0f;
    float currentWallDistance = 0.0f;
    float correctAnswerDistance = 0.0f;
    float zNextCorrectPosition = 0.0f;
    bool setWall = false;

    // --- Timer, score, flags ---
    float countdownTimerDuration = 0.0f;
    float countdownTimerStartTime = 0.0f;
    int timeLeftForNextQuestion = 0;
    int score = 0;
    bool gameIsStarted = false;
    bool isGameOver = false;
    bool hasPostedScore = false;
    bool killTokens = false;
    Models::Resource _currentGameData;
    bool resourceArrived = false;

    // --- Ring layout ---
    std::vector<engine::Ref<PlatformParent>> listPlatform;
    int platformIterator = 0;
    int spawnCount = 0;
    float lastPosZ = -1.0f;
    std::shared_ptr<Obstacle> currentObstacle;
    std::shared_ptr<Obstacle> lastObstacle;
    std::vector<std::shared_ptr<engine::Material>> materialCurveChange;
    std::vector<std::shared_ptr<engine::Material>> materialMainColorChange;
    std::vector<engine::Color> colors;
    // Set by SetCurve: the bend the curve materials apply.
    float curveX = 0.0f, curveY = 0.0f, curveDist = 300.0f;

    // --- Scene references ---
    engine::Ref<Player> player;
    engine::Ref<PauseMenu> pauseMenu;
    engine::Ref<UIController> uiController;
    engine::Ref<InputTouch> input;
    engine::Ref<EntryAnims> entryChamber;
    engine::Ref<HealthContainer> Lives;
    engine::Ref<engine::GameObject> toMoveForward;
    engine::Ref<PlatformParent> startRing;
    engine::Ref<engine::GameObject> ringsRoot;
    // Makes one ring (inactive) under ringsRoot.
    std::function<PlatformParent*(engine::Transform* parent)> platformPrefab;
    engine::Ref<engine::ui::Text> textSpeed;
    // The card behind the score, shown and hidden with it.
    engine::Ref<engine::GameObject> scoreCard;
    engine::Ref<engine::GameObject> QuestionPanel;
    engine::Ref<engine::ui::Text> questionText;
    engine::Ref<engine::ui::Text> answerText;
    engine::Ref<engine::ui::Image> answerImage;
    engine::Ref<engine::ui::Text> answerImageLetter;
    engine::Ref<engine::GameObject> pauseButton;
    engine::Ref<engine::GameObject> SpeedBoostSlider;
    engine::Ref<engine::GameObject> SlowMotionSlider;
    engine::Ref<UI::LoadingWidget> loadingWidget;
    engine::Ref<PopUpMessage> popUpMessage;

    // --- Wiring to the app (the hub fills them; tests script them) ---
    // The app's door and the start and end steps.
    Games::GameSession session;
    // Loads the scene again; empty: the scene manager reloads the active scene.
    std::function<void()> reloadScene;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnFetchGameInfo(const Models::Resource& resource);
    void OnGameStarted();
    void NextQuestion();
    void GameOverStart();
    void ReloadGame();
    void ExitGame();
    void RemoveAllUI();
    void ShowAllUI();
    void HideHud();
    void DeactivateObjectsAtStart();
    void SetTokensAsCorrect();
    void SetTokensReassign();
    std::string GetCorrectAnswerLetter() const { return letters.CorrectLetter(); }
    std::string GetCorrectAnswerString() const { return letters.CorrectText(); }
    std::string GetRandomIncorrectAnswerLetter() const { return letters.RandomWrongLetter(); }
    std::optional<std::string> GetIncorrectAnswerString(const std::string& letter) const { return letters.TextOf(letter); }
    void DeactivateAnswerUI();
    void ShowAnswerPreview(const std::string& letter, const std::string& text);
    bool IsBallReachingWall() const;
    void PickAnswers(const std::vector<Models::Answer>& answerList);

    void CountdownTimerReset(float seconds);
    bool TooManyWrong() const { return consecutiveWrong >= maxWrong; }
    void IncreaseWrongCount() { ++consecutiveWrong; }
    void ResetWrongCount() { consecutiveWrong = 0; }
    bool TooManyObstacles() const { return consecutiveObstacles >= maxObstacles; }
    void IncreaseObstacleCount() { ++consecutiveObstacles; }
    void ResetObstacles() { consecutiveObstacles = 0; }
    void IncreaseNextCorrectPosition() { zNextCorrectPosition += correctAnswerDistance; }
    void PlayerHitWall() { currentWallDistance = zNextWallPosition; }

    // --- Ring layout ---
    void PrepareSpawnPlatforms();
    PlatformParent* SpawnPlatformParent();
    PlatformParent* SpawnPlatform();
    void SpawnPlatformFromDestroy(PlatformParent* ring);
    float range() const;
    void SetCurve(float x, float y);

    float rigZ() const;
    int questionCount() const { return static_cast<int>(questionsList.size()); }
    bool moving() const { return routineStarted_; }

private:
    void StartMovingRoutine();
    void ShowLoadFailure();

    bool routineStarted_ = false;
    int routineFrames_ = 0;
    float loadStartedAt_ = 0.0f;
    bool loadFailed_ = false;
};

}  // namespace ZeltorKorvo::Dashlo
