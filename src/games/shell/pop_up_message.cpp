/*
 * Builds and drives a one-button message popup. Build lays out a full-screen dimmer with a centred
 * panel, message and button, and returns the popup inactive with empty texts. SetMessage fills in
 * the texts and Show makes the popup visible; the two are independent, so set the message first.
 * The button gets no action here.
 */
#include "src/games/shell/pop_up_message.h"

#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/ui/ui_layout.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::RectTransform;

// A child rectangle of the given size, its centre at `centre` from the parent's centre.
RectTransform* Centred(const std::string& name, engine::Transform* parent, Vector2 centre, Vector2 size) {
    auto* go = engine::GameObject::Create<RectTransform>(name, parent);
    auto* rt = RectTransform::Cast(go->transform());
    // With both anchors on one point, the size delta is the rectangle's real size and does not
    // follow the parent's.
    rt->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    rt->SetPivot(Vector2(0.5f, 0.5f));
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(centre);
    return rt;
}

engine::ui::Text* Caption(RectTransform* rt, int size) {
    return ZeltorKorvo::UI::UiLayout::AddText(rt, "", size, engine::ui::TextAnchor::MiddleCenter, Color::White());
}

}  // namespace

void PopUpMessage::SetMessage(const std::string& messageText, const std::string& buttonCaption) {
    // The strings are kept even when a label is unset.
    messageString = messageText;
    buttonString = buttonCaption;
    if (message) message->SetText(messageString);
    if (buttonText) buttonText->SetText(buttonString);
}

void PopUpMessage::Show() { gameObject()->SetActive(true); }

PopUpMessage* PopUpMessage::Build(engine::Transform* canvas) {
    auto* go = engine::GameObject::Create<RectTransform>(kObjectName, canvas);
    auto* root = RectTransform::Cast(go->transform());
    // Anchors at opposite corners with a zero size delta make the root fill the canvas at any
    // size.
    root->SetAnchors(Vector2::Zero(), Vector2::One());
    root->SetSizeDelta(Vector2::Zero());
    root->SetAnchoredPosition(Vector2::Zero());
    // The dimmer takes every tap, so nothing behind the popup can be used while it is up.
    go->AddComponent<engine::ui::Image>()->SetColor(Color(0.0f, 0.0f, 0.0f, 0.7f));
    auto* popup = go->AddComponent<PopUpMessage>();

    // Offsets count from the panel's centre, so its 300 units of height run from -150 to 150. The
    // message covers -25 to 125 and the button -128 to -52, which leaves a gap of 27 between them;
    // keep this in mind when changing a size.
    auto* panel = Centred("Panel", root, Vector2::Zero(), Vector2(560.0f, 300.0f));
    panel->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color(0.12f, 0.16f, 0.38f, 1.0f));
    popup->message = Caption(Centred("Message", panel, Vector2(0.0f, 50.0f), Vector2(500.0f, 150.0f)), 34);

    auto* buttonRect = Centred("Button", panel, Vector2(0.0f, -90.0f), Vector2(240.0f, 76.0f));
    auto* background = buttonRect->gameObject()->AddComponent<engine::ui::Image>();
    background->SetColor(Color(0.75f, 0.15f, 0.15f, 1.0f));
    auto* button = buttonRect->gameObject()->AddComponent<engine::ui::Button>();
    // The button's graphic is its background, not the caption, which is a separate child.
    button->targetGraphic = background;
    popup->button = button;
    popup->buttonText = Caption(Centred("Text", buttonRect, Vector2::Zero(), Vector2(240.0f, 76.0f)), 30);

    go->SetActive(false);
    return popup;
}
