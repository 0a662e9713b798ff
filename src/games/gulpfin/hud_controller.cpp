/*
 * Shows a resource's title and description and swaps the question picture, keeping the shown
 * sprite for sprite() to return.
 */
#include "src/games/gulpfin/hud_controller.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "src/games/shell/tap_to_enlarge_image.h"

namespace ZeltorKorvo::Gulpfin {

void HUDController::InitUI(const Models::Resource& resource) {
    resource_ = resource;
    if (title) title->SetText(resource.title);
    if (description) description->SetText(resource.description);
}

void HUDController::SetSprite(std::shared_ptr<engine::media::Sprite> sprite) {
    if (!img) return;
    engine::Transform* parent = img->transform()->parent();
    auto* inspectable = parent != nullptr ? parent->gameObject()->GetComponent<InspectableImage>() : nullptr;
    // Returns before anything changes, so sprite() still gives the previous picture.
    if (inspectable == nullptr) {
        engine::Log::Warning("HUDController.SetSprite: the picture's parent has no InspectableImage");
        return;
    }
    if (!sprite) {
        inspectable->SetDefaultImage();
        // Cleared with the picture, so sprite() returns null while the default one shows.
        sprite_.reset();
        return;
    }
    inspectable->EnableInspectorIcon();
    sprite_ = sprite;
    // The member copy above must come first, since this move empties the parameter.
    img->SetSprite(std::move(sprite));
}

}  // namespace ZeltorKorvo::Gulpfin
