/*
 * Builds menu widgets as small trees of objects. Place and Fill create the rectangles, AddText
 * sets up each text, and the other builders put images and controls on top of these. Builders of
 * controls return them with their target graphic already wired, while handlers, options and later
 * state are left to the caller.
 */
#include "src/ui/ui_layout.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

#include "engine/core/game_object.h"
#include "engine/media/texture2d.h"
#include "src/core/localized_text.h"

namespace ZeltorKorvo::UI {

using engine::Vector2;

// Each call with events on creates another EventSystem object, so a scene that already has one
// should pass false.
engine::Transform* UiLayout::SceneCanvas(float width, float height, bool events) {
    auto* canvasObject = engine::GameObject::Create<engine::ui::RectTransform>("Canvas");
    auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
    canvas->uiScaleMode = engine::ui::ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = engine::Vector2(width, height);
    canvas->matchWidthOrHeight = 0.5f;
    if (events) engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    return canvasObject->transform();
}

engine::ui::RectTransform* UiLayout::Place(const std::string& name, engine::Transform* parent, float x, float y,
                                           float w, float h) {
    auto* go = engine::GameObject::Create<engine::ui::RectTransform>(name, parent);
    auto* rt = engine::ui::RectTransform::Cast(go->transform());
    // With both anchors and the pivot on the parent's top-left corner, the size delta is the plain
    // size and the position is an offset from that corner.
    rt->SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
    rt->SetPivot(Vector2(0.0f, 1.0f));
    rt->SetSizeDelta(Vector2(w, h));
    // Anchored y grows upwards, so it is negated: x 40, y 100 becomes (40, -100), 100 units below
    // the parent's top.
    rt->SetAnchoredPosition(Vector2(x, -y));
    return rt;
}

std::shared_ptr<engine::media::Sprite> UiLayout::SolidSprite(const engine::Color& colour, const std::string& name) {
    constexpr int kSize = 8;
    auto texture = engine::media::Texture2D::Create(kSize, kSize);
    // Set before the move below, after which texture must not be used.
    texture->name = name;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) texture->SetPixel(x, y, colour);
    }
    auto sprite = engine::media::Sprite::FromTexture(std::move(texture));
    sprite->name = name;
    return sprite;
}

engine::ui::RectTransform* UiLayout::Fill(const std::string& name, engine::Transform* parent) {
    auto* go = engine::GameObject::Create<engine::ui::RectTransform>(name, parent);
    auto* rt = engine::ui::RectTransform::Cast(go->transform());
    // The anchors sit on opposite corners of the parent, so a zero size delta means no margin and
    // the child follows the parent's size.
    rt->SetAnchors(Vector2::Zero(), Vector2::One());
    rt->SetSizeDelta(Vector2::Zero());
    rt->SetAnchoredPosition(Vector2::Zero());
    return rt;
}

// The image keeps its default raycastTarget, so a purely decorative panel needs it turned off by
// the caller, as CheckToggle does for the checkmark.
engine::ui::Image* UiLayout::Panel(const std::string& name, engine::Transform* parent, const engine::Color& colour) {
    auto* image = Fill(name, parent)->gameObject()->AddComponent<engine::ui::Image>();
    image->SetColor(colour);
    return image;
}

engine::ui::Toggle* UiLayout::CheckToggle(const std::string& name, engine::Transform* parent, float x, float y,
                                          float w, const std::string& key) {
    auto* rt = Place(name, parent, x, y, w, kControlHeight);
    auto* face = rt->gameObject()->AddComponent<engine::ui::Image>();
    face->SetColor(kNeutral);
    auto* toggle = rt->gameObject()->AddComponent<engine::ui::Toggle>();
    toggle->targetGraphic = face;
    // A 36-unit box in a 72-unit row leaves 18 above and below.
    auto* box = Place("Box", rt, 14.0f, 18.0f, 36.0f, 36.0f);
    auto* boxFace = box->gameObject()->AddComponent<engine::ui::Image>();
    boxFace->SetColor(engine::Color::White());
    // Box and checkmark ignore raycasts so that a press on them reaches the face behind, on the
    // toggle's own object.
    boxFace->raycastTarget = false;
    auto* check = Panel("Checkmark", box, kPrimary);
    check->raycastTarget = false;
    toggle->graphic = check;
    // The label starts 10 past the box's right edge (14 + 36 + 10 = 60) and ends 10 short of the
    // row's: a w of 460 gives it 390, ending at 450. A w of 70 or less leaves it no width.
    auto* label = AddText(Place("Label", rt, 60.0f, 0.0f, w - 70.0f, kControlHeight), key, 26,
                          engine::ui::TextAnchor::MiddleLeft, kDark);
    label->gameObject()->AddComponent<::LocalizedText>()->key = key;
    return toggle;
}

