#include "engine/ui/raw_image.h"

#include <algorithm>

#include "engine/media/texture2d.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !texture) return;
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
    auto c = rt->WorldCorners();
    float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    render::TextureDraw draw;
    draw.texture = texture;
    draw.destination = Rect::MinMaxRect(x0, y0, x1, y1);
    draw.useUvRect = true;
    draw.uvRect = uvRect;
    draw.tint = DrawColor(alpha);
    renderer.DrawTexture(draw);
}

}  // namespace engine::ui
