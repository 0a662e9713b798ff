/*
 * Fills a student row from its record, then fetches the picture in a routine that puts it in place
 * when it arrives. The toggle itself holds the selection: the select methods write it and
 * IsSelected reads it back.
 */
#include "src/classroom/kid_item.h"

#include <utility>

#include "engine/media/texture2d.h"
#include "engine/media/sprite.h"
#include "src/storage/web_utils.h"
#include "src/web/web_api.h"

void KidItem::SetKidData(const ZeltorKorvo::Models::KidData& data) {
    kidData = data;
    if (usernameText) usernameText->SetText(kidData.username);
    // A row filled while hidden gets its name but requests no picture.
    if (kidData.avatar.empty() || !gameObject()->activeInHierarchy()) return;
    const std::string base = webAPI != nullptr ? webAPI->baseUrl : "";
    StartRoutine(LoadPicture(PictureUrl(kidData.avatar, base)));
}

std::string KidItem::PictureUrl(const std::string& path, const std::string& baseUrl) {
    return ZeltorKorvo::WebUtils::AddressBelow(baseUrl, path);
}

engine::Routine KidItem::LoadPicture(std::string url) {
    if (spinner) spinner->SetActive(true);
    std::shared_ptr<engine::media::Texture2D> texture;
    co_await ZeltorKorvo::WebUtils::GetTextureFromURL(url, [&texture](std::shared_ptr<engine::media::Texture2D> t) {
        texture = std::move(t);
    });
    // When no texture came, the spinner still goes and the earlier icon stays.
    if (spinner) spinner->SetActive(false);
    if (texture && userIcon) userIcon->SetSprite(engine::media::Sprite::FromTexture(texture));
}

void KidItem::SetSelected() {
    if (toggle) toggle->SetIsOn(true);
}

void KidItem::SetDeselected() {
    if (toggle) toggle->SetIsOn(false);
}

bool KidItem::IsSelected() const { return toggle && toggle->isOn(); }
