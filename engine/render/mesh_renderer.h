#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/drawable.h"
#include "engine/render/kept_bounds.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine::media {
class Texture2D;
}

namespace engine {

// Draws a mesh at its transform as flat-shaded triangles, depth-tested: each face takes
// its colour (the vertex colours' mean times `color` times its material's colour and
// texture) times a light factor from a fixed light. Sub-mesh i uses materials[i] (the
// last material for sub-meshes past the list); with no materials, one made of `color`,
// `mainTexture` and `twoSided`. Triangles seen from behind are skipped unless two-sided.
class MeshRenderer : public Drawable {
public:
    std::shared_ptr<Mesh> mesh;
    Color color = Color::White();
    bool twoSided = false;
    // The picture of the default material (sampled by the mesh's texture coordinates).
    std::shared_ptr<media::Texture2D> mainTexture;
    std::vector<std::shared_ptr<Material>> materials;
    // Direction the light travels, world space.
    static constexpr Vector3 kLightDirection{-0.3f, -0.8f, 0.5f};

    Bounds bounds() const override;

private:
    // The last box, for as long as the pose and the mesh's own box stay the same.
    mutable render::KeptBounds<6> kept_;
};

}  // namespace engine
