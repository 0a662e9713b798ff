#pragma once

#include "engine/core/component.h"
#include "engine/ui/vertex_helper.h"

namespace engine::ui {

class Graphic;

// A hook that rewrites a graphic's mesh each time it is built (vertex colours, offsets).
// Switching the effect off and on marks the graphic's mesh for a rebuild.
class BaseMeshEffect : public Component {
public:
    // Called only while the effect is enabled and its object active.
    virtual void ModifyMesh(VertexHelper& vh) = 0;
    // The graphic on the same object, or nullptr.
    Graphic* graphic() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::ui
