/*
 * Draws a UI image by one of two routes. A sprite with a texture normally goes straight to the
 * renderer as a textured rectangle, cropped for a partial fill or given borders when sliced.
 * Without a texture, for radial fills, or while a modifier is active, Draw uses the mesh that
 * OnPopulateMesh builds through FillMesh. Both routes start from DrawingRect, which applies the
 * aspect rule. Draw also compares the public settings with builtKey_, since they can be changed
 * without a setter to mark the mesh dirty.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/media/sprite.h"
#include "engine/ui/ui_pose.h"

namespace engine::ui {

namespace {
// Transforms all four corners because, once the pose includes a rotation, any of them can be the
// outermost one. The result is the upright box enclosing them.
Rect WorldBounds(const Transform* t, const Rect& local) {
    UiPose pose = UiPose::Of(t);
    Vector3 a = pose.Point(Vector3(local.x, local.y, 0.0f));
    Vector3 b = pose.Point(Vector3(local.x + local.width, local.y + local.height, 0.0f));
    Vector3 c = pose.Point(Vector3(local.x, local.y + local.height, 0.0f));
    Vector3 d = pose.Point(Vector3(local.x + local.width, local.y, 0.0f));
    float x0 = std::min({a.x, b.x, c.x, d.x}), x1 = std::max({a.x, b.x, c.x, d.x});
    float y0 = std::min({a.y, b.y, c.y, d.y}), y1 = std::max({a.y, b.y, c.y, d.y});
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

// Where the ray from `c` at `angle` (radians, 0 = +x, counter-clockwise) leaves `r`.
Vector2 RayToRect(const Rect& r, Vector2 c, float angle) {
    // For each side the ray is heading towards, works out the distance to it and keeps the
    // shortest, which is the side met first. `c` has to lie in or on the rectangle, or distances
    // can come out negative. From (5, 5) in a 10 by 10 rectangle at the origin, angle 0 gives t =
    // 5 and the point (10, 5). Components near zero are left out to avoid dividing by them.
    Vector2 d(std::cos(angle), std::sin(angle));
    float t = 1e30f;
    if (d.x > 1e-6f) t = std::min(t, (r.x + r.width - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.x - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.y + r.height - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.y - c.y) / d.y);
    if (t > 1e29f) t = 0.0f;
    return c + d * t;
}
}  // namespace

void Image::SetSprite(std::shared_ptr<media::Sprite> sprite) {
    // Setting the same sprite again costs no rebuild.
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    SetAllDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<media::Sprite> sprite) {
    if (sprite == override_) return;
    override_ = std::move(sprite);
    SetVerticesDirty();
}

void Image::SetFillAmount(float value) {
    // Clamped before the comparison, so 1.5 on an already full image counts as no change.
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == fillAmount_) return;
    fillAmount_ = value;
    SetVerticesDirty();
}

float Image::preferredWidth() const {
    const auto& s = overrideSprite();
    // Sizes are scaled to 100 sprite pixels per unit: a sprite 64 pixels wide with pixelsPerUnit
    // 50 prefers 128. Without a sprite the result is 0.
    return s ? s->rect().width * 100.0f / s->pixelsPerUnit() : 0.0f;
}

float Image::preferredHeight() const {
    const auto& s = overrideSprite();
    return s ? s->rect().height * 100.0f / s->pixelsPerUnit() : 0.0f;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !overrideSprite()) return;
    // With both anchors at one point the size delta is the size itself, not an addition to a
    // stretched span.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(Vector2(preferredWidth(), preferredHeight()));
}

Rect Image::DrawingRect() const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect();
    const auto& s = overrideSprite();
    // All four lengths must be above zero because the ratios below divide by them.
    if (preserveAspect && s && s->rect().width > 0 && s->rect().height > 0 && r.width > 0 && r.height > 0 &&
        (type == Type::Simple || type == Type::Filled)) {
        float spriteRatio = s->rect().width / s->rect().height;
        float rectRatio = r.width / r.height;
        Vector2 pivot = rt->pivot();
        // A sprite wider in proportion than the rectangle keeps the full width and loses height;
        // otherwise the reverse. A square sprite in a 200 by 100 rectangle becomes 100 wide, and
        // the spare 100 is split by the pivot, so x moves by 50 at pivot 0.5.
        if (spriteRatio > rectRatio) {
            float h = r.width / spriteRatio;
            r.y += (r.height - h) * pivot.y;
            r.height = h;
        } else {
            float w = r.height * spriteRatio;
            r.x += (r.width - w) * pivot.x;
            r.width = w;
        }
    }
    return r;
}

void Image::FillMesh(VertexHelper& vh, const Rect& r) const {
    Color32 c(color());
    // Corners go bottom-left, top-left, top-right, bottom-right, with texture coordinates to
    // match.
    auto quad = [&](const Rect& q) {
        UIVertex v[4];
        v[0] = UIVertex{Vector3(q.x, q.y, 0.0f), c, Vector2(0, 0)};
        v[1] = UIVertex{Vector3(q.x, q.y + q.height, 0.0f), c, Vector2(0, 1)};
        v[2] = UIVertex{Vector3(q.x + q.width, q.y + q.height, 0.0f), c, Vector2(1, 1)};
        v[3] = UIVertex{Vector3(q.x + q.width, q.y, 0.0f), c, Vector2(1, 0)};
        vh.AddUIVertexQuad(v);
    };
    if (type != Type::Filled) {
        quad(r);
        return;
    }
    float f = fillAmount_;
    // An empty fill adds no vertices at all.
    if (f <= 0.0f) return;
    if (fillMethod == FillMethod::Horizontal) {
        Rect q = r;
        q.width = r.width * f;
        // Origin 1 keeps the far edge in place: at width 200 and amount 0.25 the strip is 50 wide
        // and starts 150 further along.
        if (fillOrigin == 1) q.x = r.x + r.width - q.width;
        quad(q);
        return;
    }
    if (fillMethod == FillMethod::Vertical) {
        Rect q = r;
        q.height = r.height * f;
        if (fillOrigin == 1) q.y = r.y + r.height - q.height;
        quad(q);
        return;
    }
    // Radial: a fan around the centre (360), an edge midpoint (180) or a corner (90).
    Vector2 centre = r.Center();
    float start = 0.0f;
    float sweepTotal = 2.0f * Mathf::kPI;
    // % keeps the sign of a negative left operand, so the second step brings each value into 0..3
    // for the tables below: -1 becomes 3.
    int origin = ((fillOrigin % 4) + 4) % 4;
    if (fillMethod == FillMethod::Radial360) {
        const float starts[4] = {-0.5f, 1.0f, 0.5f, 0.0f};  // bottom, left, top, right (in units of pi)
        start = starts[origin] * Mathf::kPI;
    } else if (fillMethod == FillMethod::Radial180) {
        sweepTotal = Mathf::kPI;
        const Vector2 centres[4] = {{r.x + r.width * 0.5f, r.y}, {r.x, r.y + r.height * 0.5f},
                                    {r.x + r.width * 0.5f, r.y + r.height}, {r.x + r.width, r.y + r.height * 0.5f}};
        centre = centres[origin];
        // Angles, in units of pi, at which a clockwise sweep begins for each origin. From the
        // bottom midpoint it runs from pi (left) over the top to 0 (right).
        const float starts[4] = {1.0f, 0.5f, 0.0f, -0.5f};
        start = starts[origin] * Mathf::kPI;
        if (!fillClockwise) start -= Mathf::kPI;
    } else {
        sweepTotal = Mathf::kPI * 0.5f;
        const Vector2 corners[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height},
                                    {r.x + r.width, r.y}};
        centre = corners[origin];
        const float starts[4] = {0.5f, 0.0f, -0.5f, 1.0f};
        start = starts[origin] * Mathf::kPI;
        if (!fillClockwise) start -= Mathf::kPI * 0.5f;
    }
    float sweep = sweepTotal * f;
    float dir = fillClockwise ? -1.0f : 1.0f;
    if (fillMethod != FillMethod::Radial360) dir = -1.0f;
    // A full turn gets 48 steps, and smaller sweeps get a proportional number: half of a 180
    // degree fill uses 12. At least one step keeps the division below valid.
    int steps = std::max(1, static_cast<int>(std::ceil(48.0f * sweep / (2.0f * Mathf::kPI))));
    // The helper may already hold vertices, so indices count from here. The centre is `base` and
    // rim point i is base + 1 + i.
    int base = vh.currentVertCount();
    vh.AddVert(Vector3(centre.x, centre.y, 0.0f), c, Vector2(0.5f, 0.5f));
    for (int i = 0; i <= steps; ++i) {
        float a = start + dir * sweep * static_cast<float>(i) / static_cast<float>(steps);
        Vector2 p = RayToRect(r, centre, a);
        vh.AddVert(Vector3(p.x, p.y, 0.0f), c, Vector2(0, 0));
        // Joins the centre to the previous and the current rim point, so the first point alone
        // makes no triangle.
        if (i > 0) vh.AddTriangle(base, base + i, base + i + 1);
    }
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    if (!rectTransform()) return;
    FillMesh(vh, DrawingRect());
}

void Image::Draw(render::Renderer& renderer, float alpha) {
    float key[6] = {static_cast<float>(type), static_cast<float>(fillMethod), static_cast<float>(fillOrigin),
                    fillClockwise ? 1.0f : 0.0f, preserveAspect ? 1.0f : 0.0f, fillAmount_};
    // builtKey_ starts at -1 throughout, which no type value equals, so the first draw marks the
    // vertices dirty as well.
    if (!std::equal(std::begin(key), std::end(key), std::begin(builtKey_))) {
        std::copy(std::begin(key), std::end(key), std::begin(builtKey_));
        SetVerticesDirty();
    }
    const auto& s = overrideSprite();
    bool radial = type == Type::Filled && fillMethod != FillMethod::Horizontal && fillMethod != FillMethod::Vertical;
    if (!s || !s->texture() || radial || HasActiveModifier()) {
        // The vertices already carry color(), so only the tint and the alpha are multiplied in
        // here.
        Color multiply = tintColor();
        multiply.a *= alpha;
        DrawMesh(renderer, multiply);
        return;
    }
    Rect r = DrawingRect();
    render::TextureDraw draw;
    draw.texture = s->texture();
    draw.source = s->rect();
    draw.tint = DrawColor(alpha);
    if (type == Type::Filled && fillAmount_ < 1.0f) {
        if (fillAmount_ <= 0.0f) return;
        float f = fillAmount_;
        // The source is cropped by the same fraction as the rectangle, so the picture is cut off
        // and not squeezed. At 0.25, a 64 pixel source drawn 200 wide shows 16 pixels over 50.
        // With origin 1 both start points move by the part removed.
        if (fillMethod == FillMethod::Horizontal) {
            float w = r.width * f, sw = draw.source.width * f;
            if (fillOrigin == 1) {
                r.x += r.width - w;
                draw.source.x += draw.source.width - sw;
            }
            r.width = w;
            // Only the vertical fill is left here, as radial fills took the mesh route above.
            draw.source.width = sw;
        } else {
            float h = r.height * f, sh = draw.source.height * f;
            if (fillOrigin == 1) {
                r.y += r.height - h;
                draw.source.y += draw.source.height - sh;
            }
            r.height = h;
            draw.source.height = sh;
        }
    }
    if (type == Type::Sliced && s->hasBorder()) {
        draw.border = s->border();
        Canvas* c = canvas();
        float scale = c ? c->rootCanvas()->scaleFactor() : 1.0f;
        // Borders follow the canvas scale and the sprite's density: scale 2 with pixelsPerUnit 200
        // gives 1. Without a canvas the scale is taken as 1.
        draw.borderScale = scale * 100.0f / s->pixelsPerUnit();
    }
    // Comes last because a partial fill changes `r` above.
    draw.destination = WorldBounds(transform(), r);
    renderer.DrawTexture(draw);
}

std::string ToString(Image::Type value) {
    switch (value) {
        case Image::Type::Simple: return "Simple";
        case Image::Type::Sliced: return "Sliced";
        case Image::Type::Tiled: return "Tiled";
        case Image::Type::Filled: return "Filled";
    }
    // Reached only by a value outside the named ones, such as a cast integer.
    return "Type(?)";
}
void PrintTo(Image::Type value, std::ostream* os) { *os << ToString(value); }

std::string ToString(Image::FillMethod value) {
    switch (value) {
        case Image::FillMethod::Horizontal: return "Horizontal";
        case Image::FillMethod::Vertical: return "Vertical";
        case Image::FillMethod::Radial90: return "Radial90";
        case Image::FillMethod::Radial180: return "Radial180";
        case Image::FillMethod::Radial360: return "Radial360";
    }
    return "FillMethod(?)";
}
void PrintTo(Image::FillMethod value, std::ostream* os) { *os << ToString(value); }

}  // namespace engine::ui
