#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/ui/vertex_helper.h"

namespace engine::render {
class Renderer;
}

namespace engine::ui {

class Canvas;
class RectTransform;

// Base of everything a canvas draws: a colour, whether it takes pointer hits, and a mesh
// built from its rectangle. The mesh is rebuilt on the next draw after SetVerticesDirty
// or when the rectangle changed; each rebuild runs OnPopulateMesh and then every enabled
// mesh modifier (BaseMeshEffect) on the same object, in the order added.
class Graphic : public Component {
public:
    // Hit tests consider only graphics with this set (and enabled, active).
    bool raycastTarget = true;

    const Color& color() const { return color_; }
    void SetColor(const Color& value);
    RectTransform* rectTransform() const;
    // The nearest canvas up the hierarchy, or nullptr.
    Canvas* canvas() const;

    void SetVerticesDirty() { verticesDirty_ = true; }
    // Marks the layout of the graphic's rectangle (its preferred size changed).
    void SetLayoutDirty();
    void SetAllDirty();

    // The mesh in local space, rebuilt first when needed.
    const VertexHelper& mesh();
    // True when the current mesh is only axis-aligned quads, each of one colour or of a
    // straight ramp from one edge to the opposite one (drawn as filled rectangles, a ramp
    // as one rectangle per pixel row or column, unless the graphic is rotated).
    bool meshIsRects() {
        mesh();
        return meshIsRects_;
    }
    // Rebuilds so far (tests check that a modifier's toggle forces one).
    int meshBuildCount() const { return meshBuilds_; }

    // The transition colour multiplied over `color` when drawn (selectable tints).
    // Applied at once; the duration is not animated.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    const Color& tintColor() const { return tint_; }

    // When set, every graphic draws its mesh as coloured triangles, even where filled
    // rectangles give the same picture (the reference drawing that tests compare with).
    static void SetDrawMeshesAsTriangles(bool on);
    static bool drawMeshesAsTriangles();

    // Whether a screen point already inside the rectangle counts as a hit (shapes with
    // holes override it).
    virtual bool Raycast(const Vector2& screenPoint) const;
    // Draws the graphic; `alpha` is the product of its canvas groups' alphas.
    virtual void Draw(render::Renderer& renderer, float alpha);

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Fills the mesh; the default is one quad over the rectangle in `color`.
    virtual void OnPopulateMesh(VertexHelper& vh);
    // Draws the current mesh: filled rectangles when it is made of axis-aligned one-colour
    // quads and the graphic is not rotated, coloured triangles otherwise.
    void DrawMesh(render::Renderer& renderer, const Color& multiply);
    // True when a mesh modifier is enabled on the object (the mesh then decides colours).
    bool HasActiveModifier() const;
    Color DrawColor(float alpha) const;

private:
    // One quad of the mesh as a rectangle in local space: one colour, or a ramp from
    // `color` at the bottom (left) edge to `to` at the top (right) edge.
    struct MeshRect {
        enum class Ramp { None, Vertical, Horizontal };
        Rect rect;
        Color32 color;
        Color32 to;
        Ramp ramp = Ramp::None;
    };
    static void FillRamp(render::Renderer& renderer, const Rect& world, const MeshRect& m, const Color& multiply);
    void FindRects();

    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool verticesDirty_ = true;
    Rect builtRect_;
    VertexHelper mesh_;
    std::vector<MeshRect> rects_;
    bool meshIsRects_ = false;
    int meshBuilds_ = 0;
};

}  // namespace engine::ui
