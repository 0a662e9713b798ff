#pragma once

#include "engine/math/color32.h"
#include "engine/ui/base_mesh_effect.h"

namespace ZeltorKorvo {

enum class GradientType { Vertical = 0, Horizontal = 1 };

// A colour ramp over a UI graphic's mesh, rewritten each time the mesh is built: EndColor
// at the bottom (or left) edge, StartColor at the top (or right). Offset shifts the ramp
// towards the top (or right). Switch the effect off and on after changing the colours so
// the graphic rebuilds its mesh.
class Gradient : public engine::ui::BaseMeshEffect {
public:
    GradientType gradientType = GradientType::Vertical;
    float Offset = 0.0f;
    engine::Color32 StartColor{255, 255, 255, 255};
    engine::Color32 EndColor{0, 0, 0, 255};

    void ModifyMesh(engine::ui::VertexHelper& vh) override;
};

}  // namespace ZeltorKorvo
