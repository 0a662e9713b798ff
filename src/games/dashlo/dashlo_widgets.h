#pragma once

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/media/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace ZeltorKorvo::Dashlo {

// The widgets the game's screen is made of, in its colours. Positions are from the
// parent's top-left corner, y growing downwards; texts shrink to fit their boxes.
class DashloWidgets {
public:
    // Panels and dialogs are opaque: the tube never shows through their texts.
    static inline const engine::Color kPanel{0.05f, 0.07f, 0.20f, 1.0f};
    static inline const engine::Color kDialog = kPanel;
    static inline const engine::Color kGreen{0.12f, 0.55f, 0.22f, 1.0f};
    static inline const engine::Color kBlue{0.16f, 0.40f, 0.85f, 1.0f};
    static inline const engine::Color kGrey{0.36f, 0.36f, 0.46f, 1.0f};

    static engine::ui::RectTransform* Place(const std::string& name, engine::Transform* parent, float x, float y, float w,
                                            float h);
    static engine::ui::Text* AddText(engine::ui::RectTransform* rt, const std::string& text, int size,
                                     const engine::Color& colour,
                                     engine::ui::TextAnchor anchor = engine::ui::TextAnchor::MiddleCenter);
    // A text that follows the language: it shows `key` until its LocalizedText starts.
    static engine::ui::Text* AddLocalized(engine::ui::RectTransform* rt, const std::string& key, int size,
                                          const engine::Color& colour,
                                          engine::ui::TextAnchor anchor = engine::ui::TextAnchor::MiddleCenter);
    static engine::ui::Image* AddImage(engine::ui::RectTransform* rt, const engine::Color& colour,
                                       std::shared_ptr<engine::media::Sprite> sprite = nullptr);
    // A filled button with a localized caption, handed back through `caption` when asked.
    static engine::ui::Button* AddButton(const std::string& name, engine::Transform* parent, float x, float y, float w,
                                         float h, const std::string& key, const engine::Color& fill,
                                         engine::ui::Text** caption = nullptr);
    // A round letter badge in the colour of its letter.
    static engine::GameObject* AddBadge(const std::string& name, engine::Transform* parent, float x, float y, float size,
                                        const std::string& letter, engine::ui::Text** letterText = nullptr,
                                        engine::ui::Image** disc = nullptr);
};

}  // namespace ZeltorKorvo::Dashlo
