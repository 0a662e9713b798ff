/*
 * Makes the basic interface pieces that the scene's builders combine. The larger helpers rest on
 * the smaller ones: a button is a centred rectangle with an image and a localized caption, and a
 * title or a star is a centred rectangle with one thing on it. The objects hang under the parent
 * passed in, and the returned pointers are for further set-up.
 */
#include "src/games/tickrush/tickrush_widgets.h"

#include <algorithm>

#include "src/core/localized_text.h"
#include "src/games/tickrush/tickrush_art.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo::Tickrush {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::ui::RectTransform;

RectTransform* TickrushWidgets::Centered(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    auto* go = GameObject::Create<RectTransform>(name, parent);
    auto* rt = RectTransform::Cast(go->transform());
    // With both anchors on the parent's centre, the size delta is the full size and the anchored
    // position is the offset between the two centres.
    rt->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    rt->SetPivot(Vector2(0.5f, 0.5f));
    rt->SetSizeDelta(Vector2(w, h));
    rt->SetAnchoredPosition(Vector2(x, y));
    return rt;
}

RectTransform* TickrushWidgets::Fill(const std::string& name, Transform* parent) { return UI::UiLayout::Fill(name, parent); }

engine::ui::Image* TickrushWidgets::AddImage(RectTransform* rt, const SpritePtr& sprite, const Color& colour, bool hit) {
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    image->SetSprite(sprite);
    image->SetColor(colour);
    image->raycastTarget = hit;
    return image;
}

engine::ui::Text* TickrushWidgets::AddText(RectTransform* rt, const std::string& text, int size, const Color& colour) {
    auto* label = UI::UiLayout::AddText(rt, text, size, engine::ui::TextAnchor::MiddleCenter, colour);
    label->resizeTextForBestFit = true;
    // A size of 34 may shrink to 17, while a size of 16 stops at 10 because of the floor.
    label->resizeTextMinSize = std::max(10, size / 2);
    label->resizeTextMaxSize = size;
    label->raycastTarget = false;
    return label;
}

engine::ui::Text* TickrushWidgets::AddLocalized(RectTransform* rt, const std::string& key, int size, const Color& colour) {
    // The label holds the raw key at first; the LocalizedText component added next carries the key
    // for the lookup.
    auto* text = AddText(rt, key, size, colour);
    rt->gameObject()->AddComponent<LocalizedText>()->key = key;
    return text;
}

engine::ui::Button* TickrushWidgets::ButtonFace(const std::string& name, Transform* parent, float x, float y, float w, float h,
                                                const std::string& captionKey, const Color& fill) {
    auto* rt = Centered(name, parent, x, y, w, h);
    // The face takes the taps for the whole button, as the caption over it is no raycast target.
    auto* image = AddImage(rt, TickrushArt::Get("button_off"), fill, true);
    auto* button = rt->gameObject()->AddComponent<engine::ui::Button>();
    button->targetGraphic = image;
    if (!captionKey.empty()) AddLocalized(Fill("Text", rt), captionKey, 34);
    return button;
}

GameObject* TickrushWidgets::Panel(const std::string& name, Transform* parent, const Color& colour) {
    auto* rt = Fill(name, parent);
    rt->gameObject()->AddComponent<engine::ui::Image>()->SetColor(colour);
    return rt->gameObject();
}

void TickrushWidgets::Stars(Transform* parent) {
    auto* stars = Fill("Stars", parent);
    const SpritePtr spark = TickrushArt::Get("spark");
    for (int i = 0; i < 40; ++i) {
        // The multipliers scatter the stars in a fixed pattern, the same on every run. Star 4 has
        // 1492 % 1240 = 252, so x is -368, and 844 % 700 = 144, so y is -206. Sizes cycle through
        // 6, 10 and 14.
        const float x = static_cast<float>((i * 373) % 1240) - 620.0f;
        const float y = static_cast<float>((i * 211) % 700) - 350.0f;
        const float s = 6.0f + static_cast<float>(i % 3) * 4.0f;
        AddImage(Centered("Star" + std::to_string(i), stars, x, y, s, s), spark, Color(1, 1, 1, 0.7f));
    }
}

void TickrushWidgets::Title(Transform* panel, const std::string& key) {
    // On a panel filling the 720 high stage the title spans y 225 to 315, which leaves 45 units to
    // the top edge.
    AddLocalized(Centered("Title", panel, 0, 270, 1000, 90), key, 56, Color(1.0f, 0.9f, 0.3f, 1.0f));
}

}  // namespace ZeltorKorvo::Tickrush
