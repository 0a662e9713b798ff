/*
 * Shows one bank picture in a strip tile, read from the local bank folder or downloaded, as the
 * caller's offline flag says. Both ways end in Show, which puts the sprite on the cover, reveals
 * it and hides the place-holder. When a load fails, neither image is changed.
 */
#include "src/authoring/graphics_bank_tile.h"

#include <span>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/media/texture2d.h"
#include "src/authoring/graphics_bank_samples.h"
#include "src/data/owner_only_file.h"
#include "src/storage/web_utils.h"

namespace ZeltorKorvo::Panels {

void GraphicsBankTile::SetGraphicData(const Models::GraphicsBankData& record, bool offline) {
    graphicsData = record;
    // A record without an address still replaces the kept one but starts no load.
    if (record.image.empty()) return;
    if (offline) {
        const std::optional<std::string> file = GraphicsBankSamples::BankFile(record.image);
        if (!file) {
            engine::Log::Warning("A bank picture without a usable file name was skipped");
            return;
        }
        engine::Log::Info("Offline bank picture: " + *file);
        const std::optional<std::string> bytes = OwnerOnlyFile::Read(*file);
        // A missing file or bytes that don't decode end the load before Show, so Picture gives
        // what it gave before.
        if (!bytes) return;
        auto texture = engine::media::Texture2D::Create(1, 1);
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
        if (!texture->LoadImage(std::span<const std::uint8_t>(data, bytes->size()))) return;
        texture->name = record.name;
        Show(engine::media::Sprite::FromTexture(texture));
        return;
    }
    // The tile may be destroyed before the download ends, so the callback goes through a Ref and
    // does nothing once it is empty.
    engine::Ref<GraphicsBankTile> self(this);
    StartRoutine(WebUtils::LoadSpriteFromURL(record.image, [self](std::shared_ptr<engine::media::Sprite> sprite) {
        if (self && sprite) self->Show(std::move(sprite));
    }));
}

void GraphicsBankTile::Show(std::shared_ptr<engine::media::Sprite> sprite) {
    if (!sprite) return;
    // The name comes from the kept record, which is why SetGraphicData stores it before either
    // load.
    sprite->name = graphicsData.name;
    if (coverImage) {
        coverImage->SetSprite(std::move(sprite));
        coverImage->preserveAspect = true;
        coverImage->gameObject()->SetActive(true);
    }
    if (placeholderImage) placeholderImage->gameObject()->SetActive(false);
}

void GraphicsBankTile::SetMarked(bool marked) {
    if (frame) frame->gameObject()->SetActive(marked);
}

std::shared_ptr<engine::media::Sprite> GraphicsBankTile::Picture() const {
    // An inactive cover means that no picture has come yet; Show is what turns it on.
    return coverImage && coverImage->gameObject()->activeSelf() ? coverImage->sprite() : nullptr;
}

}  // namespace ZeltorKorvo::Panels
