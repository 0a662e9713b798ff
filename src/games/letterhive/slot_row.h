#pragma once

#include <cstddef>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "src/games/letterhive/camera_limits.h"

namespace ZeltorKorvo::Letterhive {

// The places of a word's letters: the row of slots that slides in under the word, and the
// world slots along the top edge where a finished chain of bees parks.
class SlotRow {
public:
    // Moves the row back to where it first stood (`start` keeps that place; zero: not yet
    // known), then left by as much as `letters` letters take, and shows only the word's slots.
    static void Arrange(engine::Transform* row, engine::Vector3& start, std::size_t letters);
    // The place of the world slot `index`, counted from the right end of the top edge.
    static engine::Vector3 SlotPosition(const CameraLimits& limit, int index);
    // Walks the chain of bees back from its tail and parks each in its world slot, the
    // word's first letter leftmost; the chain then starts again at the player's bee.
    static void ParkChain(const engine::Ref<engine::GameObject>& worldSlots, int length, const CameraLimits& limit);
};

}  // namespace ZeltorKorvo::Letterhive
