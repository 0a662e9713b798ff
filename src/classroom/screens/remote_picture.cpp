#include "src/classroom/screens/remote_picture.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "src/core/zeltor_lib.h"
#include "src/storage/loader_utils.h"
#include "src/web/web_api.h"

namespace ZeltorKorvoGames::UI::Screens {

std::string RemotePicture::SiteAddress(const std::string& pathOrAddress) {
    // A file on the device is a whole address too.
    if (pathOrAddress.rfind("file://", 0) == 0) return pathOrAddress;
    const std::string base = ZeltorKorvo::ZeltorLib::WebAPI != nullptr ? ZeltorKorvo::ZeltorLib::WebAPI->url : "";
    return ZeltorKorvo::WebUtils::AddressBelow(base, pathOrAddress);
}

void RemotePicture::Show(const std::string& pathOrAddress) {
    ++request_;
    address_ = SiteAddress(pathOrAddress);
    loading_ = false;
    loaded_ = false;
    if (auto* target = image.Get()) {
        target->SetSprite(nullptr);
        if (hideWhenNone) target->gameObject()->SetActive(false);
    }
    Load();
}

void RemotePicture::OnEnable() {
    if (!loaded_) Load();
}

void RemotePicture::Load() {
    if (address_.empty() || loading_ || loaded_ || !gameObject()->activeInHierarchy()) return;
    loading_ = true;
    const int request = request_;
    engine::Ref<RemotePicture> self(this);
    LoaderUtils::LoadSpriteFromURL(*this, address_, [self, request](std::shared_ptr<engine::ui::Sprite> sprite) {
        RemotePicture* picture = self.Get();
        if (picture == nullptr || request != picture->request_ || !sprite) return;
        picture->loading_ = false;
        picture->loaded_ = true;
        if (auto* target = picture->image.Get()) {
            target->SetSprite(std::move(sprite));
            target->gameObject()->SetActive(true);
        }
    });
}

}  // namespace ZeltorKorvoGames::UI::Screens
