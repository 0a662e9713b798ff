/*
 * Drives a run from loading the questions to posting the score. Start asks the session for a
 * resource; OnFetchGameInfo stores it and StartMovingRoutine sets the scene up, after which
 * OnGameStarted lets the rig roll. Update then moves the rig, requests a wall as the next wall
 * distance comes near and ends the game after the last question. The rings come from a pool in
 * which an inactive object counts as free, and flags such as setWall, resourceArrived and
 * hasPostedScore carry decisions from one method to another.
 */
#include "src/games/dashlo/game_manager.h"

#include <cmath>

#include "engine/anim/tweens.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/prefs/prefs.h"
#include "src/core/localization_manger.h"
#include "src/data/persistence.h"
#include "src/games/dashlo/answer_token.h"
#include "src/games/dashlo/cube_platform.h"
#include "src/games/dashlo/entry_anims.h"
#include "src/games/dashlo/health_container.h"
#include "src/games/dashlo/input_touch.h"
#include "src/games/dashlo/pause_menu.h"
#include "src/games/dashlo/platform_parent.h"
#include "src/games/dashlo/player.h"
#include "src/games/dashlo/score_rules.h"
#include "src/games/dashlo/shatter_glasspane.h"
#include "src/games/dashlo/speed_boost.h"
#include "src/games/dashlo/ui_controller.h"
#include "src/games/dashlo/utils.h"
#include "src/games/dashlo/wall_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/web_api.h"

namespace ZeltorKorvo::Dashlo {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(engine::Component* component, bool active) {
    if (component != nullptr) component->gameObject()->SetActive(active);
}

// The scene's own widget comes before the library's shared one. The result can be null, so callers
// test it.
UI::LoadingWidget* Loading(const engine::Ref<UI::LoadingWidget>& own) {
    if (own) return own.Get();
    return ZeltorLibUI::LoadingWidget();
}

}  // namespace

void GameManager::Awake() {
    // The time scale is global, so a value left by a paused run would otherwise still apply.
    engine::Time::SetTimeScale(1.0f);
    PrepareSpawnPlatforms();
    engine::Application::SetTargetFrameRate(60);
    engine::Time::SetFixedDeltaTime(1.0f / 60.0f);
    // Five fixed steps of 1/60 make 1/12, so a long hitch cannot push the rig further than one
    // twelfth of a second's travel.
    engine::Time::SetMaximumDeltaTime(1.0f / 12.0f);
    engine::anim::Tweens::KillAll();
    curveDist = 300.0f;
    curveX = curveY = 0.0f;
    gameIsStarted = false;
}

void GameManager::OnEnable() { HideHud(); }

void GameManager::HideHud() {
    SetActive(SlowMotionSlider, false);
    SetActive(SpeedBoostSlider, false);
    if (textSpeed) textSpeed->gameObject()->SetActive(false);
    SetActive(scoreCard, false);
    SetActive(pauseButton, false);
    SetActive(QuestionPanel, false);
    if (questionText) questionText->gameObject()->SetActive(false);
    SetActive(Lives.Get(), false);
}

void GameManager::Start() {
    zNextWallPosition = currentWallDistance = distanceToNextWall;
    correctAnswerDistance = zNextCorrectPosition = distanceToNextWall / 11.0f;
    loadStartedAt_ = engine::Time::realtimeSinceStartup();
    engine::Ref<GameManager> self(this);
    // A resource that arrives after the wait gave up is let through to be ignored.
    auto playable = [self](const Models::Resource& resource) {
        if (!self || self->loadFailed_ || self->resourceArrived) return true;
        self->_currentGameData = resource;
        if (!resource.questions.empty()) return true;
        // Marks the empty resource as arrived, which keeps Update from also reporting a load
        // failure. One with questions is not marked here, because OnFetchGameInfo would then turn
        // it away.
        self->resourceArrived = true;
        return false;
    };
    session.Start(loadingWidget, popUpMessage, playable, [self](const Models::Resource& resource) {
        if (self) self->OnFetchGameInfo(resource);
    });
}

void GameManager::OnDestroy() {
    engine::anim::Tweens::KillAll();
    if (engine::Prefs::HasCurrent()) engine::Prefs::Current().Flush();
}

void GameManager::OnFetchGameInfo(const Models::Resource& resource) {
    if (loadFailed_ || resourceArrived) return;
    resourceArrived = true;
    _currentGameData = resource;
    questionsList = resource.questions;
    if (auto* loading = Loading(loadingWidget)) loading->Hide();
    StartMovingRoutine();
}

