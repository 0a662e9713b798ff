#pragma once

#include <functional>
#include <memory>

#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace engine::media {
class Texture2D;
}

namespace engine {

// How one sub-mesh looks: a colour times an optional texture (sampled by the mesh's
// texture coordinates, repeating), lit by the fixed light or not, and an optional hook
// that moves each vertex in world space before it is projected (a bend of the world
// ahead of the camera, a wave). Shared between renderers (std::shared_ptr).
class Material {
public:
    // Given a vertex in world space and the camera's position, where it is drawn.
    using VertexHook = std::function<Vector3(const Vector3& world, const Vector3& cameraPosition)>;

    Color color = Color::White();
    std::shared_ptr<const media::Texture2D> mainTexture;
    // Shaded by the angle to the light; unlit surfaces show their colour as it is.
    bool lit = true;
    // Triangles seen from behind are drawn too (otherwise skipped).
    bool twoSided = false;
    VertexHook vertexHook;

    static std::shared_ptr<Material> Solid(const Color& color);
    static std::shared_ptr<Material> Textured(std::shared_ptr<const media::Texture2D> texture,
                                              const Color& tint = Color::White());
};

}  // namespace engine
