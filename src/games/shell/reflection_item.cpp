#include "src/games/shell/reflection_item.h"

#include <memory>

#include "engine/media/sprite.h"
#include "src/core/localization_manger.h"
#include "src/storage/web_utils.h"

namespace ZeltorKorvo::UI {

void ReflectionItem::SetReflection(const Models::Reflection& reflection) {
    if (!reflection.image.empty()) StartRoutine(LoadPicture(reflection.image));
    if (titleText) titleText->SetText(reflection.username + " " + LocalizationManger::Localize("says") + ":");
    if (messageText) messageText->SetText(reflection.comment);
}

// Runs on the row, so it stops when the row is destroyed.
engine::Routine ReflectionItem::LoadPicture(std::string address) {
    if (spinner) spinner->SetActive(true);
    std::shared_ptr<engine::media::Sprite> sprite;
    co_await WebUtils::LoadSpriteFromURL(std::move(address),
                                         [&sprite](std::shared_ptr<engine::media::Sprite> s) { sprite = std::move(s); });
    // A failed download hides the spinner too, leaving the row without a picture.
    if (spinner) spinner->SetActive(false);
    if (sprite && image) {
        image->SetSprite(std::move(sprite));
        image->gameObject()->SetActive(true);
    }
}

}  // namespace ZeltorKorvo::UI
