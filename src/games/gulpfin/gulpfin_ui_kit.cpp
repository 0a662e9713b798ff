/*
 * Makes the widgets of the game's screens by placing a rectangle and adding components to its
 * object. Most go through Place, while full-size parts use UiLayout::Fill. Localized captions pass
 * through AddText and then FitText, in that order, because FitText takes its upper limit from the
 * size AddText has set. The returned pointers let callers attach listeners or change the widget
 * further.
 */
#include "src/games/gulpfin/gulpfin_ui_kit.h"

#include <utility>

#include "engine/core/game_object.h"
#include "src/core/localization_manger.h"
#include "src/core/localized_text.h"
#include "src/games/gulpfin/gulpfin_art.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo::Gulpfin {

using engine::Color;
using engine::Transform;
using engine::Vector2;
using engine::ui::RectTransform;

RectTransform* GulpfinUiKit::Place(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    return UI::UiLayout::Place(name, parent, x, y, w, h);
}

RectTransform* GulpfinUiKit::PlaceCentred(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    auto* rt = Place(name, parent, x, y, w, h);
    rt->SetPivot(Vector2(0.5f, 0.5f));
    // Moving the pivot to the centre would shift the box by half its size, so the position is set
    // again for the new pivot. For x = 100, y = 40, w = 200, h = 60 it becomes (200, -70); y is
    // negated because anchored positions grow upwards.
    rt->SetAnchoredPosition(Vector2(x + w / 2.0f, -(y + h / 2.0f)));
    return rt;
}

engine::ui::Text* GulpfinUiKit::AddText(RectTransform* rt, const std::string& text, int size, const Color& colour,
                                        engine::ui::TextAnchor anchor) {
    return UI::UiLayout::AddText(rt, text, size, anchor, colour);
}

void GulpfinUiKit::FitText(engine::ui::Text* text, int minSize) {
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = minSize;
    // The current size becomes the ceiling, so the text can shrink but not grow. Set the font size
    // before calling this; a later change would not move the limit.
    text->resizeTextMaxSize = text->fontSize();
}

engine::ui::Text* GulpfinUiKit::AddLocalized(RectTransform* rt, const std::string& key, int size, const Color& colour) {
    auto* text = AddText(rt, LocalizationManger::Localize(key), size, colour);
    // Callers should pass a size of at least 14, or the minimum would lie above the maximum.
    FitText(text, 14);
    // Keeps the key with the text, which by itself holds only the translated words.
    rt->gameObject()->AddComponent<LocalizedText>()->key = key;
    return text;
}

engine::ui::Button* GulpfinUiKit::AddButton(const std::string& name, Transform* parent, float x, float y, float w, float h,
                                            const std::string& captionKey, const Color& fill) {
    auto* rt = Place(name, parent, x, y, w, h);
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    image->SetColor(fill);
    auto* button = rt->gameObject()->AddComponent<engine::ui::Button>();
    button->targetGraphic = image;
    // The caption is a child filling the button, written at 30 and shrunk as far as 14 when a
    // translation is long.
    if (!captionKey.empty()) AddLocalized(UI::UiLayout::Fill("Text", rt), captionKey, 30, Color::White());
    return button;
}

UIElement* GulpfinUiKit::AddPanel(const std::string& name, Transform* parent, const Color& colour) {
    auto* rt = UI::UiLayout::Fill(name, parent);
    // Unlike in AddBox, raycastTarget is left at its default here.
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    image->SetColor(colour);
    return rt->gameObject()->AddComponent<UIElement>();
}

UIElement* GulpfinUiKit::AddBox(const std::string& name, Transform* parent, float x, float y, float w, float h,
                                const Color& colour) {
    auto* rt = Place(name, parent, x, y, w, h);
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    image->SetColor(colour);
    image->raycastTarget = false;
    return rt->gameObject()->AddComponent<UIElement>();
}

engine::ui::Image* GulpfinUiKit::AddPicture(const std::string& name, Transform* parent, float x, float y, float w, float h,
                                            std::shared_ptr<engine::media::Sprite> sprite, const Color& tint) {
    auto* image = Place(name, parent, x, y, w, h)->gameObject()->AddComponent<engine::ui::Image>();
    image->SetSprite(std::move(sprite));
    // The sprite keeps its proportions inside the box, so w and h are limits and the picture may
    // leave part of the box empty.
    image->preserveAspect = true;
    image->raycastTarget = false;
    image->SetColor(tint);
    return image;
}

engine::ui::Slider* GulpfinUiKit::AddSlider(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    auto* rt = Place(name, parent, x, y, w, h);
    auto* track = rt->gameObject()->AddComponent<engine::ui::Image>();
    track->SetColor(Color(0.75f, 0.8f, 0.88f, 1.0f));
    auto* slider = rt->gameObject()->AddComponent<engine::ui::Slider>();
    slider->targetGraphic = track;
    auto* fill = UI::UiLayout::Fill("Fill", rt);
    auto* fillImage = fill->gameObject()->AddComponent<engine::ui::Image>();
    fillImage->SetColor(Color(0.1f, 0.45f, 0.8f, 1.0f));
    // Fill and handle both ignore touches, so these land on the track, whose object carries the
    // Slider.
    fillImage->raycastTarget = false;
    auto* handle = UI::UiLayout::Fill("Handle", rt);
    // The handle's width follows the slider's height, so a taller slider gets a wider handle.
    handle->SetSizeDelta(Vector2(h, 8.0f));
    auto* handleImage = handle->gameObject()->AddComponent<engine::ui::Image>();
    handleImage->SetSprite(GulpfinArt::Bubble(Color(0.05f, 0.2f, 0.5f, 1.0f)));
    handleImage->raycastTarget = false;
    slider->fillRect = fill;
    slider->handleRect = handle;
    return slider;
}

}  // namespace ZeltorKorvo::Gulpfin
