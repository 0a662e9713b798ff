/*
 * Runs a round from the loaded resource to the final score. Start asks the session for a resource,
 * and OnResourceLoaded then starts the obstacle, answer and runner routines and slides in a
 * question. DecideThingToPickUp fills the right and wrong lists from which AnswerCycle deals while
 * ShouldSpawnAnswers is set. Scene objects are pooled: an inactive one is free, and activating it
 * puts it in play. Power-up changes travel through GameEvents and come back to ChangePowerupState.
 * GameOver banks the coins once and leads to the session's end step.
 */
#include "src/games/wobbler/game_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/routine/wait.h"
#include "src/core/localization_manger.h"
#include "src/core/zeltor_lib.h"
#include "src/core/zeltor_lib_life_cycle.h"
#include "src/data/persistence.h"
#include "src/games/shell/game_events.h"
#include "src/games/wobbler/boss.h"
#include "src/games/wobbler/camera_background_changer.h"
#include "src/games/wobbler/enemy.h"
#include "src/games/wobbler/game_events.h"
#include "src/games/wobbler/obstacle_script.h"
#include "src/games/wobbler/player_controller.h"
#include "src/games/wobbler/sound_manager.h"
#include "src/games/wobbler/text_fit.h"
#include "src/games/wobbler/ui_manager.h"
#include "src/games/wobbler/wobbler_rules.h"
#include "src/ui/zeltor_lib_ui.h"

namespace ZeltorKorvo::Wobbler {

namespace {

UI::LoadingWidget* Loading(const engine::Ref<UI::LoadingWidget>& own) {
    if (own) return own.Get();
    return ZeltorLibUI::LoadingWidget();
}

// An empty text counts as blank too. The unsigned char matters: std::isspace is undefined for
// negative values, which UTF-8 bytes give where char is signed.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

void Move(engine::Transform* t, const engine::Vector3& delta) { t->SetPosition(t->position() + delta); }

void ShowCoins(float coins) {
    if (UIManager::Instance != nullptr) UIManager::Instance->UpdateCoin(coins);
}

// The last inactive object of the list, searching from the end (null when all are busy).
engine::GameObject* LastFree(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        if (*it && !(*it)->activeSelf()) return it->Get();
    }
    return nullptr;
}

}  // namespace

