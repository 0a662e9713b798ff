/*
 * Builds basic shapes as new meshes whose winding is worked out from a direction, not written by
 * hand. Each builder adds corners, then passes their indices with the direction the face is to be
 * seen from; the quad, cap and band helpers all end in AddTriangle, which settles the order.
 * Corners must therefore be in the mesh before a triangle names them. Every index goes into the
 * one triangles list, so each shape is a single sub-mesh.
 */
#include "engine/render/mesh_primitives.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kTwoPi = 6.28318530717958f;

// Adds the point and its texture coordinate together, which keeps uv at one entry per vertex.
int AddVertex(Mesh& m, const Vector3& p, const Vector2& uv) {
    m.uv.push_back(uv);
    return m.AddVertex(p);
}

// One triangle wound so that it is seen from the side `outward` points to.
void AddTriangle(Mesh& m, int a, int b, int c, const Vector3& outward) {
    const auto& v = m.vertices();
    Vector3 n = Vector3::Cross(v[static_cast<std::size_t>(b)] - v[static_cast<std::size_t>(a)],
                               v[static_cast<std::size_t>(c)] - v[static_cast<std::size_t>(a)]);
    // Swapping b and c negates the cross product and so turns the triangle round. A dot product of
    // zero, as from a triangle without area, leaves the order as given.
    if (Vector3::Dot(n, outward) < 0.0f) std::swap(b, c);
    m.triangles.insert(m.triangles.end(), {a, b, c});
}

// Corners a, b, c, d go round the quad (either way).
void AddQuad(Mesh& m, int a, int b, int c, int d, const Vector3& outward) {
    // Both halves share the diagonal a-c, and each is turned on its own, so corners may be given
    // in either direction but must not cross over.
    AddTriangle(m, a, b, c, outward);
    AddTriangle(m, a, c, d, outward);
}

// Angle 0 lies on +x and a quarter turn on +z.
Vector3 Ring(float radius, float angle, float y) { return {std::cos(angle) * radius, y, std::sin(angle) * radius}; }

