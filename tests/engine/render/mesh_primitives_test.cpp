// Built meshes: valid indices, one texture coordinate per vertex, and every face wound to
// be seen from outside (the tube from inside).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/mesh.h"
#include "engine/render/mesh_primitives.h"

namespace engine {
namespace {

struct Shape {
    std::string name;
    std::function<std::shared_ptr<Mesh>()> make;
    int triangles;
    // Faces look away from this point inside the shape (towards the axis for the tube).
    bool inward;
    Vector3 inside{};
};

TEST(MeshPrimitives, FacesPointOutwardAndEveryVertexHasTextureCoordinates) {
    const Shape shapes[] = {
        {"box", [] { return MeshPrimitives::Box({2, 1, 3}); }, 12, false},
        {"cylinder", [] { return MeshPrimitives::Cylinder(1, 2, 8); }, 8 * 2 + 8 * 2, false},
        {"tube", [] { return MeshPrimitives::TubeRing(2, 1, 8); }, 16, true},
        {"sphere", [] { return MeshPrimitives::Sphere(1, 6, 8); }, 8 * 2 + 8 * 4 * 2, false},
        {"cone", [] { return MeshPrimitives::Cone(1, 2, 8); }, 8 + 8, false},
        {"wedge", [] { return MeshPrimitives::Wedge({2, 1, 2}); }, 8, false, {0, -0.25f, 0.5f}},
        {"cube", [] { return Mesh::Cube(); }, 12, false},
    };
    for (const Shape& shape : shapes) {
        auto m = shape.make();
        ASSERT_TRUE(m) << shape.name;
        EXPECT_EQ(m->TriangleCount(), shape.triangles) << shape.name;
        EXPECT_EQ(m->uv.size(), m->vertices().size()) << shape.name;
        for (std::size_t i = 0; i + 2 < m->triangles.size(); i += 3) {
            const Vector3 a = m->vertices()[static_cast<std::size_t>(m->triangles[i])];
            const Vector3 b = m->vertices()[static_cast<std::size_t>(m->triangles[i + 1])];
            const Vector3 c = m->vertices()[static_cast<std::size_t>(m->triangles[i + 2])];
            const Vector3 centre = (a + b + c) / 3.0f - shape.inside;
            // The tube's axis is z; the others are centred on the origin.
            const Vector3 out = shape.inward ? Vector3(-centre.x, -centre.y, 0.0f) : centre;
            EXPECT_GT(Vector3::Dot(Vector3::Cross(b - a, c - a), out), 0.0f) << shape.name << " triangle " << i / 3;
        }
    }
}

TEST(MeshPrimitives, PlaneGridFacesUpWithItsCellsAndSpansItsSize) {
    auto m = MeshPrimitives::PlaneGrid(10, 20, 5, 4);
    EXPECT_EQ(m->TriangleCount(), 5 * 4 * 2);
    EXPECT_EQ(m->vertices().size(), 6u * 5u);
    for (std::size_t i = 0; i + 2 < m->triangles.size(); i += 3) {
        const Vector3 a = m->vertices()[static_cast<std::size_t>(m->triangles[i])];
        const Vector3 b = m->vertices()[static_cast<std::size_t>(m->triangles[i + 1])];
        const Vector3 c = m->vertices()[static_cast<std::size_t>(m->triangles[i + 2])];
        EXPECT_GT(Vector3::Cross(b - a, c - a).y, 0.0f);
    }
    Bounds b = m->bounds();
    EXPECT_FLOAT_EQ(b.Min().x, -5.0f);
    EXPECT_FLOAT_EQ(b.Max().z, 10.0f);
    EXPECT_EQ(MeshPrimitives::PlaneGrid(1, 1, 0, -3)->TriangleCount(), 2);  // at least one cell
}

TEST(MeshPrimitives, SubMeshesReplaceTheSingleTriangleList) {
    Mesh m;
    m.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    m.triangles = {0, 1, 2};
    EXPECT_EQ(m.SubMeshCount(), 1);
    EXPECT_EQ(m.SubMesh(0), m.triangles);
    m.subMeshes = {{0, 1, 2}, {1, 3, 2}, {0, 1, 9}};
    EXPECT_EQ(m.SubMeshCount(), 3);
    EXPECT_EQ(m.SubMesh(1), (std::vector<int>{1, 3, 2}));
    EXPECT_TRUE(m.SubMesh(7).empty());
    EXPECT_EQ(m.TriangleCount(), 2);  // the third sub-mesh's index is out of range
}

}  // namespace
}  // namespace engine