void GameController::Awake() {
    if (Instance != nullptr && Instance != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Instance = this;
    engine::Application::SetTargetFrameRate(60);
    GameEvents::ClearOnPlayerShutdown();
}

// The events are static and outlive the scene, so a handler left behind would call into a
// destroyed controller. A duplicate destroyed by Awake does not own Instance and must leave it
// set.
void GameController::OnDestroy() {
    GameEvents::OnRequestPowerupStateChange.Remove(this, &GameController::RequestPowerupChange);
    GameEvents::OnPowerupStateChange.Remove(this, &GameController::ChangePowerupState);
    if (Instance == this) Instance = nullptr;
}

void GameController::Start() {
    ::GameEvents::ShowSpinner(true);
    GameEvents::OnRequestPowerupStateChange.Add(this, &GameController::RequestPowerupChange);
    GameEvents::OnPowerupStateChange.Add(this, &GameController::ChangePowerupState);
    engine::Ref<GameController> self(this);
    // The resource is stored before it is tested, so _currentGameData can hold an empty one until
    // OnResourceLoaded overwrites it.
    auto playable = [self](const Models::Resource& resource) {
        if (self) self->_currentGameData = resource;
        return !TestEmptyResouce(resource);
    };
    session.Start(loadingWidget, popUpMessage, playable, [self](const Models::Resource& resource) {
        if (self) self->OnResourceLoaded(resource);
    });
}

bool GameController::TestEmptyResouce(const Models::Resource& resource) {
    return Games::GameSession::IsEmpty(resource);
}

void GameController::OnResourceLoaded(const Models::Resource& resource) {
    _currentGameData = resource;
    if (UIManager::Instance != nullptr) UIManager::Instance->InitUI(resource);
    if (auto* camera = engine::GameObject::FindWithTag(engine::Camera::kMainCameraTag)) {
        backgroundChanger = camera->GetComponentInParent<CameraBackgroundChanger>();
    }
    coinAmount = 0.0f;
    currentAISpawnMax = aiSpawnMax;
    if (auto* loading = Loading(loadingWidget)) loading->Hide();
    if (PlayerCharacter) PlayerCharacter->SetActive(true);
    StartRoutine(ObstacleStart());
    DecideThingToPickUp();
    StartRoutine(AnswerSpawnStart());
    StartRoutine(RunnerStart());
    // Parking the enemies can come last because RunnerStart waits ten seconds before its first
    // runner.
    CreateEnemies();
}

// Creates nothing: it parks the enemies and bosses at x 10 and deactivates them, which makes the
// enemies free for SpawnRunner.
void GameController::CreateEnemies() {
    for (auto& enemy : enemiesRun) {
        if (!enemy) continue;
        enemy->transform()->SetPosition(engine::Vector3(10.0f, -1.0f, 0.0f));
        enemy->SetActive(false);
    }
    for (auto& boss : bossMonsters) {
        if (!boss) continue;
        boss->transform()->SetPosition(engine::Vector3(10.0f, -1.0f, 0.0f));
        boss->SetActive(false);
    }
}

// Picks a question at random, repeats included, and sorts its answers into the two lists. Blank
// answers are dropped: a right "Cat", a wrong "Dog" and a wrong " " leave one text in each list.
void GameController::DecideThingToPickUp() {
    if (_currentGameData.questions.empty()) return;
    ++questionCount;
    const int index = engine::Random::Range(0, static_cast<int>(_currentGameData.questions.size()));
    const auto& question = _currentGameData.questions[static_cast<std::size_t>(index)];
    currentCorrectList.clear();
    currentWrongList.clear();
    for (const auto& answer : question.answer) {
        if (Blank(answer.text)) continue;
        (answer.is_correct ? currentCorrectList : currentWrongList).push_back(answer.text);
    }
    if (QuestionLabel) TextFit::Set(*QuestionLabel, question.description, kBannerTextSize, kBannerTextWidth);
    // Stays false until the banner arrives, so a death during the slide deducts nothing.
    currentQuestionCounted_ = false;
    if (QuestionBanner) {
        QuestionBanner->transform()->SetPosition(BannerStart);
        StartRoutine(PutBannerOnScreen());
    }
}

void GameController::DisableThingToCollect() {
    ShouldSpawnAnswers = false;
    StartRoutine(PutBannerOffScreen());
}

// Reads the player's own flag, not currentPowerupState; without a player it is false.
bool GameController::PlayerPoweredUp() const {
    return PlayerController::Instance != nullptr && PlayerController::Instance->isPoweredUp;
}

// Slides left at 7 units a second until x reaches 0, about two seconds from the default 14 when a
// step runs every frame. A power-up ends the slide early.
engine::Routine GameController::PutBannerOnScreen() {
    while (QuestionBanner && QuestionBanner->transform()->position().x > 0.0f && !PlayerPoweredUp()) {
        Move(QuestionBanner->transform(), engine::Vector3(-7.0f * engine::Time::deltaTime(), 0.0f, 0.0f));
        co_await engine::Wait::Seconds(0.01f);
    }
    ShouldSpawnAnswers = true;
    // A question counts as asked only here, and no longer once UncountCurrentQuestion has closed
    // the count. The flag records that this one was added and can be deducted.
    if (!questionsClosed_) {
        timesQuestionWasAsked += 1;
        currentQuestionCounted_ = true;
    }
    StartRoutine(BounceBannerOnScreen());
}

engine::Routine GameController::BounceBannerOnScreen() {
    for (int pulse = 0; pulse < 2 && QuestionBanner; ++pulse) {
        auto* t = QuestionBanner->transform();
        // QuestionBanner is tested before t, a plain pointer taken before the waits and valid only
        // while the banner lives.
        while (QuestionBanner && t->localScale().x < 1.5f && t->localScale().y < 1.5f) {
            const float d = 2.0f * engine::Time::deltaTime();
            t->SetLocalScale(t->localScale() + engine::Vector3(d, d, 0.0f));
            co_await engine::Wait::Seconds(0.01f);
        }
        while (QuestionBanner && t->localScale().x > 1.0f && t->localScale().y > 1.0f) {
            const float d = 2.0f * engine::Time::deltaTime();
            t->SetLocalScale(t->localScale() - engine::Vector3(d, d, 0.0f));
            co_await engine::Wait::Seconds(0.01f);
        }
    }
    ShouldSpawnAnswers = true;
}

// Stops wherever the banner is when the power-up ends; DecideThingToPickUp moves it back to
// BannerStart for the next question.
engine::Routine GameController::PutBannerOffScreen() {
    while (QuestionBanner && QuestionBanner->transform()->position().x > -50.0f && PlayerPoweredUp()) {
        Move(QuestionBanner->transform(), engine::Vector3(-7.0f * engine::Time::deltaTime(), 0.0f, 0.0f));
        co_await engine::Wait::Seconds(0.01f);
    }
}

engine::Routine GameController::AnswerSpawnStart() {
    co_await engine::Wait::Seconds(1.0f);
    while (true) {
        co_await engine::Wait::Seconds(3.0f);
        AnswerCycle();
    }
}

void GameController::AnswerCycle() {
    // Asked ahead of the checks below, so the chooser gets a number from 0 to 99 even in cycles
    // that show nothing.
    const bool right = answerChooser.Decide(engine::Random::Range(0, 100));
    if (!ShouldSpawnAnswers) return;
    const auto& texts = right ? currentCorrectList : currentWrongList;
    // A question without a usable right or wrong answer, or every item still in flight:
    // nothing to show in this cycle.
    if (texts.empty()) return;
    std::vector<std::size_t> free;
    for (std::size_t i = 0; i < itemTypes.size(); ++i) {
        if (itemTypes[i] && !itemTypes[i]->activeSelf()) free.push_back(i);
    }
    if (free.empty()) return;
    const std::size_t index = free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
    itemTypes[index]->SetActive(true);
    // The hint colours belong to the first question: questionCount is 1 then, and 2 or more
    // afterwards.
    if (questionCount > 1) useAnswerHelper = false;
    if (CurrentDifficultyLevel() > 3) useNewEnemies = true;
    if (index < itemText.size() && itemText[index]) {
        auto& label = itemText[index];
        TextFit::Set(*label, texts[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(texts.size())))],
                     kItemTextSize, kItemTextWidth);
        label->color = useAnswerHelper ? (right ? correctAnswerColor : incorrectAnswerColor) : nuetralAnswerColor;
    }
}

