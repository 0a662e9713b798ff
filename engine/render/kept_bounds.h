#pragma once

#include <cstddef>

#include "engine/core/pose_kept.h"
#include "engine/math/bounds.h"

namespace engine::render {

// A drawable's world box kept from one frame to the next (see PoseKept).
template <std::size_t N>
using KeptBounds = PoseKept<N, Bounds>;

}  // namespace engine::render
