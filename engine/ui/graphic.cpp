/*
 * Turns a UI rectangle into a coloured mesh and draws it as filled rectangles where possible, or
 * as triangles. Changes only set flags; the work happens when mesh() is next asked for, which
 * fills the mesh, lets the enabled modifiers alter it and then has FindRects decide whether it is
 * plain quads. DrawMesh uses that verdict to pick the drawing path. The graphic's own colour is
 * baked into the vertices, while the tint and group alpha are multiplied in at draw time, so
 * fading needs no rebuild.
 */
#include "engine/ui/graphic.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "engine/ui/base_mesh_effect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_pose.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

namespace {
// Shared by all graphics and read on each DrawMesh call, so a change shows at the next draw
// without a mesh rebuild.
bool g_trianglesOnly = false;
}  // namespace

void Graphic::SetDrawMeshesAsTriangles(bool on) { g_trianglesOnly = on; }
bool Graphic::drawMeshesAsTriangles() { return g_trianglesOnly; }

// The colour is baked into the vertices, so a new one needs a mesh rebuild, but it leaves the
// layout alone. Setting the same colour again costs nothing.
void Graphic::SetColor(const Color& value) {
    if (value == color_) return;
    color_ = value;
    verticesDirty_ = true;
}

RectTransform* Graphic::rectTransform() const {
    return gameObject() ? RectTransform::Cast(transform()) : nullptr;
}

Canvas* Graphic::canvas() const { return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr; }

void Graphic::SetLayoutDirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void Graphic::SetAllDirty() {
    SetVerticesDirty();
    SetLayoutDirty();
}

// Uses the same test as mesh(), so it is true exactly when a rebuild now would run at least one
// modifier.
bool Graphic::HasActiveModifier() const {
    if (!gameObject()) return false;
    for (const auto& c : gameObject()->components()) {
        auto* effect = Object::As<BaseMeshEffect>(c.get());
        if (effect && effect->isActiveAndEnabled()) return true;
    }
    return false;
}

const VertexHelper& Graphic::mesh() {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect();
    // Comparing rectangles catches size changes made by layout or anchors, which never call
    // SetVerticesDirty.
    if (verticesDirty_ || !(r == builtRect_)) {
        builtRect_ = r;
        // Cleared before the mesh is filled, so a SetVerticesDirty made during OnPopulateMesh or
        // ModifyMesh survives and forces another rebuild next time.
        verticesDirty_ = false;
        mesh_.Clear();
        OnPopulateMesh(mesh_);
        if (gameObject()) {
            for (const auto& c : gameObject()->components()) {
                auto* effect = Object::As<BaseMeshEffect>(c.get());
                if (effect && effect->isActiveAndEnabled()) effect->ModifyMesh(mesh_);
            }
        }
        // Has to follow the modifiers, since they may move vertices, change colours or add quads.
        FindRects();
        ++meshBuilds_;
    }
    return mesh_;
}