// Tests its conditions again after the wait, because by then the power-up may have ended, or
// another pending run of this routine may have brought a boss already.
engine::Routine GameController::SpawnBossMonster() {
    if (!PlayerPoweredUp() || IsThereBoss) co_return;
    co_await engine::Wait::Seconds(20.0f);
    if (!PlayerPoweredUp() || IsThereBoss || bossMonsters.empty()) co_return;
    if (backgroundChanger) backgroundChanger->SetBackgroundColor(1);
    if (UIManager::Instance != nullptr) UIManager::Instance->UpdateScoreOutline();
    if (auto& boss = bossMonsters[static_cast<std::size_t>(currentBossIndex)]) boss->SetActive(true);
    // Wraps round the list: with three bosses the index goes 0, 1, 2, 0.
    currentBossIndex = (currentBossIndex + 1) % static_cast<int>(bossMonsters.size());
    IsThereBoss = true;
    // RunnerStart reads the new ceiling at its next draw; a wait already running keeps its length.
    currentAISpawnMax = WobblerRules::NextSpawnMax(currentAISpawnMax, aiSpawnMin, aiSpawnDecrimenter);
    for (auto& boss : bossMonsters) {
        if (auto* b = boss ? boss->GetComponent<Boss>() : nullptr) b->AdjustAI();
    }
    for (auto& enemy : enemiesRun) {
        if (auto* e = enemy ? enemy->GetComponent<Enemy>() : nullptr) e->AdjustAI();
    }
}

engine::Routine GameController::BossStageTimer() {
    co_await engine::Wait::Seconds(20.0f);
    DecideThingToPickUp();
}

void GameController::BossEventOver() {
    if (backgroundChanger) backgroundChanger->SetBackgroundColor(0);
    if (UIManager::Instance != nullptr) UIManager::Instance->UpdateScoreOutline();
}

void GameController::SpawnNewBoss() {
    if (!PlayerPoweredUp()) return;
    BossEventOver();
    // Must be cleared before the routine starts, since SpawnBossMonster gives up at once while it
    // is true.
    IsThereBoss = false;
    StartRoutine(SpawnBossMonster());
}

void GameController::MoveBossesOffscreen() {
    for (auto& boss : bossMonsters) {
        if (!boss || !boss->activeSelf()) continue;
        if (auto* b = boss->GetComponent<Boss>()) StartRoutine(b->PutBossOffScreen());
    }
    if (PlayerPoweredUp()) {
        IsThereBoss = false;
        StartRoutine(SpawnBossMonster());
    }
}

// With three questions counted and the third on screen, the total drops to 2. If the third banner
// is still sliding, the total is 2 already and stays there, and closing the count keeps that
// banner from adding itself on arrival.
void GameController::UncountCurrentQuestion() {
    if (currentQuestionCounted_) timesQuestionWasAsked = std::max(0, timesQuestionWasAsked - 1);
    currentQuestionCounted_ = false;
    questionsClosed_ = true;
}

