#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider2d.h"
#include "engine/render/text_mesh.h"
#include "engine/routine/routine.h"
#include "src/data/resource.h"
#include "src/data/score_records.h"
#include "src/games/shell/game_session.h"
#include "src/games/shell/pop_up_message.h"
#include "src/games/wobbler/answer_chooser.h"
#include "src/games/wobbler/wobbler_constants.h"
#include "src/ui/loading_widget.h"

namespace ZeltorKorvo::Wobbler {

class CameraBackgroundChanger;

// The scene's controller: loads the resource, shows the questions on the sliding banner,
// decides which answer each answer item carries, keeps the coins (the score), runs the
// boss stage, spawns the runners and obstacles, hands out the effects, and at the death
// hands the score to the end-of-game path. One per scene (Instance).
class GameController : public engine::Component {
public:
    static constexpr const char* kSceneName = "Wobbler_Game";
    static inline GameController* Instance = nullptr;
    // Letter sizes and widest lines of the banner's question and the items' answers.
    static constexpr float kBannerTextSize = 0.5f;
    static constexpr float kBannerTextWidth = 6.1f;
    static constexpr float kItemTextSize = 0.45f;
    static constexpr float kItemTextWidth = 1.9f;

    // --- Set in the scene ---
    float PowerupTime = 10.0f;
    engine::Ref<engine::TextMesh> QuestionLabel;
    engine::Ref<engine::GameObject> QuestionBanner;
    engine::Vector3 BannerStart{14.0f, 5.9f, 0.0f};
    float obstacleSpawnDelay = 1.0f;
    std::vector<engine::Ref<engine::GameObject>> obstacles;
    // The nine enemies by kind (Imp1, Imp2, Ship1, Ship2 twice, then Ship3) and the three
    // bosses in their cycle order (Boss3, Boss1, Boss2).
    std::vector<engine::Ref<engine::GameObject>> enemiesRun;
    std::vector<engine::Ref<engine::GameObject>> bossMonsters;
    std::vector<engine::Ref<engine::GameObject>> coinEffect;
    std::vector<engine::Ref<engine::GameObject>> smallExplosion;
    std::vector<engine::Ref<engine::GameObject>> bigExplosion;
    // Ready ice cubes, each with a child that shows the frozen picture.
    std::vector<engine::Ref<engine::GameObject>> iceCubes;
    std::vector<engine::Ref<engine::GameObject>> itemTypes;
    std::vector<engine::Ref<engine::TextMesh>> itemText;
    float playerSpeed = 4.0f;
    engine::Color correctAnswerColor{0.05f, 0.45f, 0.12f, 1.0f};
    engine::Color incorrectAnswerColor{0.62f, 0.08f, 0.08f, 1.0f};
    engine::Color nuetralAnswerColor{0.1f, 0.12f, 0.3f, 1.0f};
    int currentDifficultyLevel = 0;
    engine::Ref<PopUpMessage> popUpMessage;
    // Empty: the hub's loading widget of the current scene.
    engine::Ref<UI::LoadingWidget> loadingWidget;
    engine::Ref<engine::GameObject> PlayerCharacter;

    // The app's door (the hub fills it; tests script it) and the start and end steps.
    Games::GameSession session;

    // --- State ---
    int timesQuestionWasAsked = 0;
    PowerupState currentPowerupState = PowerupState::kNormal;
    float coinAmount = 0.0f;
    bool IsRespawnObstacle = false;
    bool ShouldSpawnAnswers = false;
    bool IsThereBoss = false;
    int currentBossIndex = 0;
    float aiSpawnMin = 2.0f;
    float currentAISpawnMax = 5.0f;
    float aiSpawnMax = 5.0f;
    float aiSpawnDecrimenter = 0.5f;
    int _bossDifficultyLevel = 0;
    std::vector<std::string> currentCorrectList;
    std::vector<std::string> currentWrongList;
    engine::Ref<CameraBackgroundChanger> backgroundChanger;
    engine::Ref<engine::Transform> playerGO;
    bool useAnswerHelper = true;
    AnswerChooser answerChooser;
    int questionCount = 0;
    bool useNewEnemies = false;
    engine::Ref<engine::GameObject> iceCube;
    Models::Resource _currentGameData;
    // The last score handed to the end of the game.
    Models::GeneralScore lastScore;
    bool gameOver = false;

    int CurrentDifficultyLevel() const { return currentDifficultyLevel; }
    int BossDifficultyLevel() const { return _bossDifficultyLevel; }
    void SetBossDifficultyLevel(int level) { _bossDifficultyLevel = level; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static bool TestEmptyResouce(const Models::Resource& resource);
    void OnResourceLoaded(const Models::Resource& resource);
    void DecideThingToPickUp();
    void DisableThingToCollect();
    engine::Routine PutBannerOffScreen();
    engine::Routine SpawnBossMonster();
    engine::Routine BossStageTimer();
    void MoveBossesOffscreen();
    void SpawnNewBoss();
    void BossEventOver();
    void GameOver();
    // The player's death: the question on screen is not counted (never below 0), also
    // when its banner is still on its way.
    void UncountCurrentQuestion();
    // One cycle of the answer items (the routine runs it every 3 s).
    void AnswerCycle();
    // One runner from the nine; skipped when none is free.
    void SpawnRunner();
    void RespawnObstacle();
    void CreateExplosion(bool small, const engine::Vector3& position);
    void CreateIceCube(const engine::Vector3& position, engine::physics::Collider2D* collision);
    void CreateCoinEffect(const engine::Vector3& position);
    // Adds the coins and shows the total.
    void AddCoins(float amount);
    void RequestPowerupChange(PowerupState ps);
    void ChangePowerupState(PowerupState ps);
    // The leaderboard's replay and exit.
    void RestartGame();
    void EndGame();

private:
    void CreateEnemies();
    void ReloadScene();
    engine::Routine PutBannerOnScreen();
    engine::Routine BounceBannerOnScreen();
    engine::Routine AnswerSpawnStart();
    engine::Routine RunnerStart();
    engine::Routine ObstacleStart();
    engine::Routine WaitBeforeGameOver();
    engine::Routine EndPowerupState();
    engine::Routine RotateIcecube(engine::Ref<engine::GameObject> cube);
    bool PlayerPoweredUp() const;
    bool currentQuestionCounted_ = false;
    bool questionsClosed_ = false;
};

}  // namespace ZeltorKorvo::Wobbler