// Any early return leaves meshIsRects_ false, and rects_ may then hold only the first few quads,
// so rects_ may be read only when the flag is true. An empty mesh passes and simply draws nothing.
void Graphic::FindRects() {
    rects_.clear();
    meshIsRects_ = false;
    const auto& v = mesh_.vertices();
    const auto& idx = mesh_.indices();
    // Four vertices and six indices per quad: 8 vertices need exactly 12 indices.
    if (v.size() % 4 != 0 || idx.size() != v.size() / 4 * 6) return;
    for (std::size_t q = 0; q < v.size() / 4; ++q) {
        const int s = static_cast<int>(q * 4);
        const int* i = idx.data() + q * 6;
        // Quad q must use its own four vertices as the triangles s, s+1, s+2 and s+2, s+3, s. Quad
        // 1, for example, has to read 4, 5, 6, 6, 7, 4.
        if (i[0] != s || i[1] != s + 1 || i[2] != s + 2 || i[3] != s + 2 || i[4] != s + 3 || i[5] != s) return;
        const UIVertex* c = v.data() + q * 4;
        // Bottom-left, top-left, top-right, bottom-right, as AddUIVertexQuad takes them.
        if (c[0].position.x != c[1].position.x || c[2].position.x != c[3].position.x ||
            c[0].position.y != c[3].position.y || c[1].position.y != c[2].position.y) {
            return;
        }
        // A modifier or a negative size can put corner 0 on the right or at the top. The colours
        // are then picked by where the corners really lie, as MeshRect promises bottom to top and
        // left to right. With corner 0 at x = 10 and corner 2 at x = 0, the left colour comes from
        // corner 3.
        const bool flipX = c[0].position.x > c[2].position.x, flipY = c[0].position.y > c[1].position.y;
        const Color32& left = flipX ? c[3].color : c[0].color;
        const Color32& right = flipX ? c[0].color : c[3].color;
        const Color32& bottom = flipY ? c[1].color : c[0].color;
        const Color32& top = flipY ? c[0].color : c[1].color;
        MeshRect m;
        m.rect = Rect::MinMaxRect(std::min(c[0].position.x, c[2].position.x), std::min(c[0].position.y, c[2].position.y),
                                  std::max(c[0].position.x, c[2].position.x), std::max(c[0].position.y, c[2].position.y));
        if (c[0].color == c[1].color && c[0].color == c[2].color && c[0].color == c[3].color) {
            m.color = c[0].color;
        } else if (c[0].color == c[3].color && c[1].color == c[2].color) {
            m.ramp = MeshRect::Ramp::Vertical;
            m.color = bottom;
            m.to = top;
        } else if (c[0].color == c[1].color && c[2].color == c[3].color) {
            m.ramp = MeshRect::Ramp::Horizontal;
            m.color = left;
            m.to = right;
        } else {
            // Colours that differ in some other way, such as one odd corner, cannot be shown by a
            // straight ramp, so the whole mesh goes to triangles.
            return;
        }
        rects_.push_back(m);
    }
    meshIsRects_ = true;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    Color32 c(color_);
    UIVertex quad[4];
    quad[0] = UIVertex{Vector3(r.x, r.y, 0.0f), c, Vector2(0.0f, 0.0f)};
    quad[1] = UIVertex{Vector3(r.x, r.y + r.height, 0.0f), c, Vector2(0.0f, 1.0f)};
    quad[2] = UIVertex{Vector3(r.x + r.width, r.y + r.height, 0.0f), c, Vector2(1.0f, 1.0f)};
    quad[3] = UIVertex{Vector3(r.x + r.width, r.y, 0.0f), c, Vector2(1.0f, 0.0f)};
    vh.AddUIVertexQuad(quad);
}

void Graphic::CrossFadeColor(const Color& target, float, bool, bool useAlpha) {
    Color t = target;
    // Without useAlpha the current tint alpha is kept, so an earlier CrossFadeAlpha is not undone.
    if (!useAlpha) t.a = tint_.a;
    tint_ = t;
}

void Graphic::CrossFadeAlpha(float alpha, float, bool) { tint_.a = alpha; }

bool Graphic::Raycast(const Vector2&) const { return true; }

// Includes color_, unlike the factor Draw passes to DrawMesh. Passing this to DrawMesh with the
// default mesh would apply the colour twice.
Color Graphic::DrawColor(float alpha) const {
    Color c = color_ * tint_;
    c.a *= alpha;
    return c;
}

void Graphic::DrawMesh(render::Renderer& renderer, const Color& multiply) {
    // Called first because it may rebuild, which refreshes meshIsRects_ and rects_ read below.
    const VertexHelper& vh = mesh();
    UiPose pose = UiPose::Of(transform());
    if (meshIsRects_ && pose.identityRotation && !g_trianglesOnly) {
        for (const MeshRect& m : rects_) {
            // Without rotation two opposite corners fix the world rectangle. A negative scale can
            // swap them, hence the min and max below.
            Vector3 a = pose.Point(Vector3(m.rect.XMin(), m.rect.YMin(), 0.0f));
            Vector3 b = pose.Point(Vector3(m.rect.XMax(), m.rect.YMax(), 0.0f));
            const Rect world =
                Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
            if (m.ramp == MeshRect::Ramp::None) {
                renderer.FillRect(world, Color(m.color) * multiply);
            } else {
                // A mirrored pose puts the local bottom (or left) edge on the other side, so the
                // ramp's end colours are swapped to match the world rectangle. The swap is made on
                // a copy, as rects_ is kept for later draws.
                const bool mirrored = m.ramp == MeshRect::Ramp::Vertical ? a.y > b.y : a.x > b.x;
                MeshRect seen = m;
                if (mirrored) std::swap(seen.color, seen.to);
                FillRamp(renderer, world, seen, multiply);
            }
        }
        return;
    }
    const auto& verts = vh.vertices();
    // The renderer gets a flat list with one vertex per index, so shared corners are repeated: a
    // quad gives six.
    std::vector<render::Vertex> out;
    out.reserve(vh.indices().size());
    for (int i : vh.indices()) {
        if (i < 0 || i >= static_cast<int>(verts.size())) continue;
        const UIVertex& v = verts[static_cast<std::size_t>(i)];
        Vector3 world = pose.Point(v.position);
        Color c = Color(v.color) * multiply;
        out.push_back(render::Vertex{Vector2(world.x, world.y), c});
    }
    if (!out.empty()) renderer.DrawTriangles(out);
}

