#pragma once

#include "engine/math/vector3.h"

namespace ZeltorKorvo::Tickrush {

// The kinds of germ: scoring MULTIPLY splats every germ, scoring PANDEMIA freezes the field.
enum class GermType { VIRUS = 0, MULTIPLY = 1, BACTERIA = 2, PANDEMIA = 3, NUM_TYPES = 4 };

// NUM_STATES is only the value a new germ starts with, so its first change is accepted.
enum class GermState { NOT_SOLVING = 0, SOLVING = 1, STOPPED = 2, NUM_STATES = 3 };

// What a splatting germ tells the splat effects: its kind and its local position.
struct GermInfo {
    GermType type = GermType::VIRUS;
    engine::Vector3 position;
};

}  // namespace ZeltorKorvo::Tickrush