void GameController::GameOver() {
    // Keeps a repeated call from banking the coins twice: 200 saved and 150 earned must give 350,
    // not 500.
    if (gameOver) return;
    gameOver = true;
    _bossDifficultyLevel = 0;
    useAnswerHelper = true;
    // The game's coins join the balance the shop spends.
    auto& prefs = engine::Prefs::Current();
    prefs.SetFloat(Constants::COIN, prefs.GetFloat(Constants::COIN, 0.0f) + coinAmount);
    StartRoutine(WaitBeforeGameOver());
}

// The score is fixed before the wait, so coins gained during that second do not enter it. The cast
// drops any fraction of a coin.
engine::Routine GameController::WaitBeforeGameOver() {
    Models::GeneralScore score;
    score.score = static_cast<std::int32_t>(coinAmount);
    score.number_of_questions = std::max(0, timesQuestionWasAsked);
    score.number_of_correct_answers =
        PlayerController::Instance != nullptr ? PlayerController::Instance->numberOfCorrectAnswers : 0;
    lastScore = score;
    co_await engine::Wait::Seconds(1.0f);
    if (UIManager::Instance != nullptr) UIManager::Instance->GameOverShow(score);
    engine::Ref<GameController> self(this);
    auto replay = [self] {
        if (self) self->RestartGame();
    };
    auto exit = [self] {
        if (self) self->EndGame();
    };
    session.End(score, replay, exit);
}

void GameController::RestartGame() {
    SoundManager::Play(Constants::CLICK_SOUND);
    // Invoke counts game time, so with the time scale still at 0, as in a pause, the reload would
    // not come.
    engine::Time::SetTimeScale(1.0f);
    // Reloaded after a second of game time.
    Invoke(&GameController::ReloadScene, 1.0f);
}

void GameController::ReloadScene() { engine::SceneManager::LoadScene(kSceneName); }

void GameController::EndGame() {
    engine::Time::SetTimeScale(1.0f);
    if (auto* loading = Loading(loadingWidget)) loading->Show(LocalizationManger::Localize("exiting_game"), true);
    session.Exit();
}

engine::Routine GameController::RunnerStart() {
    co_await engine::Wait::Seconds(10.0f);
    while (true) {
        co_await engine::Wait::Seconds(engine::Random::Range(aiSpawnMin, currentAISpawnMax));
        SpawnRunner();
    }
}

// Places one free enemy by its tag. "Run" enters at y -2; the others enter, half the time, at the
// player's height plus 0.25, and otherwise at a whole number from 1 to 4.
void GameController::SpawnRunner() {
    std::vector<std::size_t> free;
    for (std::size_t i = 0; i < enemiesRun.size(); ++i) {
        // The ninth enemy is held back until AnswerCycle sets useNewEnemies, at a difficulty level
        // above 3.
        if (i == 8 && !useNewEnemies) continue;
        if (enemiesRun[i] && !enemiesRun[i]->activeSelf()) free.push_back(i);
    }
    if (free.empty()) return;
    auto* enemy = enemiesRun[free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))]].Get();
    float y = -2.0f;
    if (!enemy->CompareTag("Run")) {
        if (!playerGO) {
            if (auto* player = engine::GameObject::FindWithTag("Player")) playerGO = player->transform();
        }
        if (engine::Random::Range(0, 2) == 0 && playerGO) {
            y = playerGO->position().y + 0.25f;
        } else {
            y = static_cast<float>(engine::Random::Range(1, 5));
        }
    }
    enemy->transform()->SetPosition(engine::Vector3(10.0f, y, 0.0f));
    enemy->SetActive(true);
}

engine::Routine GameController::ObstacleStart() {
    co_await engine::Wait::Seconds(obstacleSpawnDelay);
    if (!obstacles.empty() && obstacles[0]) obstacles[0]->SetActive(true);
}

// Called by a ground obstacle nearing its end. The flag lets one replacement through and blocks
// more until a ground obstacle is disabled and clears it. The caller is still active, so it cannot
// be chosen itself.
void GameController::RespawnObstacle() {
    if (IsRespawnObstacle) return;
    std::vector<std::size_t> free;
    for (std::size_t i = 0; i < obstacles.size(); ++i) {
        if (obstacles[i] && !obstacles[i]->activeSelf()) free.push_back(i);
    }
    // Every obstacle still on its way: none is brought this time.
    if (free.empty()) return;
    IsRespawnObstacle = true;
    obstacles[free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))]]->SetActive(true);
}

