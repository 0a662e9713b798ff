/*
 * Drives one pooled object from the right edge to its left limit, with the tag choosing the
 * motion: answer items bob, flying enemies go straight and faster, and ground obstacles move at
 * the player's speed. Enabling subscribes it to the dispatcher and disabling removes it. Ground
 * obstacles also keep their own chain going by asking GameController for the next one.
 */
#include "src/games/wobbler/obstacle_script.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider2d.h"
#include "src/games/wobbler/controlled_update.h"
#include "src/games/wobbler/game_controller.h"
#include "src/games/wobbler/ui_manager.h"

namespace ZeltorKorvo::Wobbler {

bool ObstacleScript::IsAnswerItem() const { return gameObject()->CompareTag("TypeFly"); }

// Whatever carries neither flying tag counts as ground.
bool ObstacleScript::IsGroundObstacle() const { return !IsAnswerItem() && !gameObject()->CompareTag("EnemyFly"); }

void ObstacleScript::Awake() { originalPos = transform()->localPosition(); }

void ObstacleScript::OnEnable() {
    if (backgroundImage) backgroundImage->color = startColor;
    ControlledUpdate::FixedUpdater.Add(this, &ObstacleScript::ZeltorUpdate);
    if (gameObject()->CompareTag("EnemyFly")) {
        transform()->SetPosition(engine::Vector3(10.5f, engine::Random::Range(-1.5f, 5.5f), 1.0f));
    } else if (IsAnswerItem()) {
        transform()->SetPosition(engine::Vector3(10.5f, engine::Random::Range(-1.5f, 4.5f), 1.0f));
    }
    // Read after the placement above, as it is the centre of the bobbing.
    Start_Y = transform()->position().y;
    // A wrong answer switched the collider off in AnswerWasCorrect; the next use needs it again.
    if (auto* box = gameObject()->GetComponent<engine::physics::BoxCollider2D>()) box->SetEnabled(true);
}

void ObstacleScript::OnDisable() {
    hasSpawnedOther = false;
    ControlledUpdate::FixedUpdater.Remove(this, &ObstacleScript::ZeltorUpdate);
    if (!IsGroundObstacle()) return;
    if (GameController::Instance != nullptr) GameController::Instance->IsRespawnObstacle = false;
    // Parts shot away come back for the next pass.
    for (int i = 0; i < transform()->childCount(); ++i) transform()->GetChild(i)->gameObject()->SetActive(true);
}

void ObstacleScript::ZeltorUpdate() {
    const float speed = GameController::Instance != nullptr ? GameController::Instance->playerSpeed : 0.0f;
    const float dt = engine::Time::deltaTime();
    auto p = transform()->position();
    if (IsAnswerItem()) {
        // With a positive Occilate_Y the item sinks while up is false, because new_Y is
        // subtracted. For Start_Y 2 and range_Y 1 it turns below 1 and above 3. The shift is per
        // step, not scaled by dt.
        if (!up) {
            new_Y = Occilate_Y;
            if (p.y < Start_Y - range_Y) up = !up;
        } else {
            new_Y = -Occilate_Y;
            if (p.y > Start_Y + range_Y) up = !up;
        }
        p = p + engine::Vector3(-(speed + 1.3f) * dt, -new_Y, 0.0f);
    } else if (gameObject()->CompareTag("EnemyFly")) {
        p.x -= (speed + 3.0f) * dt;
    } else {
        p.x -= speed * dt;
    }
    transform()->SetPosition(p);
    if (IsGroundObstacle() && !hasSpawnedOther && p.x <= positionLimit.x + mindistanceToSpawnOther) {
        // Set first, so the steps that follow do not ask again during this pass.
        hasSpawnedOther = true;
        if (GameController::Instance != nullptr) GameController::Instance->RespawnObstacle();
    }
    if (p.x <= positionLimit.x) {
        // OnEnable does not place ground obstacles, so their next pass starts from here.
        transform()->SetLocalPosition(originalPos);
        gameObject()->SetActive(false);
    }
}

// A right answer removes the item at once; a wrong one flies on, recoloured and without its
// collider.
void ObstacleScript::AnswerWasCorrect(bool TOF) {
    if (TOF) {
        if (UIManager::Instance != nullptr) UIManager::Instance->UpdateLifeCount(1);
        gameObject()->SetActive(false);
        return;
    }
    if (backgroundImage) backgroundImage->color = backColor;
    if (label) label->color = engine::Color::White();
    if (auto* box = gameObject()->GetComponent<engine::physics::BoxCollider2D>()) box->SetEnabled(false);
}

}  // namespace ZeltorKorvo::Wobbler
