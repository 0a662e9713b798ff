#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_anchor.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo::UI {

// Builders of the popups' widgets at any canvas size. Positions and sizes are in canvas
// units from the parent's top-left corner, y growing downwards.
struct PopupLayout {
    static inline const engine::Color kCard{1.0f, 1.0f, 1.0f, 1.0f};
    static inline const engine::Color& kDark = UI::UiLayout::kDark;
    static inline const engine::Color& kPrimary = UI::UiLayout::kPrimary;
    static inline const engine::Color& kSecondary = UI::UiLayout::kSecondary;
    // On a white card a neutral face needs more contrast than on the menus' backdrop.
    static inline const engine::Color kNeutral{0.86f, 0.88f, 0.92f, 1.0f};

    // An inactive object over the whole canvas with a half-dark dimmer that takes the taps,
    // and the keys of a popup (DialogKeys).
    static engine::GameObject* Overlay(const std::string& name, engine::Transform* canvas);
    static engine::ui::RectTransform* Card(const std::string& name, engine::Transform* parent, float x, float y,
                                           float w, float h);
    // A label; with a key it is localized (LocalizedText) and follows language changes.
    static engine::ui::Text* Label(const std::string& name, engine::Transform* parent, float x, float y, float w,
                                   float h, const std::string& key, int size, engine::ui::TextAnchor anchor,
                                   const engine::Color& colour = kDark);
    static engine::ui::Button* MakeButton(const std::string& name, engine::Transform* parent, float x, float y,
                                          float w, float h, const std::string& key, const engine::Color& fill,
                                          const engine::Color& textColour = engine::Color::White());
    // The placeholder shows the localized key (again after a language change); the popup
    // may change it in between.
    static engine::ui::InputField* MakeInput(const std::string& name, engine::Transform* parent, float x, float y,
                                             float w, float h, const std::string& placeholderKey, bool multiLine);
    // A vertical scroll list clipped to its rectangle; gives the content, whose children
    // are stacked from the top with `spacing` between them and keep their own heights.
    static engine::ui::RectTransform* ScrollList(const std::string& name, engine::Transform* parent, float x,
                                                 float y, float w, float h, float spacing);
};

}  // namespace ZeltorKorvo::UI