void GameManager::ShowLoadFailure() {
    loadFailed_ = true;
    if (auto* loading = Loading(loadingWidget)) loading->Hide();
    if (popUpMessage) {
        popUpMessage->SetMessage(LocalizationManger::Localize("dashlo_load_failed"), LocalizationManger::Localize("dashlo_exit"));
        popUpMessage->Show();
    }
}

void GameManager::StartMovingRoutine() {
    if (entryChamber) entryChamber->AnimateFloor();
    if (input) input->SetTouchControls();
    // NextQuestion adds one before it reads, so -1 makes its first call land on question 0.
    currentQuestionNum = -1;
    if (questionText) questionText->SetText("");
    // front() needs at least one question; the playable check in Start returns false for an empty
    // resource.
    currentQuestion = questionsList.front();
    for (std::size_t i = 0; i < materialMainColorChange.size() && i < colors.size(); ++i) {
        if (materialMainColorChange[i]) materialMainColorChange[i]->color = colors[i];
    }
    engine::physics::Physics::SetGravity({0.0f, 0.0f, 0.0f});
    // Rings are laid end to end from here: the first SpawnPlatform goes one ring length past the
    // start ring.
    if (startRing) lastPosZ = startRing->transform()->localPosition().z;
    if (uiController) uiController->SetResource(_currentGameData);
    if (auto* marker = WallManager::instance.Get()) marker->SetupWall(nullptr);
    routineStarted_ = true;
    routineFrames_ = 0;
}

void GameManager::OnGameStarted() {
    // Until this is set Update hides the HUD again each frame, so what is shown below would not
    // last.
    gameIsStarted = true;
    if (entryChamber) {
        entryChamber->AnimateExit();
        entryChamber->AnimateCamera();
    }
    if (textSpeed) textSpeed->gameObject()->SetActive(true);
    SetActive(scoreCard, true);
    SetActive(SpeedBoostSlider, true);
    SetActive(Lives.Get(), true);
    SetActive(QuestionPanel, true);
    if (questionText) questionText->gameObject()->SetActive(true);
    SetActive(pauseButton, true);
    score = 0;
}

float GameManager::rigZ() const { return toMoveForward ? toMoveForward->transform()->position().z : 0.0f; }

bool GameManager::IsBallReachingWall() const { return rigZ() >= currentWallDistance - offsetToStopBall; }

void GameManager::Update() {
    // A resource that never comes (a lost connection, a failed request) ends in a message
    // whose button leaves the game.
    if (!resourceArrived && !loadFailed_ && session.door().loadResourceData) {
        // Being offline ends the wait at once. Otherwise real time is measured, which runs on even
        // with the time scale at 0.
        const bool offline = session.services().IsOffline();
        if (offline || engine::Time::realtimeSinceStartup() - loadStartedAt_ > kLoadTimeout) ShowLoadFailure();
    }

    // Counts down in game time, and the cast below drops the fraction: 3.9 seconds left reads as
    // 3.
    const float left = countdownTimerDuration - (engine::Time::time() - countdownTimerStartTime);
    timeLeftForNextQuestion = static_cast<int>(left);
    if (timeLeftForNextQuestion <= TrackDuration - 2 && !questionsList.empty() && currentQuestionNum >= questionCount() &&
        gameIsStarted) {
        // GameOverStart does not set this flag itself; it is what stops the rig further down. The
        // score may have been posted by NextQuestion already, hence the test.
        isGameOver = true;
        if (!hasPostedScore) GameOverStart();
    }
    if (gameIsStarted && IsBallReachingWall() && player) player->StopBallBoost();
    if (gameIsStarted && rigZ() > zNextWallPosition - offsetToCreateWall) {
        // The wall is only requested here; SpawnPlatform gives it to the next ring numbered 1.
        // With walls 200 apart and an offset of 150, this fires past z = 50, then past 250.
        setWall = true;
        zNextWallPosition += distanceToNextWall;
        // Loads one question ahead: of five, number 3 loads 4, and 4 loads nothing.
        if (currentQuestionNum < questionCount() - 1 && uiController) uiController->LoadQuestion(currentQuestionNum + 1);
    }

    if (!routineStarted_) return;
    // The real ball shows once the dummy of the entry has fully appeared.
    if (entryChamber && entryChamber->entryAnimIsOver && player && player->ballMesh && !player->ballMesh->activeSelf()) {
        player->ballMesh->SetActive(true);
    }
    if (routineFrames_ < 2) {
        ++routineFrames_;
        return;
    }
    if (!gameIsStarted) {
        HideHud();
    } else if (!isGameOver) {
        if (toMoveForward && player && player->boost) {
            toMoveForward->transform()->Translate({0.0f, 0.0f, player->boost->gauge.speed * engine::Time::deltaTime()});
        }
        // Despite its name, this label shows the score.
        if (textSpeed) textSpeed->SetText(std::to_string(score));
    }
}