engine::ui::Text* UiLayout::AddText(engine::ui::RectTransform* rt, const std::string& value, int size,
                                    engine::ui::TextAnchor anchor, const engine::Color& colour) {
    auto* text = rt->gameObject()->AddComponent<engine::ui::Text>();
    text->SetText(value);
    text->SetFontSize(size);
    text->alignment = anchor;
    text->SetColor(colour);
    text->raycastTarget = false;
    return text;
}

// The label spans the layout between its margins, 540 - 2 * 40 = 460 wide. With an empty key it
// starts blank and gets no LocalizedText, so the caller sets its words.
engine::ui::Text* UiLayout::Label(const std::string& name, engine::Transform* parent, float y, float h,
                                  const std::string& key, int size, engine::ui::TextAnchor anchor,
                                  const engine::Color& colour) {
    auto* rt = Place(name, parent, kMargin, y, kControlWidth, h);
    auto* text = AddText(rt, key, size, anchor, colour);
    if (!key.empty()) rt->gameObject()->AddComponent<LocalizedText>()->key = key;
    return text;
}

// Unlike Label, this adds LocalizedText whatever the key, even an empty one. The key is also the
// text's first value.
engine::ui::Button* UiLayout::MakeButton(const std::string& name, engine::Transform* parent, float y,
                                         const std::string& key, const engine::Color& fill,
                                         const engine::Color& textColour) {
    auto* rt = Place(name, parent, kMargin, y, kControlWidth, kControlHeight);
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    image->SetColor(fill);
    auto* button = rt->gameObject()->AddComponent<engine::ui::Button>();
    button->targetGraphic = image;
    auto* text = AddText(Fill("Text", rt), key, 28, engine::ui::TextAnchor::MiddleCenter, textColour);
    text->gameObject()->AddComponent<LocalizedText>()->key = key;
    return button;
}

// The glyph gets no LocalizedText, so it does not depend on the language.
engine::ui::Button* UiLayout::GlyphButton(const std::string& name, engine::Transform* parent, float x, float y,
                                          const std::string& glyph) {
    auto* rt = Place(name, parent, x, y, 64.0f, 64.0f);
    auto* face = rt->gameObject()->AddComponent<engine::ui::Image>();
    face->SetColor(kSecondary);
    auto* button = rt->gameObject()->AddComponent<engine::ui::Button>();
    button->targetGraphic = face;
    AddText(Fill("Text", rt), glyph, 34, engine::ui::TextAnchor::MiddleCenter, engine::Color::White());
    return button;
}

engine::ui::InputField* UiLayout::MakeInput(const std::string& name, engine::Transform* parent, float y,
                                            const std::string& placeholderKey, bool password) {
    auto* rt = Place(name, parent, kMargin, y, kControlWidth, kControlHeight);
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    image->SetColor(engine::Color::White());
    // Insets the text by 16 on both sides: 16 + 428 + 16 = 460.
    auto* textArea = Place("Text Area", rt, 16.0f, 0.0f, kControlWidth - 32.0f, kControlHeight);
    auto* placeholder = AddText(Fill("Placeholder", textArea), placeholderKey, 26, engine::ui::TextAnchor::MiddleLeft,
                                engine::Color(0.55f, 0.55f, 0.6f, 1.0f));
    placeholder->gameObject()->AddComponent<LocalizedText>()->key = placeholderKey;
    // Typed text and placeholder fill the same area with the same size and alignment, so one takes
    // the other's exact place. Only the placeholder is localized.
    auto* typed =
        AddText(Fill("Text", textArea), "", 26, engine::ui::TextAnchor::MiddleLeft, engine::Color(0.1f, 0.1f, 0.12f, 1.0f));
    auto* field = rt->gameObject()->AddComponent<engine::ui::InputField>();
    field->targetGraphic = image;
    field->textComponent = typed;
    field->placeholder = placeholder;
    if (password) field->inputType = engine::ui::InputField::InputType::Password;
    return field;
}

// The caption starts empty and no options are added here; the caller supplies them.
engine::ui::Dropdown* UiLayout::MakeDropdown(const std::string& name, engine::Transform* parent, float y) {
    auto* rt = Place(name, parent, kMargin, y, kControlWidth, kControlHeight);
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    image->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    auto* caption = AddText(Place("Label", rt, 16.0f, 0.0f, kControlWidth - 32.0f, kControlHeight), "", 26,
                            engine::ui::TextAnchor::MiddleLeft, engine::Color(0.1f, 0.1f, 0.12f, 1.0f));
    auto* dropdown = rt->gameObject()->AddComponent<engine::ui::Dropdown>();
    dropdown->targetGraphic = image;
    dropdown->captionText = caption;
    return dropdown;
}

}  // namespace ZeltorKorvo::UI
