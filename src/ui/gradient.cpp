#include "src/ui/gradient.h"

#include <algorithm>
#include <cstdint>

namespace ZeltorKorvo {

namespace {

std::uint8_t Lerp(std::uint8_t from, std::uint8_t to, float t) {
    // Truncated, as 8-bit colour interpolation is everywhere else in the UI.
    return static_cast<std::uint8_t>(static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t);
}

}  // namespace

void Gradient::ModifyMesh(engine::ui::VertexHelper& vh) {
    auto& vertices = vh.vertices();
    if (vertices.empty()) return;
    const bool vertical = gradientType == GradientType::Vertical;
    auto along = [vertical](const engine::ui::UIVertex& v) { return vertical ? v.position.y : v.position.x; };
    float lowest = along(vertices.front());
    float highest = lowest;
    for (const auto& v : vertices) {
        lowest = std::min(lowest, along(v));
        highest = std::max(highest, along(v));
    }
    // A flat mesh has no ramp: it takes the start colour.
    const float span = highest - lowest;
    for (auto& v : vertices) {
        const float t = span > 0.0f ? std::clamp((along(v) - lowest) / span - Offset, 0.0f, 1.0f) : 1.0f;
        v.color = engine::Color32(Lerp(EndColor.r, StartColor.r, t), Lerp(EndColor.g, StartColor.g, t),
                                  Lerp(EndColor.b, StartColor.b, t), Lerp(EndColor.a, StartColor.a, t));
    }
}

}  // namespace ZeltorKorvo
