/*
 * Blanks an image as soon as a new picture is asked for and fills it when the download comes in.
 * Show clears the old sprite and passes the address to the inherited Fetch; StartDownload loads it
 * and its callback sets the sprite.
 */
#include "src/classroom/screens/remote_picture.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/media/sprite.h"
#include "src/storage/loader_utils.h"

namespace ZeltorKorvoGames::UI::Screens {

void RemotePicture::Show(const std::string& pathOrAddress) {
    loaded_ = false;
    if (auto* target = image.Get()) {
        target->SetSprite(nullptr);
        if (hideWhenNone) target->gameObject()->SetActive(false);
    }
    Fetch(pathOrAddress);
}

void RemotePicture::StartDownload(const std::string& address, int request) {
    engine::Ref<RemotePicture> self(this);
    LoaderUtils::LoadSpriteFromURL(*this, address, [self, request](std::shared_ptr<engine::media::Sprite> sprite) {
        RemotePicture* picture = self.Get();
        // The reply can outlive the widget, so self is checked before Accept is asked about the
        // request number.
        if (picture == nullptr || !sprite || !picture->Accept(request)) return;
        picture->loaded_ = true;
        if (auto* target = picture->image.Get()) {
            target->SetSprite(std::move(sprite));
            target->gameObject()->SetActive(true);
        }
    });
}

}  // namespace ZeltorKorvoGames::UI::Screens
