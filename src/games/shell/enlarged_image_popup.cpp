/*
 * Builds and drives a full-screen picture viewer. Build makes the whole tree once and leaves it
 * inactive; InspectImage swaps the sprite and activates it, and OnClose only deactivates it, so
 * the same objects serve the next picture. The close button, the dimmer and GoBack all end in
 * OnClose.
 */
#include "src/games/shell/enlarged_image_popup.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/ui/ui_layout.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::RectTransform;

RectTransform* Child(const std::string& name, engine::Transform* parent) {
    auto* go = engine::GameObject::Create<RectTransform>(name, parent);
    return RectTransform::Cast(go->transform());
}

}  // namespace

// Returns true in every case, even when the popup was already inactive.
bool ImageInspectorPopup::GoBack() {
    OnClose();
    return true;
}

void ImageInspectorPopup::InspectImage(std::shared_ptr<engine::media::Sprite> toInspect) {
    if (popupImage) popupImage->SetSprite(std::move(toInspect));
    gameObject()->SetActive(true);
}

void ImageInspectorPopup::OnClose() { gameObject()->SetActive(false); }

ImageInspectorPopup* ImageInspectorPopup::Build(engine::Transform* canvas) {
    auto* root = Child(kObjectName, canvas);
    // Anchors at opposite corners with a zero size delta make the root follow the canvas at any
    // size.
    root->SetAnchors(Vector2::Zero(), Vector2::One());
    root->SetSizeDelta(Vector2::Zero());
    root->SetAnchoredPosition(Vector2::Zero());
    // One image is both the dark backdrop and the surface that catches taps for the dimmer's
    // button.
    auto* dimmer = root->gameObject()->AddComponent<engine::ui::Image>();
    dimmer->SetColor(Color(0.0f, 0.0f, 0.0f, 0.85f));
    auto* popup = root->gameObject()->AddComponent<ImageInspectorPopup>();
    engine::Ref<ImageInspectorPopup> self(popup);
    // A tap anywhere outside the picture closes the popup, as the close control does.
    auto* dimmerButton = root->gameObject()->AddComponent<engine::ui::Button>();
    dimmerButton->targetGraphic = dimmer;
    dimmerButton->onClick.AddPersistentListener(self, &ImageInspectorPopup::OnClose);

    // The picture keeps its aspect inside a centred 800x450 box.
    auto* picture = Child("PopupImage", root);
    picture->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    picture->SetPivot(Vector2(0.5f, 0.5f));
    picture->SetSizeDelta(Vector2(800.0f, 450.0f));
    picture->SetAnchoredPosition(Vector2::Zero());
    auto* image = picture->gameObject()->AddComponent<engine::ui::Image>();
    // A square sprite is drawn 450x450 and a 4:3 one 600x450; without this both would be stretched
    // to the full box.
    image->preserveAspect = true;
    image->raycastTarget = false;
    popup->popupImage = image;

    auto* close = Child("CloseButton", root);
    close->SetAnchors(Vector2(1.0f, 1.0f), Vector2(1.0f, 1.0f));
    close->SetPivot(Vector2(1.0f, 1.0f));
    close->SetSizeDelta(Vector2(64.0f, 64.0f));
    // The pivot is the button's own top right corner, so the negative offsets move it inwards. On
    // a canvas 960 wide it spans x from 880 to 944.
    close->SetAnchoredPosition(Vector2(-16.0f, -16.0f));
    auto* closeImage = close->gameObject()->AddComponent<engine::ui::Image>();
    closeImage->SetColor(Color(0.75f, 0.15f, 0.15f, 1.0f));
    auto* closeButton = close->gameObject()->AddComponent<engine::ui::Button>();
    closeButton->targetGraphic = closeImage;
    closeButton->onClick.AddPersistentListener(self, &ImageInspectorPopup::OnClose);
    auto* cross = Child("Text", close);
    cross->SetAnchors(Vector2::Zero(), Vector2::One());
    cross->SetSizeDelta(Vector2::Zero());
    ZeltorKorvo::UI::UiLayout::AddText(cross, "X", 36, engine::ui::TextAnchor::MiddleCenter, Color::White());

    // Switched off last, once the tree is complete; InspectImage is what turns it on.
    root->gameObject()->SetActive(false);
    return popup;
}