// A disc of the ring at height y, seen from the side `normal` points to.
void AddCap(Mesh& m, float radius, float y, int segments, const Vector3& normal) {
    int centre = AddVertex(m, {0, y, 0}, {0.5f, 0.5f});
    int first = static_cast<int>(m.vertices().size());
    for (int i = 0; i < segments; ++i) {
        float a = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        AddVertex(m, Ring(radius, a, y), {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    // The modulo closes the disc: with 8 segments the last triangle joins first + 7 to first + 0.
    for (int i = 0; i < segments; ++i) AddTriangle(m, centre, first + i, first + (i + 1) % segments, normal);
}

// The side of a cylinder from -half to +half along its axis: y seen from outside, or
// (a tube) z seen from inside. The seam's corners are doubled so u runs 0..1 round it.
void AddBand(Mesh& m, float radius, float half, int segments, bool tube) {
    auto at = [&](float angle, float along) {
        return tube ? Vector3(std::cos(angle) * radius, std::sin(angle) * radius, along) : Ring(radius, angle, along);
    };
    const int first = static_cast<int>(m.vertices().size());
    // One step more than there are segments, for the doubled seam: 3 segments give 4 pairs, 8
    // vertices.
    for (int i = 0; i <= segments; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(segments);
        AddVertex(m, at(kTwoPi * t, -half), {t, 0});
        AddVertex(m, at(kTwoPi * t, half), {t, 1});
    }
    for (int i = 0; i < segments; ++i) {
        float mid = kTwoPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
        Vector3 out = tube ? Vector3(-std::cos(mid), -std::sin(mid), 0.0f) : Ring(1.0f, mid, 0.0f);
        // Each step added two vertices, the -half one first, so a and a + 1 are one edge and a + 2
        // and a + 3 the next. For the last of 3 segments that is first + 4 to first + 7.
        const int a = first + 2 * i;
        AddQuad(m, a, a + 2, a + 3, a + 1, out);
    }
}

}  // namespace

std::shared_ptr<Mesh> MeshPrimitives::PlaneGrid(float width, float depth, int cellsX, int cellsZ) {
    auto m = std::make_shared<Mesh>();
    // At least one cell each way, as the counts are divided by below.
    cellsX = std::max(1, cellsX);
    cellsZ = std::max(1, cellsZ);
    for (int z = 0; z <= cellsZ; ++z) {
        for (int x = 0; x <= cellsX; ++x) {
            float u = static_cast<float>(x) / static_cast<float>(cellsX);
            float v = static_cast<float>(z) / static_cast<float>(cellsZ);
            AddVertex(*m, {(u - 0.5f) * width, 0.0f, (v - 0.5f) * depth}, {u, v});
        }
    }
    // Vertices per row, one more than the cells. With 2 by 1 cells a row is 3, and the second cell
    // uses 1, 2, 5 and 4.
    const int row = cellsX + 1;
    for (int z = 0; z < cellsZ; ++z) {
        for (int x = 0; x < cellsX; ++x) {
            int a = z * row + x;
            AddQuad(*m, a, a + 1, a + row + 1, a + row, Vector3::Up());
        }
    }
    return m;
}

std::shared_ptr<Mesh> MeshPrimitives::Box(const Vector3& size) {
    auto m = std::make_shared<Mesh>();
    const Vector3 normals[6] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}};
    const Vector3 half = size * 0.5f;
    auto scaled = [&half](const Vector3& v) { return Vector3(v.x * half.x, v.y * half.y, v.z * half.z); };
    for (const Vector3& n : normals) {
        // Any axis not parallel to n will do: x for the top and bottom, y for the four sides. The
        // cross product then gives the face's other axis.
        Vector3 u = std::fabs(n.y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
        Vector3 v = Vector3::Cross(n, u);
        // n, u and v add up to a corner of a cube from -1 to 1, which is then scaled by half the
        // size. For size (2, 4, 6) the first corner is (-1, -1, -1), scaled to (-1, -2, -3). Faces
        // share no vertices, so each has the whole texture.
        int a = AddVertex(*m, scaled(n - u - v), {0, 0});
        int b = AddVertex(*m, scaled(n + u - v), {1, 0});
        int c = AddVertex(*m, scaled(n + u + v), {1, 1});
        int d = AddVertex(*m, scaled(n - u + v), {0, 1});
        AddQuad(*m, a, b, c, d, n);
    }
    return m;
}

std::shared_ptr<Mesh> MeshPrimitives::Cylinder(float radius, float height, int segments) {
    auto m = std::make_shared<Mesh>();
    segments = std::max(3, segments);
    AddBand(*m, radius, height * 0.5f, segments, false);
    AddCap(*m, radius, -height * 0.5f, segments, Vector3::Down());
    AddCap(*m, radius, height * 0.5f, segments, Vector3::Up());
    return m;
}

std::shared_ptr<Mesh> MeshPrimitives::TubeRing(float radius, float length, int segments) {
    auto m = std::make_shared<Mesh>();
    // No caps are added, so the tube is open at both ends.
    AddBand(*m, radius, length * 0.5f, std::max(3, segments), true);
    return m;
}

std::shared_ptr<Mesh> MeshPrimitives::Sphere(float radius, int rings, int segments) {
    auto m = std::make_shared<Mesh>();
    rings = std::max(2, rings);
    segments = std::max(3, segments);
    const float pi = kTwoPi * 0.5f;
    // Rows run from the bottom pole to the top one. Each pole is a full row of vertices at
    // practically one point, each with its own u.
    for (int r = 0; r <= rings; ++r) {
        float v = static_cast<float>(r) / static_cast<float>(rings);
        float polar = pi * v;  // 0 at the bottom
        for (int s = 0; s <= segments; ++s) {
            float u = static_cast<float>(s) / static_cast<float>(segments);
            float ring = std::sin(polar) * radius;
            AddVertex(*m, {std::cos(kTwoPi * u) * ring, -std::cos(polar) * radius, std::sin(kTwoPi * u) * ring}, {u, v});
        }
    }
    const int row = segments + 1;
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            int a = r * row + s;
            // The sphere is centred on the origin, so the midpoint of the cell's diagonal also
            // serves as its outward direction.
            Vector3 mid = (m->vertices()[static_cast<std::size_t>(a)] + m->vertices()[static_cast<std::size_t>(a + row + 1)]) * 0.5f;
            // In the bottom row a and a + 1 meet at the pole, and in the top row a + row and a +
            // row + 1 do, so half of the quad would have no area. One triangle is added there
            // instead: 2 rings of 3 segments give 6 triangles.
            if (r == 0) {
                AddTriangle(*m, a, a + row + 1, a + row, mid);
            } else if (r == rings - 1) {
                AddTriangle(*m, a, a + 1, a + row, mid);
            } else {
                AddQuad(*m, a, a + 1, a + row + 1, a + row, mid);
            }
        }
    }
    return m;
}

