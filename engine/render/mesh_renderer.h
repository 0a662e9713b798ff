#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh.h"

namespace engine::media {
class Texture2D;
}

namespace engine {

// Draws a mesh at its transform as flat-shaded triangles: each face takes its colour
// (the vertex colours' mean times `color`) times a light factor from a fixed light.
// Triangles seen from behind are skipped unless twoSided is set.
class MeshRenderer : public Drawable {
public:
    std::shared_ptr<Mesh> mesh;
    Color color = Color::White();
    bool twoSided = false;
    // Kept for callers that swap a material's picture; the flat shading does not use it.
    std::shared_ptr<media::Texture2D> mainTexture;
    // Direction the light travels, world space.
    static constexpr Vector3 kLightDirection{-0.3f, -0.8f, 0.5f};

    Bounds bounds() const override;
};

}  // namespace engine
