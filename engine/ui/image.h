#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/layout_interfaces.h"

namespace engine::media {
class Sprite;
}

namespace engine::ui {

// Shows a sprite (or a plain colour rectangle without one), tinted by `color`.
// Simple stretches it over the rectangle (keeping the sprite's aspect with
// preserveAspect), Sliced keeps the sprite's borders unstretched, Filled shows the part
// fillAmount of it from fillOrigin. Radial fills are drawn as coloured shapes (the
// sprite's pixels are not used for them). Its preferred layout size is the sprite's size.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90 0..3
    // the corners bottom-left, top-left, top-right, bottom-right; Radial180 and Radial360
    // 0..3 bottom, left, top, right.
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    bool fillCenter = true;

    const std::shared_ptr<media::Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<media::Sprite> sprite);
    // Shown instead of `sprite` while set (sprite-swap transitions).
    const std::shared_ptr<media::Sprite>& overrideSprite() const { return override_ ? override_ : sprite_; }
    void SetOverrideSprite(std::shared_ptr<media::Sprite> sprite);
    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1].
    void SetFillAmount(float value);
    // Makes the rectangle the sprite's size.
    void SetNativeSize();

    void Draw(render::Renderer& renderer, float alpha) override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    // The rectangle drawn (the aspect kept when asked), in local space.
    Rect DrawingRect() const;
    void FillMesh(VertexHelper& vh, const Rect& r) const;
    std::shared_ptr<media::Sprite> sprite_;
    std::shared_ptr<media::Sprite> override_;
    float fillAmount_ = 1.0f;
    // Settings the mesh was built with.
    float builtKey_[6] = {-1, -1, -1, -1, -1, -1};
};

std::string ToString(Image::Type value);
void PrintTo(Image::Type value, std::ostream* os);
std::string ToString(Image::FillMethod value);
void PrintTo(Image::FillMethod value, std::ostream* os);

}  // namespace engine::ui
