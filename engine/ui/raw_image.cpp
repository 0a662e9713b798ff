/*
 * Draws part of a texture over the world bounds of the rectangle, and leaves the cases it can't
 * handle to Graphic::Draw.
 */
#include "engine/ui/raw_image.h"

#include <algorithm>

#include "engine/media/texture2d.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !texture) return;
    // With both anchors at one point the anchored span is zero, so the size delta is the whole
    // size: 256 pixels times a uvRect.width of 0.5 gives 128.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(Vector2(static_cast<float>(texture->Width()) * uvRect.width,
                             static_cast<float>(texture->Height()) * uvRect.height));
}

void RawImage::Draw(render::Renderer& renderer, float alpha) {
    if (!texture || HasActiveModifier()) {
        Graphic::Draw(renderer, alpha);
        return;
    }
    RectTransform* rt = rectTransform();
    if (!rt) return;
    render::TextureDraw draw;
    draw.texture = texture;
    draw.destination = rt->WorldRect();
    draw.useUvRect = true;
    draw.uvRect = uvRect;
    draw.tint = DrawColor(alpha);
    renderer.DrawTexture(draw);
}

}  // namespace engine::ui
