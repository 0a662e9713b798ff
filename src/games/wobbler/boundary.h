#pragma once

#include "engine/core/component.h"

namespace ZeltorKorvo::Wobbler {

enum class BoundaryLocation { LEFT = 0, TOP = 1, RIGHT = 2, BOTTOM = 3 };

// A collider just outside one edge of the main camera's view, reaching past the corners
// by `overhang`; refitted whenever the camera's aspect changes. It stops player bullets
// (tag "Boundary") and keeps the player below the top.
class Boundary : public engine::Component {
public:
    BoundaryLocation direction = BoundaryLocation::TOP;
    float boundaryWidth = 0.8f;
    float overhang = 3.0f;

    void Start() override;
    void OnDestroy() override;
    void ModifyBounds();
};

}  // namespace ZeltorKorvo::Wobbler
