/*
 * Restarts every child bullet from the group's own position on enable, and switches the group off
 * when a recount finds none active.
 */
#include "src/games/wobbler/bullet_group.h"

namespace ZeltorKorvo::Wobbler {

void BulletGroup::OnEnable() {
    for (auto& child : bulletChildren) {
        if (!child) continue;
        child->SetActive(true);
        child->transform()->SetLocalPosition(engine::Vector3::Zero());
    }
}

void BulletGroup::UpdateChildren() {
    activeChildren = 0;
    for (auto& child : bulletChildren) activeChildren += child && child->activeSelf() ? 1 : 0;
    if (activeChildren == 0) gameObject()->SetActive(false);
}

}  // namespace ZeltorKorvo::Wobbler
