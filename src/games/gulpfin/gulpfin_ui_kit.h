#pragma once

#include <memory>
#include <string>

#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/media/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/games/gulpfin/ui_element.h"

namespace ZeltorKorvo::Gulpfin {

// The pieces the game's screen is made of, in its colours. Positions are from the
// parent's top-left corner, y growing downwards.
class GulpfinUiKit {
public:
    static inline const engine::Color kDeepSea{0.04f, 0.16f, 0.33f, 1.0f};
    static inline const engine::Color kBar{0.03f, 0.1f, 0.24f, 0.85f};
    static inline const engine::Color kGo{0.1f, 0.5f, 0.24f, 1.0f};
    static inline const engine::Color kLeave{0.45f, 0.2f, 0.2f, 1.0f};

    static engine::ui::RectTransform* Place(const std::string& name, engine::Transform* parent, float x, float y, float w,
                                            float h);
    // A box placed like Place, turning and scaling about its centre (pulsing labels and icons).
    static engine::ui::RectTransform* PlaceCentred(const std::string& name, engine::Transform* parent, float x, float y,
                                                   float w, float h);
    static engine::ui::Text* AddText(engine::ui::RectTransform* rt, const std::string& text, int size,
                                     const engine::Color& colour,
                                     engine::ui::TextAnchor anchor = engine::ui::TextAnchor::MiddleCenter);
    // Shrinks the text down to `minSize` to fit its box.
    static void FitText(engine::ui::Text* text, int minSize);
    // Written in the current language at once, so that a panel shown later never shows its
    // key for the frame before its LocalizedText starts.
    static engine::ui::Text* AddLocalized(engine::ui::RectTransform* rt, const std::string& key, int size,
                                          const engine::Color& colour);
    // A filled button; an empty key gives it no caption.
    static engine::ui::Button* AddButton(const std::string& name, engine::Transform* parent, float x, float y, float w,
                                         float h, const std::string& captionKey, const engine::Color& fill);
    // A full-screen panel with a UIElement.
    static UIElement* AddPanel(const std::string& name, engine::Transform* parent, const engine::Color& colour);
    // A placed box with a UIElement; it lets touches through.
    static UIElement* AddBox(const std::string& name, engine::Transform* parent, float x, float y, float w, float h,
                             const engine::Color& colour);
    static engine::ui::Image* AddPicture(const std::string& name, engine::Transform* parent, float x, float y, float w,
                                         float h, std::shared_ptr<engine::media::Sprite> sprite,
                                         const engine::Color& tint = engine::Color::White());
    // A slider of the pause menu: a track, its fill and a round handle.
    static engine::ui::Slider* AddSlider(const std::string& name, engine::Transform* parent, float x, float y, float w,
                                         float h);
};

}  // namespace ZeltorKorvo::Gulpfin
