#pragma once

#include "engine/math/vector3.h"
#include "src/games/scriblet/level_object_type.h"

namespace ZeltorKorvo::Scriblet {

// One object of a tracing template: what it is and its local placement (position in the
// template's units, scale, Euler angles in degrees).
struct LevelFactoryConfig {
    LevelObjectType Type = LevelObjectType::SEED;
    engine::Vector3 Position;
    engine::Vector3 Scale = engine::Vector3::One();
    engine::Vector3 Rotation;
};

}  // namespace ZeltorKorvo::Scriblet