void Graphic::FillRamp(render::Renderer& renderer, const Rect& world, const MeshRect& m, const Color& multiply) {
    // One strip per whole pixel row (column) the ramp covers on the frame, in the colour
    // at the strip's centre. Frame rows count from the top, as the renderer fills them.
    const bool vertical = m.ramp == MeshRect::Ramp::Vertical;
    const float frameH = static_cast<float>(renderer.FrameHeight());
    const float lo = vertical ? world.YMin() : world.XMin();
    const float hi = vertical ? world.YMax() : world.XMax();
    const float span = hi - lo;
    // Written as a negated test so that a NaN span returns too, as well as an empty one; the
    // division by span below relies on it.
    if (!(span > 0.0f)) return;
    // The ends in whole 8-bit steps and each strip's colour cut down to a whole step, as a
    // triangle's colours are interpolated between its corners.
    auto steps = [](const Color& c) {
        return Color(std::round(c.r * 255.0f), std::round(c.g * 255.0f), std::round(c.b * 255.0f),
                     std::round(c.a * 255.0f));
    };
    const Color from = steps(Color(m.color) * multiply), to = steps(Color(m.to) * multiply);
    const float limit = vertical ? frameH : static_cast<float>(renderer.FrameWidth());
    // Strip k covers [first + k, first + k + 1) in frame pixels (rows from the top when vertical).
    const float first = std::max(0.0f, std::floor(vertical ? frameH - hi : lo));
    const float last = std::min(limit, std::floor(vertical ? frameH - lo : hi));
    for (float p = first; p < last; p += 1.0f) {
        const float centre = vertical ? frameH - (p + 0.5f) : p + 0.5f;
        // Rounding the ends to whole pixels can put a strip's centre just outside the ramp, so t
        // is clamped. In the case above row 70 has its centre at 29.5, which gives t = 0.95.
        const float t = std::clamp((centre - lo) / span, 0.0f, 1.0f);
        const Color v = from + (to - from) * t;
        // The small addition keeps a value such as 189.9999, meant to be 190, from being cut down
        // to 189.
        const Color c(std::floor(v.r + 1e-3f) / 255.0f, std::floor(v.g + 1e-3f) / 255.0f,
                      std::floor(v.b + 1e-3f) / 255.0f, std::floor(v.a + 1e-3f) / 255.0f);
        const Rect strip = vertical ? Rect(world.x, frameH - p - 1.0f, world.width, 1.0f)
                                    : Rect(p, world.y, 1.0f, world.height);
        renderer.FillRect(strip, c);
    }
}

void Graphic::Draw(render::Renderer& renderer, float alpha) {
    // The mesh carries `color`; only the tint and the group alpha are multiplied here.
    Color multiply = tint_;
    multiply.a *= alpha;
    DrawMesh(renderer, multiply);
}

// The mesh is marked as well, since modifiers or the rectangle may have changed while the graphic
// was off.
void Graphic::OnEnable() {
    UiSystem::NotifyHierarchyChanged();
    SetAllDirty();
}

void Graphic::OnDisable() {
    UiSystem::NotifyHierarchyChanged();
    // Layout has to be worked out again without this graphic. The vertices can wait, as OnEnable
    // marks them.
    SetLayoutDirty();
}

}  // namespace engine::ui
