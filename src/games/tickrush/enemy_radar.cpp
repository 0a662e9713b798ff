/*
 * Moves a marker each frame to the point of the play area nearest its germ and turns it towards
 * the germ. The area comes from CanvasUtility's shared rectangle. Without a living target the
 * marker stays as it was.
 */
#include "src/games/tickrush/enemy_radar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "src/games/tickrush/canvas_utility.h"
#include "src/games/tickrush/germ.h"

namespace ZeltorKorvo::Tickrush {

namespace {

// Expects "#rrggbb" and reads two hex digits at 1, 3 and 5: "#ffba1a" gives 255, 186, 26, so about
// 1.0, 0.73, 0.10. Text that is not hex makes std::stoi throw.
engine::Color FromHex(const std::string& hex) {
    auto part = [&](std::size_t at) { return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255.0f; };
    return engine::Color(part(1), part(3), part(5), 1.0f);
}

}  // namespace

std::string EnemyRadar::ColourOf(GermType type) {
    switch (type) {
        case GermType::MULTIPLY: return "#ffba1a";
        case GermType::PANDEMIA: return "#7355fb";
        case GermType::BACTERIA: return "#2fc276";
        default: return "#fe5bf2";
    }
}

std::string EnemyRadar::NameOf(GermType type) {
    switch (type) {
        case GermType::MULTIPLY: return "MULTIPLY";
        case GermType::PANDEMIA: return "PANDEMIA";
        case GermType::BACTERIA: return "BACTERIA";
        default: return "VIRUS";
    }
}

engine::Vector3 EnemyRadar::EdgePoint(const engine::Rect& rect, const engine::Vector3& world) {
    // In a rectangle from (0, 0) to (100, 100), a germ at (50, 140) gives (50, 100); one inside
    // keeps its own position.
    return engine::Vector3(std::clamp(world.x, rect.x, rect.x + rect.width), std::clamp(world.y, rect.y, rect.y + rect.height),
                           world.z);
}

void EnemyRadar::Start() { screenRect = CanvasUtility::screenRect; }

void EnemyRadar::SetTarget(Germ* germ) { target = engine::Ref<Germ>(germ); }

void EnemyRadar::SetGermType(GermType type) {
    if (image) image->SetColor(FromHex(ColourOf(type)));
    gameObject()->name = NameOf(type);
}

void EnemyRadar::Update() {
    if (!target) return;
    // Read again every frame because the canvas can be rescaled during play.
    screenRect = CanvasUtility::screenRect;
    const engine::Vector3 germ = target->transform()->position();
    const engine::Vector3 at = EdgePoint(screenRect, germ);
    transform()->SetPosition(at);
    const float dx = germ.x - at.x;
    const float dy = germ.y - at.y;
    // A germ inside the area coincides with its marker and gives no direction, so the last
    // rotation stays.
    if (dx != 0.0f || dy != 0.0f) {
        // The up axis is angle 0 and turns to the right are negative: an offset of (10, 10) gives
        // -45 degrees. The factor turns radians into degrees.
        transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, std::atan2(-dx, dy) * 57.29578f));
    }
}

}  // namespace ZeltorKorvo::Tickrush