// With all effects of that size busy, the explosion is heard but not shown.
void GameController::CreateExplosion(bool small, const engine::Vector3& position) {
    if (auto* effect = LastFree(small ? smallExplosion : bigExplosion)) {
        effect->transform()->SetPosition(position);
        effect->SetActive(true);
    }
    SoundManager::Play(Constants::EXPLOSION_SOUND);
}

void GameController::CreateCoinEffect(const engine::Vector3& position) {
    SoundManager::Play(Constants::COIN_SOUND);
    if (auto* effect = LastFree(coinEffect)) {
        effect->transform()->SetPosition(position);
        effect->SetActive(true);
    }
    // The coins count whether or not a burst could be shown.
    AddCoins(50.0f);
}

void GameController::AddCoins(float amount) {
    coinAmount += amount;
    ShowCoins(coinAmount);
}

// With no free cube nothing happens, not even the sound. Without a collider or a renderer the
// child keeps its earlier sprite.
void GameController::CreateIceCube(const engine::Vector3& position, engine::physics::Collider2D* collision) {
    auto* cube = LastFree(iceCubes);
    if (cube == nullptr) return;
    cube->transform()->SetPosition(position);
    cube->transform()->SetRotation(engine::Quaternion());
    iceCube = cube;
    if (collision != nullptr && cube->transform()->childCount() > 0) {
        auto* frozen = cube->transform()->GetChild(0);
        auto* shown = frozen->gameObject()->GetComponent<engine::SpriteRenderer>();
        auto* hit = collision->gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
        if (shown != nullptr && hit != nullptr) {
            shown->sprite = hit->sprite;
            const auto world = hit->transform()->lossyScale();
            const auto own = cube->transform()->localScale();
            // Divides out the cube's own scale so the picture keeps the target's world size: a
            // target at 0.6 in a cube scaled 2 gives 0.3, shown as 0.6. This needs a non-zero cube
            // scale on each axis.
            frozen->SetLocalScale(engine::Vector3(world.x / own.x, world.y / own.y, world.z / own.z));
        }
    }
    cube->SetActive(true);
    StartRoutine(RotateIcecube(engine::Ref<engine::GameObject>(cube)));
    SoundManager::Play(Constants::CUBE_ENEMY);
}

// Moves the cube without turning it: 20 steps up, about 3.3 units at 1/60 s a step, then down to y
// -12.75. Deactivating it at the end makes it free again for CreateIceCube.
engine::Routine GameController::RotateIcecube(engine::Ref<engine::GameObject> cube) {
    for (int step = 0; step < 20 && cube; ++step) {
        Move(cube->transform(), engine::Vector3(0.0f, 10.0f * engine::Time::deltaTime(), 0.0f));
        co_await engine::Wait::Seconds(0.01f);
    }
    while (cube && cube->transform()->position().y > -12.75f) {
        Move(cube->transform(), engine::Vector3(0.0f, -10.0f * engine::Time::deltaTime(), 0.0f));
        co_await engine::Wait::Seconds(0.01f);
    }
    SoundManager::Play(Constants::CUBE_FALL);
    if (cube) cube->SetActive(false);
}

void GameController::RequestPowerupChange(PowerupState ps) {
    if (ps == PowerupState::kInvalid) {
        engine::Log::Info("Requesting powerup state be changed to invalid. Ignoring");
        return;
    }
    engine::Log::Info("Sending event for changing powerup state to " + ToString(ps));
    GameEvents::PowerupStateChange(ps);
}

// Checks for kInvalid again because the event can be raised without passing RequestPowerupChange.
// Only kPowerup starts the timer, so the kNormal that ends a power-up starts no new one.
void GameController::ChangePowerupState(PowerupState ps) {
    engine::Log::Info("Changing powerup state to " + ToString(ps));
    if (ps == PowerupState::kInvalid) {
        engine::Log::Warning("Trying to set powerup state to invalid. Ignoring!");
        return;
    }
    currentPowerupState = ps;
    if (ps == PowerupState::kPowerup) StartRoutine(EndPowerupState());
}

// Goes back through the request event instead of setting the state, so other listeners hear of the
// end too.
engine::Routine GameController::EndPowerupState() {
    co_await engine::Wait::Seconds(PowerupTime);
    GameEvents::RequestPowerupStateChange(PowerupState::kNormal);
}

}  // namespace ZeltorKorvo::Wobbler
