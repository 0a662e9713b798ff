#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_anchor.h"
#include "engine/ui/toggle.h"
#include "src/ui/ui_layout.h"

// The widgets the window UI's class-room popups share, on the 540x960 canvas: a card
// over a dimmer, and the rows, buttons, fields and tabs laid on it. Positions are
// measured from the parent's top-left corner, y growing downwards.
class ClassroomPopupLayout {
public:
    static constexpr float kCardX = 20.0f;
    static constexpr float kCardWidth = ZeltorKorvo::UI::UiLayout::kWidth - 2 * kCardX;
    static constexpr float kInset = 20.0f;
    static constexpr float kInner = kCardWidth - 2 * kInset;
    static constexpr float kRow = 56.0f;

    // An inactive popup over the whole canvas: a half-dark dimmer and a white card on it;
    // gives the card, whose parent is the popup's object.
    static engine::ui::RectTransform* Card(const std::string& name, engine::Transform* canvas, float y, float height);
    // Moves and sizes a widget that a layout helper placed.
    static void Fit(engine::Component* widget, float x, float y, float w,
                    float h = ZeltorKorvo::UI::UiLayout::kControlHeight);
    // Dark words; with a key they are localized.
    static engine::ui::Text* Text(const std::string& name, engine::Transform* parent, float x, float y, float w,
                                  float h, const std::string& key, int size,
                                  engine::ui::TextAnchor anchor = engine::ui::TextAnchor::MiddleLeft);
    // A button one row high.
    static engine::ui::Button* Button(const std::string& name, engine::Transform* parent, float x, float y, float w,
                                      const std::string& key, const engine::Color& fill,
                                      const engine::Color& ink = engine::Color::White());
    // A narrow action button: a smaller label kept clear of its edges.
    static engine::ui::Button* SmallButton(const std::string& name, engine::Transform* parent, float x, float y,
                                           float w, float h, const std::string& key, const engine::Color& fill);
    static engine::ui::InputField* Input(const std::string& name, engine::Transform* parent, float x, float y, float w,
                                         const std::string& placeholderKey);
    static engine::ui::Dropdown* Dropdown(const std::string& name, engine::Transform* parent, float x, float y,
                                          float w);
    // A check box with its label; the tick shows while it is on.
    static engine::ui::Toggle* CheckBox(const std::string& name, engine::Transform* parent, float x, float y, float w,
                                        const std::string& key);
    // A tab: a toggle whose face darkens while it is the current one; `label` (when given)
    // gets its words.
    static engine::ui::Toggle* Tab(const std::string& name, engine::Transform* parent, float x, float w,
                                   const std::string& key, engine::ui::Text** label);
    // A white panel across the card, for one tab.
    static engine::GameObject* TabPanel(const std::string& name, engine::Transform* card, float y, float h);
};
