/*
 * Turns game events into the bee's moods and puts the bee back at a letter's start. A touch on an
 * enemy raises RockHit instead of calling BeeSad directly, so the event's other listeners react as
 * well. The moods live in two animator flags, which delayed calls clear again, and LateUpdate
 * reads them back to pick the face.
 */
#include "src/games/scriblet/bee_controller.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "src/games/shell/game_events.h"

namespace ZeltorKorvo::Scriblet {

void BeeController::OnEnable() {
    GameEvents::OnRockHit.Add(this, &BeeController::BeeSad);
    GameEvents::OnBeeHappy.Add(this, &BeeController::BeeHappy);
}

void BeeController::OnDisable() {
    GameEvents::OnRockHit.Remove(this, &BeeController::BeeSad);
    GameEvents::OnBeeHappy.Remove(this, &BeeController::BeeHappy);
}

void BeeController::OnTriggerEnter2D(engine::physics::Collider2D* other) {
    if (other != nullptr && other->CompareTag(kEnemyTag)) GameEvents::RockHit();
}

void BeeController::ResetBee(const engine::Vector3& position) {
    transform()->SetPosition(position);
    transform()->SetRotation(engine::Quaternion::Identity());
    if (spriteContainerObj) spriteContainerObj->transform()->SetRotation(engine::Quaternion::Identity());
    const engine::Vector3 s = transform()->localScale();
    // Steering mirrors the bee through a negative y scale. Absolute values undo that and keep the
    // size, so (1, -1, 1) becomes (1, 1, 1).
    transform()->SetLocalScale(engine::Vector3(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)));
}

void BeeController::BeeSad() {
    if (BeeAnimator) BeeAnimator->SetBool("isSad", true);
    Invoke(&BeeController::StopBeeingSad, 0.5f);
}

void BeeController::StopBeeingSad() {
    if (BeeAnimator) BeeAnimator->SetBool("isSad", false);
}

void BeeController::BeeHappy() {
    if (BeeAnimator) BeeAnimator->SetBool("isHappy", true);
    Invoke(&BeeController::StopBeeingHappy, 4.0f);
}

void BeeController::StopBeeingHappy() {
    if (BeeAnimator) BeeAnimator->SetBool("isHappy", false);
}

bool BeeController::isSad() const { return BeeAnimator && BeeAnimator->GetBool("isSad"); }

bool BeeController::isHappy() const { return BeeAnimator && BeeAnimator->GetBool("isHappy"); }

// The face follows the animator's mood parameters; sad shows over happy.
void BeeController::LateUpdate() {
    if (!faceImage) return;
    const auto& face = isSad() ? sadFace : isHappy() ? happyFace : normalFace;
    // An unset face leaves the present picture in place, and a sprite already shown is not set
    // again.
    if (face && faceImage->sprite() != face) faceImage->SetSprite(face);
}

}  // namespace ZeltorKorvo::Scriblet
