#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_anchor.h"

namespace ZeltorKorvo::UI {

// Builders of the menu scenes' widgets on the 540x960 portrait layout. Positions are
// measured from the parent's top-left corner, y growing downwards.
struct UiLayout {
    static constexpr float kWidth = 540.0f;
    static constexpr float kHeight = 960.0f;
    static constexpr float kMargin = 40.0f;
    static constexpr float kControlWidth = kWidth - 2 * kMargin;
    static constexpr float kControlHeight = 72.0f;

    static engine::ui::RectTransform* Place(const std::string& name, engine::Transform* parent, float x, float y,
                                            float w, float h);
    static engine::ui::RectTransform* Fill(const std::string& name, engine::Transform* parent);
    static engine::ui::Image* Panel(const std::string& name, engine::Transform* parent, const engine::Color& colour);
    // A label; with a key it is localized (LocalizedText).
    static engine::ui::Text* Label(const std::string& name, engine::Transform* parent, float y, float h,
                                   const std::string& key, int size, engine::ui::TextAnchor anchor,
                                   const engine::Color& colour);
    static engine::ui::Button* MakeButton(const std::string& name, engine::Transform* parent, float y,
                                          const std::string& key, const engine::Color& fill,
                                          const engine::Color& textColour = engine::Color::White());
    static engine::ui::InputField* MakeInput(const std::string& name, engine::Transform* parent, float y,
                                             const std::string& placeholderKey, bool password);
    static engine::ui::Dropdown* MakeDropdown(const std::string& name, engine::Transform* parent, float y);
};

}  // namespace ZeltorKorvo::UI
