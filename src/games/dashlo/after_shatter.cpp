/*
 * Sets the pieces' z rotation from the camera whenever they are enabled, and leaves it alone if no
 * camera is found.
 */
#include "src/games/dashlo/after_shatter.h"

#include "engine/core/game_object.h"

namespace ZeltorKorvo::Dashlo {

engine::Quaternion AfterShatter::Aligned(const engine::Quaternion& own, float cameraRoll) {
    const engine::Vector3 e = own.EulerAngles();
    // The piece's own z is dropped: a camera roll of 30 gives z = -30 whatever it was before.
    return engine::Quaternion::Euler(e.x, e.y, -cameraRoll);
}

void AfterShatter::OnEnable() {
    if (!playerCamera) {
        // The camera found is kept, so later enables skip the search.
        if (auto* tagged = engine::GameObject::FindWithTag("PlayerCamera")) playerCamera = engine::Ref<engine::Transform>(tagged->transform());
    }
    if (!playerCamera) return;
    transform()->SetRotation(Aligned(transform()->rotation(), playerCamera->eulerAngles().z));
}

}  // namespace ZeltorKorvo::Dashlo
