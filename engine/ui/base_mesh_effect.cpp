/*
 * Marks the graphic's vertices dirty when the effect is enabled or disabled; without a Graphic
 * nothing happens.
 */
#include "engine/ui/base_mesh_effect.h"

#include "engine/ui/graphic.h"

namespace engine::ui {

Graphic* BaseMeshEffect::graphic() const { return GetComponent<Graphic>(); }

void BaseMeshEffect::OnEnable() {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

void BaseMeshEffect::OnDisable() {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

}  // namespace engine::ui