std::shared_ptr<Mesh> MeshPrimitives::Cone(float radius, float height, int segments) {
    auto m = std::make_shared<Mesh>();
    segments = std::max(3, segments);
    const float h = height * 0.5f;
    for (int i = 0; i < segments; ++i) {
        float a0 = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        float a1 = kTwoPi * static_cast<float>(i + 1) / static_cast<float>(segments);
        // The tip is repeated for each side so that its u can sit in the middle of that side. With
        // 4 segments, side 1 has its tip at 0.375 and its base from 0.25 to 0.5.
        float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
        int tip = AddVertex(*m, {0, h, 0}, {t, 1});
        int b0 = AddVertex(*m, Ring(radius, a0, -h), {t - 0.5f / static_cast<float>(segments), 0});
        int b1 = AddVertex(*m, Ring(radius, a1, -h), {t + 0.5f / static_cast<float>(segments), 0});
        // A level direction is enough, since the side's real normal only tilts up from it when the
        // height is positive.
        AddTriangle(*m, tip, b0, b1, Ring(1.0f, (a0 + a1) * 0.5f, 0.0f));
    }
    AddCap(*m, radius, -h, segments, Vector3::Down());
    return m;
}

std::shared_ptr<Mesh> MeshPrimitives::Wedge(const Vector3& size) {
    auto m = std::make_shared<Mesh>();
    const Vector3 s = size * 0.5f;
    // Floor corners (y = -s.y) and the two top corners over the back edge (z = +s.z).
    const Vector3 fl(-s.x, -s.y, -s.z), fr(s.x, -s.y, -s.z), bl(-s.x, -s.y, s.z), br(s.x, -s.y, s.z);
    const Vector3 tl(-s.x, s.y, s.z), tr(s.x, s.y, s.z);
    auto quad = [&m](const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Vector3& n) {
        // The order in which these arguments are evaluated is not fixed, so the vertex numbering
        // may vary; each index still reaches its own parameter, and the faces come out the same.
        AddQuad(*m, AddVertex(*m, a, {0, 0}), AddVertex(*m, b, {1, 0}), AddVertex(*m, c, {1, 1}),
                AddVertex(*m, d, {0, 1}), n);
    };
    auto tri = [&m](const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& n) {
        AddTriangle(*m, AddVertex(*m, a, {0, 0}), AddVertex(*m, b, {1, 0}), AddVertex(*m, c, {1, 1}), n);
    };
    quad(fl, fr, br, bl, Vector3::Down());
    quad(bl, br, tr, tl, Vector3::Forward());
    // The slope rises along (0, size.y, size.z); its dot product with this direction is zero, so
    // this is the slope's normal, pointing up and to the front for positive sizes.
    quad(fl, fr, tr, tl, Vector3(0.0f, size.z, -size.y));
    tri(fl, bl, tl, Vector3::Left());
    tri(fr, br, tr, Vector3::Right());
    return m;
}

}  // namespace engine
