#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/media/sprite.h"
#include "src/ui/back_handler.h"

// A game scene's full-size view of a tapped picture. One per game scene, inactive until a
// picture is inspected; the scene registers its object in the UI database as
// "ImageInspectorPopup".
class ImageInspectorPopup : public engine::Component, public ZeltorKorvo::UI::BackHandler {
public:
    static constexpr const char* kObjectName = "ImageInspectorPopup";
    engine::Ref<engine::ui::Image> popupImage;

    // Shows the sprite large and activates the popup.
    void InspectImage(std::shared_ptr<engine::media::Sprite> toInspect);
    // Bound to the popup's close control and to a tap on its dimmer.
    void OnClose();
    // Escape closes it.
    bool GoBack() override;

    // Builds the popup, inactive, under a landscape game canvas (960x540 reference size):
    // a dimmer over the whole screen, the picture "PopupImage" and "CloseButton" in the top
    // right corner.
    static ImageInspectorPopup* Build(engine::Transform* canvas);
};
