/*
 * Moves a layer left on each dispatcher step while it is enabled. Objects named as ground or trees
 * follow the controller's playerSpeed; the rest use their own speedMove.
 */
#include "src/games/wobbler/move_to_left_side.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "src/games/wobbler/controlled_update.h"
#include "src/games/wobbler/game_controller.h"

namespace ZeltorKorvo::Wobbler {

void MoveToLeftSide::OnEnable() { ControlledUpdate::FixedUpdater.Add(this, &MoveToLeftSide::ZeltorUpdate); }

void MoveToLeftSide::OnDisable() { ControlledUpdate::FixedUpdater.Remove(this, &MoveToLeftSide::ZeltorUpdate); }

void MoveToLeftSide::ZeltorUpdate() {
    const std::string& name = gameObject()->name;
    const bool tree = name == "Tree" || name == "TreeTall";
    float speed = speedMove;
    if ((name == "Ground" || tree) && GameController::Instance != nullptr) speed = GameController::Instance->playerSpeed;
    auto p = transform()->position();
    p.x -= speed * engine::Time::deltaTime();
    transform()->SetPosition(p);
    if (p.x > positionLimit.x) return;
    if (!infiniteMove) {
        gameObject()->SetActive(false);
    } else if (!tree) {
        // Shifts by two widths from the current x, not from the limit, so the overshoot is kept
        // and no gap opens: with width 10, -20.1 becomes -0.1.
        transform()->SetPosition(engine::Vector3(p.x + 2.0f * m_boundLayerSize, positionLimit.y, 0.0f));
    }
}

}  // namespace ZeltorKorvo::Wobbler
