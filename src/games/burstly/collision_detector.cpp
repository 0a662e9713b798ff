#include "src/games/burstly/collision_detector.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "src/games/burstly/balloon.h"
#include "src/games/burstly/game_controller.h"

namespace ZeltorKorvo::Burstly {

void CollisionDetector::OnTriggerEnter2D(engine::physics::Collider2D* other) {
    if (other == nullptr || !balloon) return;
    Balloon* owner = balloon.Get();
    auto* game = GameController::Instance();
    const float now = engine::Time::time();
    if (!top && other->gameObject()->CompareTag(kTopBoundaryTag)) {
        // The balloon has floated off the top of the screen.
        if (game != nullptr && !game->gameOver && now - game->lastStepTime > GameController::kStepGuardSeconds &&
            !owner->popped) {
            game->lastStepTime = now;
            GameController::lastAnswerWasCorrect = false;
            if (owner->isAnswer) {
                game->Answer_OnTouchBoundary();
            } else {
                game->Question_OnTouchBoundary();
            }
        }
        // A balloon popped just as it left still falls back, and decides its question when it
        // drops off the bottom; removing it here would leave the question undecided for good.
        if (!owner->popped) engine::Object::Destroy(owner->gameObject());
        return;
    }
    if (top && owner->popped && other->gameObject()->CompareTag(kBottomBoundaryTag)) {
        // A popped balloon has fallen off the bottom of the screen.
        if (owner->isAnswer) {
            if (game != nullptr && now - game->lastStepTime > GameController::kStepGuardSeconds) {
                game->lastStepTime = now;
                game->Answer_OnTouchBoundary();
                engine::Transform* parent = owner->transform()->parent();
                if (parent != nullptr) {
                    for (auto* child : parent->children()) {
                        if (child->gameObject()->GetComponent<Balloon>() != nullptr) {
                            engine::Object::Destroy(child->gameObject());
                        }
                    }
                }
            } else {
                // Off the screen already; the question was decided by another balloon.
                engine::Object::Destroy(owner->gameObject());
            }
        } else {
            engine::Object::Destroy(owner->gameObject());
            if (game != nullptr) game->Question_OnTouchBoundary();
        }
    }
}

}  // namespace ZeltorKorvo::Burstly
