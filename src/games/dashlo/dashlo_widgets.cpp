/*
 * Creates the text, image, button and badge widgets of the game's screen on top of the shared
 * UiLayout helpers. The larger ones are built from the smaller: AddButton and AddBadge place a
 * rectangle, give it an image and fill a child with text. Pointers to inner parts go back through
 * optional out parameters, which may be null.
 */
#include "src/games/dashlo/dashlo_widgets.h"

#include <utility>

#include "src/core/localized_text.h"
#include "src/games/dashlo/answer_token.h"
#include "src/games/dashlo/dashlo_art.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo::Dashlo {

using engine::Color;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;

RectTransform* DashloWidgets::Place(const std::string& name, engine::Transform* parent, float x, float y, float w, float h) {
    return UI::UiLayout::Place(name, parent, x, y, w, h);
}

engine::ui::Text* DashloWidgets::AddText(RectTransform* rt, const std::string& text, int size, const Color& colour,
                                         TextAnchor anchor) {
    auto* t = UI::UiLayout::AddText(rt, text, size, anchor, colour);
    // Best fit picks a size from 10 up to the one asked for, so size is a ceiling: 28 may come out
    // smaller in a narrow box but never larger.
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 10;
    t->resizeTextMaxSize = size;
    return t;
}

engine::ui::Text* DashloWidgets::AddLocalized(RectTransform* rt, const std::string& key, int size, const Color& colour,
                                              TextAnchor anchor) {
    auto* text = AddText(rt, key, size, colour, anchor);
    rt->gameObject()->AddComponent<LocalizedText>()->key = key;
    return text;
}

engine::ui::Image* DashloWidgets::AddImage(RectTransform* rt, const Color& colour, std::shared_ptr<engine::media::Sprite> sprite) {
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    if (sprite) image->SetSprite(std::move(sprite));
    image->SetColor(colour);
    return image;
}

engine::ui::Button* DashloWidgets::AddButton(const std::string& name, engine::Transform* parent, float x, float y, float w,
                                             float h, const std::string& key, const Color& fill, engine::ui::Text** caption) {
    auto* rt = Place(name, parent, x, y, w, h);
    auto* image = AddImage(rt, fill);
    auto* button = rt->gameObject()->AddComponent<engine::ui::Button>();
    button->targetGraphic = image;
    auto* text = AddLocalized(UI::UiLayout::Fill("Text", rt), key, 28, Color::White());
    if (caption != nullptr) *caption = text;
    return button;
}

engine::GameObject* DashloWidgets::AddBadge(const std::string& name, engine::Transform* parent, float x, float y, float size,
                                            const std::string& letter, engine::ui::Text** letterText,
                                            engine::ui::Image** disc) {
    auto* rt = Place(name, parent, x, y, size, size);
    // The disc is drawn in white and tinted by the image, so the same art serves each letter's
    // colour.
    auto* image = AddImage(rt, AnswerToken::ColourOf(letter), DashloArt::Disc(Color::White()));
    // Lets clicks and touches pass to what lies under the badge.
    image->raycastTarget = false;
    // The letter takes 60 per cent of the badge, cut to a whole number: 32 gives 19.
    auto* text = AddText(UI::UiLayout::Fill("Letter", rt), letter, static_cast<int>(size * 0.6f), AnswerToken::InkOf(letter));
    if (letterText != nullptr) *letterText = text;
    if (disc != nullptr) *disc = image;
    return rt->gameObject();
}

}  // namespace ZeltorKorvo::Dashlo
