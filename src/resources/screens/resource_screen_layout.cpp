/*
 * Makes the small pieces the resource screens are put together from: a placed text, a flat button
 * with a centred label, and a loading ring painted pixel by pixel. LabelledButton uses TextAt for
 * its words and leaves the click to its caller.
 */
#include "src/resources/screens/resource_screen_layout.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/media/sprite.h"
#include "engine/media/texture2d.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvoGames::UI::Screens {

using engine::Color;
using engine::Transform;
using engine::ui::TextAnchor;
using ZeltorKorvo::UI::UiLayout;

engine::ui::Text* ResourceScreenLayout::TextAt(const std::string& name, Transform* parent, float x, float y, float w,
                                               float h, const std::string& value, int size, TextAnchor anchor,
                                               const Color& colour) {
    return UiLayout::AddText(UiLayout::Place(name, parent, x, y, w, h), value, size, anchor, colour);
}

engine::ui::Button* ResourceScreenLayout::LabelledButton(const std::string& name, Transform* parent, float x, float y,
                                                         float w, float h, const std::string& label,
                                                         const Color& fill) {
    auto* rt = UiLayout::Place(name, parent, x, y, w, h);
    auto* face = rt->gameObject()->AddComponent<engine::ui::Image>();
    face->SetColor(fill);
    auto* button = rt->gameObject()->AddComponent<engine::ui::Button>();
    button->targetGraphic = face;
    // The label is a child of the button, so it starts at 0, 0 and takes the full size to be
    // centred on the face.
    TextAt("Label", rt, 0.0f, 0.0f, w, h, label, 22, TextAnchor::MiddleCenter, Color::White());
    return button;
}

// Each call paints a new 48 by 48 texture, so a caller that needs the ring often should keep the
// sprite.
std::shared_ptr<engine::media::Sprite> ResourceScreenLayout::RingSprite() {
    constexpr int kSize = 48;
    auto texture = engine::media::Texture2D::Create(kSize, kSize);
    // The centre lies between pixels, at 23.5, which makes the band run from radius 16.5 to 23.5.
    // Pixel (40, 40) is 16.5 off both ways, a radius of about 23.3: within the band, but in the
    // open quarter, so it stays clear.
    const float centre = (kSize - 1) / 2.0f;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float dx = static_cast<float>(x) - centre;
            const float dy = static_cast<float>(y) - centre;
            const float r = std::sqrt(dx * dx + dy * dy);
            // A quarter of the ring is left open.
            const bool ring = r <= centre && r >= centre - 7.0f && !(dx > 0.0f && dy > 0.0f);
            texture->SetPixel32(x, y, ring ? engine::Color32(255, 255, 255, 255) : engine::Color32(255, 255, 255, 0));
        }
    }
    texture->name = "SpinnerRing";
    return engine::media::Sprite::FromTexture(texture);
}

}  // namespace ZeltorKorvoGames::UI::Screens