void GameManager::CountdownTimerReset(float seconds) {
    countdownTimerDuration = seconds;
    countdownTimerStartTime = engine::Time::time();
}

void GameManager::PickAnswers(const std::vector<Models::Answer>& answerList) { letters = AnswerLetters::Pick(answerList); }

void GameManager::NextQuestion() {
    ++currentQuestionNum;
    // Credits the question just left, before the counter is cleared for the new one.
    if (timesQuestionWasAnsweredCorrectly >= requiredAmountOfCorrectAnswers) ++numberOfCorrectAnswers;
    timesQuestionWasAnsweredCorrectly = 0;
    if (currentQuestionNum >= questionCount()) {
        GameOverStart();
        return;
    }
    currentQuestion = questionsList[static_cast<std::size_t>(currentQuestionNum)];
    ++questionSerial;
    if (questionText) questionText->SetText(currentQuestion.title);
    PickAnswers(currentQuestion.answer);
    // Only the first question lays out a stretch of rings; later rings arrive through
    // SpawnPlatformFromDestroy. The bend is drawn once before the loop, so each pass sets the same
    // pair.
    if (currentQuestionNum == 0) {
        const float x = range();
        const float y = range();
        for (int i = 0; i < totalPlatforms; ++i) {
            SpawnPlatform();
            SetCurve(x, y);
        }
    }
    if (pauseMenu) pauseMenu->ShowQuestion(currentQuestion.title, letters);
}

void GameManager::GameOverStart() {
    // Both NextQuestion and Update can get here, and this keeps the score from being posted twice.
    if (hasPostedScore) return;
    hasPostedScore = true;
    RemoveAllUI();
    killTokens = true;
    Models::GeneralScore general;
    general.score = score;
    general.number_of_questions = static_cast<int>(_currentGameData.questions.size());
    general.number_of_correct_answers = numberOfCorrectAnswers;
    engine::Ref<GameManager> self(this);
    auto replay = [self] {
        if (self) self->ReloadGame();
    };
    auto exit = [self] {
        if (self) self->ExitGame();
    };
    session.End(general, replay, exit);
}

void GameManager::ReloadGame() {
    if (auto* loading = Loading(loadingWidget)) loading->Show(LocalizationManger::Localize("loading_game"), false);
    if (reloadScene) {
        reloadScene();
    } else {
        engine::SceneManager::LoadScene(kSceneName);
    }
}

void GameManager::ExitGame() {
    engine::Time::SetTimeScale(1.0f);
    if (auto* loading = Loading(loadingWidget)) loading->Show(LocalizationManger::Localize("exiting_game"), false);
    session.Exit();
}

void GameManager::RemoveAllUI() {
    SetActive(pauseButton, false);
    if (textSpeed) textSpeed->gameObject()->SetActive(false);
    SetActive(scoreCard, false);
    SetActive(SlowMotionSlider, false);
    SetActive(SpeedBoostSlider, false);
    SetActive(QuestionPanel, false);
    SetActive(Lives.Get(), false);
}

// Puts back what RemoveAllUI hides, except SlowMotionSlider, which stays hidden.
void GameManager::ShowAllUI() {
    SetActive(pauseButton, true);
    if (textSpeed) textSpeed->gameObject()->SetActive(true);
    SetActive(scoreCard, true);
    SetActive(SpeedBoostSlider, true);
    SetActive(QuestionPanel, true);
    SetActive(Lives.Get(), true);
}

void GameManager::DeactivateObjectsAtStart() {
    for (auto& ring : listPlatform) {
        if (ring) ring->DeactivateAtLapStart();
    }
}

void GameManager::SetTokensAsCorrect() {
    for (auto& ring : listPlatform) {
        if (!ring || !ring->gameObject()->activeInHierarchy()) continue;
        for (auto* token : ring->ActiveTokens()) token->SetAsCorrectAnswer();
    }
}

