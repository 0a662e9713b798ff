/*
 * Drives the ball: steering, score, lives and what happens on contact. Touches only set direction;
 * Update turns that into 45 degree steps of the parent pivot, then runs the hit shake, the score
 * and the answer preview. Trigger contacts arrive separately and branch into losing a life,
 * collecting a coin or breaking the wall, and they change the game manager's counters directly.
 * Speed and nitro live in the gauge of SpeedBoost, which this code reads and caps. Awake leaves
 * the collider off, and OnGameStarted must run before contacts and touches count.
 */
#include "src/games/dashlo/player.h"

#include <cmath>
#include <cstring>

#include "engine/anim/tweens.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "src/games/dashlo/answer_token.h"
#include "src/games/dashlo/camera_shake.h"
#include "src/games/dashlo/game_manager.h"
#include "src/games/dashlo/health_container.h"
#include "src/games/dashlo/input_touch.h"
#include "src/games/dashlo/score_rules.h"
#include "src/games/dashlo/shatter_glasspane.h"
#include "src/games/dashlo/speed_boost.h"
#include "src/games/dashlo/static_sound_library.h"
#include "src/games/dashlo/ui_controller.h"
#include "src/games/dashlo/utils.h"
#include "src/games/dashlo/vibration_manager.h"

namespace ZeltorKorvo::Dashlo {

namespace {

StaticSoundLibrary* Sounds() { return StaticSoundLibrary::instance.Get(); }

}  // namespace

void Player::Awake() {
    if (!boost) boost = engine::Ref<SpeedBoost>(gameObject()->GetComponent<SpeedBoost>());
    transform()->SetLocalPosition(originalPosition);
    hasGameStarted = false;
    rotationSpeed = 1500.0f;
    currentDegree = 0.0f;
    if (m_collider) m_collider->SetEnabled(false);
    answerSoundPos = 0;
    if (boost) boost->gauge.speed = defaultSpeed;
    // Both this shake and the easing in SpeedBoost bring the camera back to this position, so it
    // has to be taken before anything moves the camera.
    if (mainCamera) cameraLocalPosStart = mainCamera->transform()->localPosition();
}

void Player::OnGameStarted() {
    if (m_collider) m_collider->SetEnabled(true);
    if (boost) boost->gauge.speed = defaultSpeed;
    // The handler goes into a shared list, so it holds a Ref and tests it instead of relying on a
    // bare this.
    engine::Ref<Player> self(this);
    InputTouch::OnTouched().push_back([self](TouchDirection td) {
        if (self) self->OnTouched(td);
    });
    hasGameStarted = true;
}

bool Player::IsZooming() const { return boost && boost->IsZooming(); }

bool Player::Turning() const {
    auto* pivot = transform()->parent();
    return pivot != nullptr && engine::anim::Tweens::IsTweening(pivot);
}

int Player::Side() const {
    // Rounds to whole steps and wraps into 0 to 7, also for turns to the left: -90 degrees gives
    // -2 steps and side 6, and 405 gives 9 steps and side 1.
    const int steps = static_cast<int>(std::lround(targetDegrees_ / kStepDegrees));
    return ((steps % 8) + 8) % 8;
}

float Player::CameraRoll() const {
    if (!mainCamera) return 0.0f;
    const engine::Quaternion q = mainCamera->transform()->rotation();
    // The same bits give the same angles (a signed zero can change an angle's sign).
    if (!rollKnown_ || std::memcmp(&q, &rollOf_, sizeof q) != 0) {
        rollOf_ = q;
        roll_ = q.EulerAngles().z;
        rollKnown_ = true;
    }
    return roll_;
}

void Player::Update() {
    const float dt = engine::Time::deltaTime();
    // Placed before the game over test, so the ball goes on rolling after the game has ended.
    if (hasGameStarted && ballMesh) ballMesh->transform()->Rotate({rotationSpeed * dt, 0.0f, 0.0f});
    if (!gameManager || gameManager->isGameOver) return;
    // direction stays set until another touch changes it, so a held direction asks for a step
    // every frame; DoMove drops the requests made during a turn.
    if (direction == 1) MoveRight();
    if (direction == -1) MoveLeft();
    ShakeCamera(1.0f);
    UpdateScore(dt);
    UpdateAnswerPreview();
}

void Player::UpdateScore(float dt) {
    if (!boost) return;
    BoostGauge& gauge = boost->gauge;
    if (!gauge.useNitro) {
        // Boost points come in ones, so the score is rounded up once nitro is off: 137 becomes
        // 140. Repeating this each frame changes nothing, as a multiple of 10 stays.
        gameManager->score = ScoreRules::RaiseToTen(gameManager->score);
        if (auto* s = Sounds()) s->StopBoost();
    }
    // Speeds above maxSpeed are allowed only with nitro; without it the gauge is cut back to the
    // limit here.
    if (gauge.speed > maxSpeed) {
        if (gauge.useNitro) {
            if (auto* s = Sounds()) s->PlayBoost();
            gameManager->score += ScoreRules::BoostPoint(partialScore, dt);
        } else {
            gauge.speed = maxSpeed;
        }
    }
}

void Player::UpdateAnswerPreview() {
    auto* pivot = transform()->parent();
    engine::physics::RaycastHit hit;
    if (pivot != nullptr &&
        engine::physics::Physics::Raycast(transform()->position(), pivot->forward(), hit, answerDetectionRange)) {
        auto* token = hit.collider != nullptr ? hit.collider->gameObject()->GetComponentInParent<AnswerToken>() : nullptr;
        if (token != nullptr && token->Collectable()) {
            gameManager->ShowAnswerPreview(token->Letter(), token->Answer());
            return;
        }
    }
    // Reached when the ray finds nothing within range, or something other than a collectable
    // token, so an old preview does not linger.
    gameManager->DeactivateAnswerUI();
}

void Player::OnTouched(TouchDirection td) {
    if (gameManager && gameManager->isGameOver) return;
    direction = td == TouchDirection::right ? 1 : (td == TouchDirection::left ? -1 : 0);
}

void Player::MoveLeft() {
    // canUseKeyboard starts false and is set when a wall is broken.
    if (gameManager && !gameManager->isGameOver && canUseKeyboard) DoMove(-1);
}

void Player::MoveRight() {
    if (gameManager && !gameManager->isGameOver && canUseKeyboard) DoMove(1);
}

void Player::DoMove(int sign) {
    // Tested before the count, so a refused step does not add to move.
    if (Turning()) return;
    if (gameManager) ++gameManager->move;
    currentDegree += static_cast<float>(sign) * kStepDegrees;
    RotateTo(sign);
}

void Player::RotateTo(int dir) {
    auto* pivot = transform()->parent();
    if (pivot == nullptr) return;
    // The target adds up without wrapping: after 315 comes 360, a turn of 45 onwards, where 0
    // could mean turning all the way back. Adding to the target and not to the pivot's present
    // angle keeps the steps exact.
    targetDegrees_ += static_cast<float>(dir) * kStepDegrees;
    engine::anim::Tweens::LocalRotate(pivot, {0.0f, 0.0f, targetDegrees_}, kStepSeconds)
        ->SetEase(engine::anim::Ease::Linear)
        .SetUpdate(true);
}

void Player::ShakeCamera(float intensity) {
    if (!mainCamera || shakeDuration <= 0.0f) return;
    auto* cam = mainCamera->transform();
    if (shakeDuration > 0.0f) {
        const float a = Utils::RandomRange(0.0f, 6.2831853f);
        // The square root spreads the random points evenly over the disc instead of crowding them
        // at the centre. At intensity 1 the radius is at most 0.1.
        const float r = std::sqrt(Utils::RandomRange(0.0f, 1.0f)) * intensity * 0.1f;
        const auto p = cam->localPosition();
        cam->SetLocalPosition({cameraLocalPosStart.x + std::cos(a) * r, cameraLocalPosStart.y + std::sin(a) * r, p.z});
        shakeDuration -= engine::Time::deltaTime();
    }
    // The frame that uses up the duration also puts x and y back, so no offset remains; z is left
    // as it is.
    if (shakeDuration <= 0.0f) {
        shakeDuration = 0.0f;
        const auto p = cam->localPosition();
        cam->SetLocalPosition({cameraLocalPosStart.x, cameraLocalPosStart.y, p.z});
    }
}

void Player::OnTriggerEnter(engine::physics::Collider* other) {
    if (other == nullptr || !gameManager) return;
    engine::GameObject* object = other->gameObject();
    // Obstacles and coins are told apart by object name, so renaming those objects would disable
    // their contacts. The glass is found by its component.
    if (object->name == "Triangle") {
        if (lives > 0) {
            if (auto* s = Sounds()) s->PlayObstacle();
        }
        LoseLife();
        VibrationManager::ShortPulse();
    } else if (object->name == "Cylinder") {
        CollectObject(object);
        VibrationManager::ShortPulse();
    }
    if (object->GetComponent<ShatterGlasspane>() != nullptr) {
        OnGlassHit(other);
        // Asked after OnGlassHit, so the number is the one NextQuestion has left; beyond the last
        // question no audio is played.
        if (gameManager->currentQuestionNum < gameManager->questionCount() && gameManager->uiController) {
            gameManager->uiController->PlayQuestionAudio();
        }
    }
}

void Player::LoseLife() {
    if (gameManager->isGameOver) return;
    // With 3 lives, two hits leave 1 and the third goes on to the game over below.
    if (lives > 1) {
        --lives;
        shakeDuration = 0.1f;
        UpdateHealthUI();
        return;
    }
    gameManager->RemoveAllUI();
    --lives;
    AnimationGameOver();
}

void Player::OnGlassHit(engine::physics::Collider* other) {
    if (auto* s = Sounds()) s->PlayGlass();
    if (auto* pane = other->gameObject()->GetComponent<ShatterGlasspane>()) pane->BeginShatterAnimation();
    gameManager->CountdownTimerReset(static_cast<float>(GameManager::TrackDuration));
    gameManager->NextQuestion();
    gameManager->PlayerHitWall();
    VibrationManager::ShortPulse();
    canUseKeyboard = true;
    const int before = lives;
    lives = ScoreRules::LivesAfterWall(lives);
    // A wall hit at full lives changes nothing, so the display is refreshed only on a real gain.
    if (lives != before) UpdateHealthUI();
    gameManager->DeactivateObjectsAtStart();
}

void Player::AnimationGameOver() {
    if (gameManager->isGameOver) return;
    // Set before the rest, so a second call returns at once. Tweens are killed before
    // GameOverStart and the shake, which keeps any tweens those start alive.
    gameManager->isGameOver = true;
    engine::anim::Tweens::KillAll();
    if (auto* s = Sounds()) s->StopBackground();
    gameManager->GameOverStart();
    if (mainCamera) {
        auto* shake = mainCamera->gameObject()->GetComponent<CameraShake>();
        if (shake == nullptr) shake = mainCamera->gameObject()->AddComponent<CameraShake>();
        shake->Shake([] {});
    }
}

void Player::StopBallBoost() {
    if (boost) boost->StopBoost();
    answerSoundPos = 0;
}

void Player::UpdateHealthUI() {
    if (health) health->SetHealth(lives);
}

void Player::CollectObject(engine::GameObject* coin) {
    // A coin that is already switched off is ignored, so it cannot score twice.
    if (coin == nullptr || !coin->activeSelf()) return;
    auto* token = coin->GetComponentInParent<AnswerToken>();
    if (token == nullptr) return;
    token->HideCoin();
    token->isTimer = true;
    if (ButtonForBoost) ButtonForBoost->SetActive(false);
    if (token->isCorrect) {
        ++gameManager->timesQuestionWasAnsweredCorrectly;
        if (boost) boost->OnCorrect();
        gameManager->score += ScoreRules::kPointsPerCorrect;
        token->PlayCorrectSound();
    } else {
        if (boost) boost->OnWrong();
        token->PlayIncorrectSound();
    }
}

}  // namespace ZeltorKorvo::Dashlo
