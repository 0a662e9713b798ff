#include "src/ui/big_image.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/media/sprite.h"

void BigImage::ShowBigImage(std::shared_ptr<engine::media::Sprite> sprite) {
    gameObject()->SetActive(true);
    if (auto* view = image.Get()) view->SetSprite(std::move(sprite));
}

void BigImage::Close() {
    gameObject()->SetActive(false);
    if (auto* view = image.Get()) view->SetSprite(defaultSprite);
}