void GameManager::SetTokensReassign() {
    const float ballZ = player ? player->transform()->position().z : rigZ();
    for (auto& ring : listPlatform) {
        if (!ring || !ring->gameObject()->activeInHierarchy()) continue;
        // Rings within 10 units of the ball keep their answers, so a token does not change just as
        // it is reached: with the ball at 100, a ring at 110 is left and one at 111 is reassigned.
        if (std::fabs(ring->transform()->position().z - ballZ) <= 10.0f) continue;
        for (auto* token : ring->ActiveTokens()) token->AssignAnswer();
    }
}

void GameManager::ShowAnswerPreview(const std::string& letter, const std::string& text) {
    if (answerImage) {
        answerImage->gameObject()->SetActive(true);
        answerImage->SetColor(AnswerToken::ColourOf(letter));
    }
    if (answerImageLetter) {
        answerImageLetter->SetText(letter);
        answerImageLetter->SetColor(AnswerToken::InkOf(letter));
    }
    if (answerText) answerText->SetText(text);
}

void GameManager::DeactivateAnswerUI() {
    // Called each frame nothing is ahead; a text already empty stays as it is.
    if (answerText && !answerText->text().empty()) answerText->SetText("");
    if (answerImageLetter && !answerImageLetter->text().empty()) answerImageLetter->SetText("");
    if (answerImage) answerImage->gameObject()->SetActive(false);
}

// --- Ring layout ---

void GameManager::PrepareSpawnPlatforms() {
    for (int i = 0; i < numPlatformAtStart; ++i) {
        if (auto* ring = SpawnPlatformParent()) listPlatform.emplace_back(ring);
    }
}

PlatformParent* GameManager::SpawnPlatformParent() {
    if (!platformPrefab) return nullptr;
    PlatformParent* ring = platformPrefab(ringsRoot ? ringsRoot->transform() : nullptr);
    if (ring == nullptr) return nullptr;
    ring->platformNum = platformIterator;
    // Numbers run up to platformMax and start again at 0, so with a maximum of 2 they go 0, 1, 2,
    // 0. SpawnPlatform puts obstacles only on rings numbered 1.
    platformIterator = platformIterator < ring->platformMax ? platformIterator + 1 : 0;
    ring->gameManager = engine::Ref<GameManager>(this);
    ring->player = player;
    ring->gameObject()->SetActive(false);
    return ring;
}

PlatformParent* GameManager::SpawnPlatform() {
    PlatformParent* ring = nullptr;
    // Takes the first free ring and makes a new one only when none is left, so the pool grows to
    // what the run needs.
    for (auto& r : listPlatform) {
        if (r && !r->gameObject()->activeSelf()) {
            ring = r.Get();
            break;
        }
    }
    if (ring == nullptr) {
        ring = SpawnPlatformParent();
        if (ring == nullptr) return nullptr;
        listPlatform.emplace_back(ring);
    }
    ring->gameObject()->SetActive(true);
    // The position is set in world space but read back as local, so ringsRoot has to sit
    // untransformed at the origin for the rings to join without gaps.
    ring->transform()->SetPosition({0.0f, 0.0f, lastPosZ + ring->GetSizeZ()});
    lastPosZ = ring->transform()->localPosition().z;
    ++spawnCount;
    if (ring->platformNum == 1) {
        auto made = std::make_shared<Obstacle>(lastObstacle.get(), spawnCount);
        lastObstacle = currentObstacle;
        currentObstacle = made;
        if (setWall) {
            if (ring->Glasspane) {
                // The argument true also searches inactive objects, as the glass of a pooled ring
                // starts hidden. A reused ring may have a broken pane, which must be whole before
                // Set prepares the wall.
                if (auto* pane = ring->Glasspane->GetComponentInChildren<ShatterGlasspane>(true)) pane->Restore();
            }
        }
        ring->Set(*currentObstacle, setWall);
        // One request makes one wall; rings with other numbers leave the flag waiting.
        setWall = false;
    }
    return ring;
}

void GameManager::SpawnPlatformFromDestroy(PlatformParent* ring) {
    // Freed before spawning, so this very ring can be picked and moved to the far end.
    if (ring != nullptr) ring->gameObject()->SetActive(false);
    SpawnPlatform();
}

float GameManager::range() const {
    // For bounds of -10 and 10, a falls between -20 and -10 and b between 10 and 20, so neither is
    // close to straight.
    const float a = Utils::RandomRange(2.0f * rangeMin, rangeMin);
    const float b = Utils::RandomRange(rangeMax, 2.0f * rangeMax);
    return ScoreRules::Bend(a, b, Utils::RandomRange(0, 100));
}

void GameManager::SetCurve(float x, float y) {
    curveX = x;
    curveY = y;
}

}  // namespace ZeltorKorvo::Dashlo
