/*
 * Builds the widgets that popups are made of: an overlay, and on it cards, labels, buttons, input
 * fields and scroll lists. Each builder places a rectangle through UiLayout, adds the engine
 * components to it and wires them to one another, then returns the part the caller goes on to use.
 * Nothing is kept between calls; the object tree holds the result. Texts built with a key also
 * carry a LocalizedText holding it.
 */
#include "src/ui/popup_layout.h"

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/vertical_layout_group.h"
#include "src/core/localization_manger.h"
#include "src/core/localized_text.h"
#include "src/ui/dialog_keys.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo::UI {

using engine::Vector2;

namespace {

}  // namespace

engine::GameObject* PopupLayout::Overlay(const std::string& name, engine::Transform* canvas) {
    auto* rt = UiLayout::Fill(name, canvas);
    // The overlay is switched off before anything is put on it, so it is built hidden and stays so
    // until something such as PopupManager::AddPopup activates it.
    rt->gameObject()->SetActive(false);
    // The dimmer is added before the caller's own widgets, so cards placed on the overlay later
    // are drawn in front of it.
    UiLayout::Panel("Dimmer", rt, engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
    DialogKeys::Ensure(rt->gameObject());
    return rt->gameObject();
}

engine::ui::RectTransform* PopupLayout::Card(const std::string& name, engine::Transform* parent, float x, float y,
                                             float w, float h) {
    auto* rt = UiLayout::Place(name, parent, x, y, w, h);
    rt->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kCard);
    return rt;
}

engine::ui::Text* PopupLayout::Label(const std::string& name, engine::Transform* parent, float x, float y, float w,
                                     float h, const std::string& key, int size, engine::ui::TextAnchor anchor,
                                     const engine::Color& colour) {
    auto* rt = UiLayout::Place(name, parent, x, y, w, h);
    auto* text = UiLayout::AddText(rt, key, size, anchor, colour);
    // An empty key gives a plain label whose text the caller sets; without a LocalizedText nothing
    // replaces that text later.
    if (!key.empty()) rt->gameObject()->AddComponent<LocalizedText>()->key = key;
    return text;
}

engine::ui::Button* PopupLayout::MakeButton(const std::string& name, engine::Transform* parent, float x, float y,
                                            float w, float h, const std::string& key, const engine::Color& fill,
                                            const engine::Color& textColour) {
    auto* rt = UiLayout::Place(name, parent, x, y, w, h);
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    image->SetColor(fill);
    auto* button = rt->gameObject()->AddComponent<engine::ui::Button>();
    button->targetGraphic = image;
    auto* label = UiLayout::Fill("Text", rt);
    UiLayout::AddText(label, key, 24, engine::ui::TextAnchor::MiddleCenter, textColour);
    label->gameObject()->AddComponent<LocalizedText>()->key = key;
    return button;
}

engine::ui::InputField* PopupLayout::MakeInput(const std::string& name, engine::Transform* parent, float x, float y,
                                               float w, float h, const std::string& placeholderKey, bool multiLine) {
    auto* rt = UiLayout::Place(name, parent, x, y, w, h);
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    image->SetColor(engine::Color(0.95f, 0.96f, 0.98f, 1.0f));
    // The text area is inset by 14 units at the sides and 6 above and below: a field of 300 by 50
    // gets an area of 272 by 38.
    auto* area = UiLayout::Place("Text Area", rt, 14.0f, 6.0f, w - 28.0f, h - 12.0f);
    const auto anchor = multiLine ? engine::ui::TextAnchor::UpperLeft : engine::ui::TextAnchor::MiddleLeft;
    auto* placeholderRect = UiLayout::Fill("Placeholder", area);
    auto* placeholder = UiLayout::AddText(placeholderRect, "", 22, anchor, engine::Color(0.38f, 0.4f, 0.46f, 1.0f));
    placeholder->SetText(LocalizationManger::Localize(placeholderKey));
    placeholderRect->gameObject()->AddComponent<LocalizedText>()->key = placeholderKey;
    // The typed text fills the same area with the same size and anchor as the placeholder, so the
    // first typed character appears where the placeholder stood.
    auto* typed = UiLayout::AddText(UiLayout::Fill("Text", area), "", 22, anchor, kDark);
    auto* field = rt->gameObject()->AddComponent<engine::ui::InputField>();
    field->targetGraphic = image;
    field->textComponent = typed;
    field->placeholder = placeholder;
    if (multiLine) field->lineType = engine::ui::InputField::LineType::MultiLineNewline;
    return field;
}

engine::ui::RectTransform* PopupLayout::ScrollList(const std::string& name, engine::Transform* parent, float x,
                                                   float y, float w, float h, float spacing) {
    auto* view = UiLayout::Place(name, parent, x, y, w, h);
    view->gameObject()->AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.93f, 0.94f, 0.96f, 1.0f));
    view->gameObject()->AddComponent<engine::ui::RectMask2D>();
    auto* content = engine::ui::RectTransform::Cast(
        engine::GameObject::Create<engine::ui::RectTransform>("Content", view)->transform());
    // The content is stretched across the top edge of the view and has its pivot there, so it
    // takes the view's width and grows downwards as rows are added.
    content->SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
    content->SetPivot(Vector2(0.5f, 1.0f));
    // The height h is a starting value; the fitter below replaces it with the height the rows
    // need. Three rows of 40 with a spacing of 8 give 6 + 120 + 16 + 6 = 148.
    content->SetSizeDelta(Vector2(0.0f, h));
    content->SetAnchoredPosition(Vector2::Zero());
    auto* group = content->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
    group->spacing = spacing;
    group->padding.left = 6;
    group->padding.right = 6;
    group->padding.top = 6;
    group->padding.bottom = 6;
    // The group sets the rows' widths but not their heights, so a row must come with its own
    // height.
    group->childControlWidth = true;
    group->childControlHeight = false;
    group->childForceExpandWidth = true;
    group->childForceExpandHeight = false;
    content->gameObject()->AddComponent<engine::ui::ContentSizeFitter>()->verticalFit =
        engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
    scroll->content = content;
    // The view is its own viewport: the rectangle that carries the mask is also the one the
    // content scrolls within.
    scroll->viewport = view;
    scroll->horizontal = false;
    scroll->movementType = engine::ui::ScrollRect::MovementType::Clamped;
    return content;
}

}  // namespace ZeltorKorvo::UI
