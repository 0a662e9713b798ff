/*
 * Places the slot row for a new word and parks the finished chain of bees. The chain is linked
 * backwards through previousBee from FollowerBee::tail(), so ParkChain works from the last letter
 * to the first and finally resets that shared tail.
 */
#include "src/games/letterhive/slot_row.h"

#include <string>

#include "engine/core/log.h"
#include "src/games/letterhive/follower_bee.h"
#include "src/games/letterhive/main_bee.h"

namespace ZeltorKorvo::Letterhive {

using engine::GameObject;
using engine::Vector3;

void SlotRow::Arrange(engine::Transform* row, Vector3& start, std::size_t letters) {
    if (start != Vector3::Zero()) {
        row->SetLocalPosition(start);
    } else {
        start = row->localPosition();
    }
    const Vector3 p = row->localPosition();
    engine::Log::Info("pos (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")");
    const auto length = static_cast<float>(letters);
    // The shift is taken from the restored start, so it doesn't add up from word to word; three
    // letters move the row left by 32.7.
    row->SetLocalPosition(p - Vector3(6.0f + 8.9f * length, 0.0f, 0.0f));
    // The slots past the word would peek in at the right edge: only the word's are shown.
    for (int i = 0; i < row->childCount(); ++i) {
        row->GetChild(i)->gameObject()->SetActive(i < static_cast<int>(letters));
    }
}

Vector3 SlotRow::SlotPosition(const CameraLimits& limit, int index) {
    // Index 0 lies 0.8 in from the right edge and index 2 lies 2.552 in.
    return Vector3(limit.right.x - 0.8f - 0.876f * static_cast<float>(index), limit.up.y - 0.75f, limit.right.z);
}

void SlotRow::ParkChain(const engine::Ref<GameObject>& worldSlots, int length, const CameraLimits& limit) {
    engine::Ref<GameObject> bee = FollowerBee::tail();
    for (int i = length - 1; i >= 0; --i) {
        auto* follower = bee ? bee->GetComponent<FollowerBee>() : nullptr;
        if (follower == nullptr) break;
        // Saved before previousBee is pointed at the slot below, or the walk would lose the rest
        // of the chain.
        const engine::Ref<GameObject> before = follower->previousBee;
        if (worldSlots && i < worldSlots->transform()->childCount()) {
            engine::Transform* slot = worldSlots->transform()->GetChild(i);
            // In a three-letter word the tail (i = 2) takes index 0, at the right, and the first
            // letter takes index 2.
            slot->SetPosition(SlotPosition(limit, length - 1 - i));
            follower->previousBee = engine::Ref<GameObject>(slot->gameObject());
            follower->flyAwaySpeed = 1.0f;
            follower->Park(slot->position(), 3.0f);
        }
        bee = before;
    }
    if (MainBee* main = MainBee::Instance().Get()) {
        FollowerBee::tail() = engine::Ref<GameObject>(main->player ? main->player.Get() : main->gameObject());
    }
}

}  // namespace ZeltorKorvo::Letterhive
