#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/media/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/text_anchor.h"
#include "engine/ui/toggle.h"

namespace ZeltorKorvo::UI {

// Builders of the menu scenes' widgets on the 540x960 portrait layout. Positions are
// measured from the parent's top-left corner, y growing downwards.
struct UiLayout {
    static constexpr float kWidth = 540.0f;
    static constexpr float kHeight = 960.0f;
    static constexpr float kMargin = 40.0f;
    static constexpr float kControlWidth = kWidth - 2 * kMargin;
    static constexpr float kControlHeight = 72.0f;

    // The menus' shared colours.
    static inline const engine::Color kPrimary{0.1f, 0.5f, 0.24f, 1.0f};
    static inline const engine::Color kSecondary{0.16f, 0.4f, 0.85f, 1.0f};
    static inline const engine::Color kNeutral{0.93f, 0.94f, 0.96f, 1.0f};
    static inline const engine::Color kDark{0.1f, 0.1f, 0.14f, 1.0f};
    static inline const engine::Color kBadge{0.86f, 0.16f, 0.2f, 1.0f};

    // A small one-colour sprite (button faces, highlights), named for tests and logs.
    static std::shared_ptr<engine::media::Sprite> SolidSprite(const engine::Color& colour, const std::string& name = "");

    // The scene's "Canvas" scaled from a width x height layout (matching both sides
    // half-way), with the scene's "EventSystem" unless `events` is off; gives its transform.
    static engine::Transform* SceneCanvas(float width, float height, bool events = true);
    static engine::ui::RectTransform* Place(const std::string& name, engine::Transform* parent, float x, float y,
                                            float w, float h);
    static engine::ui::RectTransform* Fill(const std::string& name, engine::Transform* parent);
    static engine::ui::Image* Panel(const std::string& name, engine::Transform* parent, const engine::Color& colour);
    // A plain text on `rt` (taps pass through it).
    static engine::ui::Text* AddText(engine::ui::RectTransform* rt, const std::string& value, int size,
                                     engine::ui::TextAnchor anchor, const engine::Color& colour);
    // A check box with its localized words beside it, one control high: a light face, a
    // white square on the left that the check fills, and the text of `key`.
    static engine::ui::Toggle* CheckToggle(const std::string& name, engine::Transform* parent, float x, float y,
                                           float w, const std::string& key);
    // A label; with a key it is localized (LocalizedText).
    static engine::ui::Text* Label(const std::string& name, engine::Transform* parent, float y, float h,
                                   const std::string& key, int size, engine::ui::TextAnchor anchor,
                                   const engine::Color& colour);
    static engine::ui::Button* MakeButton(const std::string& name, engine::Transform* parent, float y,
                                          const std::string& key, const engine::Color& fill,
                                          const engine::Color& textColour = engine::Color::White());
    // A square button of the top bars, showing a glyph ("<", "≡").
    static engine::ui::Button* GlyphButton(const std::string& name, engine::Transform* parent, float x, float y,
                                           const std::string& glyph);
    static engine::ui::InputField* MakeInput(const std::string& name, engine::Transform* parent, float y,
                                             const std::string& placeholderKey, bool password);
    static engine::ui::Dropdown* MakeDropdown(const std::string& name, engine::Transform* parent, float y);
};

}  // namespace ZeltorKorvo::UI
