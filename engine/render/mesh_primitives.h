#pragma once

#include <memory>

#include "engine/math/vector3.h"
#include "engine/render/mesh.h"

namespace engine {

// Meshes built in code, centred on the origin, with texture coordinates and faces wound
// to be seen from outside (the tube ring from inside). Segment and cell counts below the
// least that makes a shape are raised to it.
class MeshPrimitives {
public:
    // A flat grid in the x-z plane facing +y, `cellsX` by `cellsZ` cells; uv 0..1 over
    // the whole grid.
    static std::shared_ptr<Mesh> PlaneGrid(float width, float depth, int cellsX, int cellsZ);
    // A box of the given size, four corners per face so every face is flat; uv 0..1 per face.
    static std::shared_ptr<Mesh> Box(const Vector3& size);
    // An upright cylinder (axis y) with its two caps.
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments);
    // The inside of an open cylinder along z (a section of a tunnel), seen from within.
    static std::shared_ptr<Mesh> TubeRing(float radius, float length, int segments);
    static std::shared_ptr<Mesh> Sphere(float radius, int rings, int segments);
    // An upright cone (axis y), base at -height/2, tip at +height/2, with its base.
    static std::shared_ptr<Mesh> Cone(float radius, float height, int segments);
    // A ramp of the given size: the floor at -y, rising from -z (height 0) to +z (full height).
    static std::shared_ptr<Mesh> Wedge(const Vector3& size);
};

}  // namespace engine
