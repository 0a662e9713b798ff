#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/media/sprite.h"
#include "src/games/shell/enlarged_image_popup.h"

namespace ZeltorKorvo::UI {
struct UIDatabase;
}

// A question or instruction picture that opens the scene's ImageInspectorPopup when tapped.
// Sits on the parent of the picture's image; the scene binds OnInspectImage to the tap.
class InspectableImage : public engine::Component {
public:
    engine::Ref<engine::ui::Image> image;
    // Empty: looked up in the scene's UI database on the first tap.
    engine::Ref<ImageInspectorPopup> inspectorPopup;
    // The scene's windows and popups as the app has them; empty in a scene made without it.
    std::function<std::shared_ptr<ZeltorKorvo::UI::UIDatabase>()> sceneDatabase;
    // The placeholder shown while there is no picture.
    std::shared_ptr<engine::media::Sprite> defaultImage;
    // The magnifier icon, shown only while a real picture is in `image`.
    engine::Ref<engine::GameObject> inspectorIcon;

    bool IsUsingDefaultImage() const;
    // None: restores the default picture. A sprite: only shows the icon; the caller has put
    // the sprite into `image` already.
    void SetSprite(std::shared_ptr<engine::media::Sprite> sprite);
    void SetDefaultImage();
    void EnableInspectorIcon();
    void DisableInspectorIcon();
    // Opens the inspector with the picture now in `image`; nothing while the default (or no)
    // picture is in it, while the image is hidden, or when the scene has no inspector.
    void OnInspectImage();
};
