#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/ui/image.h"
#include "src/games/tickrush/germ_info.h"

namespace ZeltorKorvo::Tickrush {

class Germ;

// The edge marker of a germ still above the visible area: it sits on the area's edge,
// pointing at its germ, in the colour of the germ's kind.
class EnemyRadar : public engine::Component {
public:
    engine::Ref<engine::ui::Image> image;
    engine::Ref<Germ> target;
    engine::Rect screenRect;

    void Start() override;
    void Update() override;
    void SetGermType(GermType type);
    void SetTarget(Germ* germ);
    // The marker's colour (as "#rrggbb") and name for a kind.
    static std::string ColourOf(GermType type);
    static std::string NameOf(GermType type);
    // Where the marker sits for a germ at `world`: clamped into the rectangle.
    static engine::Vector3 EdgePoint(const engine::Rect& rect, const engine::Vector3& world);
};

}  // namespace ZeltorKorvo::Tickrush
