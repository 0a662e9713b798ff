#pragma once

#include <functional>

#include "engine/core/game_object.h"
#include "engine/math/vector3.h"
#include "src/games/letterhive/camera_limits.h"

namespace ZeltorKorvo::Letterhive {

// The open field the bees fly in: where a new bee or wasp may appear, the sparkles, and
// the clearing of the field at the end of a word or of the game.
class HiveField {
public:
    using Template = std::function<engine::GameObject*(const engine::Vector3& position)>;

    // A random point inside the visible area, clear of every collider by a radius that
    // starts at 3 and shrinks by 1 every tenth draw; past 0 the last draw is taken as it is.
    static engine::Vector3 FreePoint(const CameraLimits& limit);
    // A burst of sparkles at `position` (none without a template), gone after a second.
    static void Sparkle(const Template& particles, const engine::Vector3& position);
    // Sparkles on every letter bee and wasp; the bees not in the chain fly off rewarded,
    // the wasps go. A bee or wasp already flying away after a hit is left to its flight.
    static void ClearForWord(const Template& particles);
    // Removes every wasp and every letter bee at once.
    static void RemoveAll();
};

}  // namespace ZeltorKorvo::Letterhive
