/*
 * Loads one bank picture into a cover image, from a local file when offline and through a download
 * routine otherwise, and switches between cover and place-holder. Both ways end in Show, which
 * names the sprite after the kept record, so SetGraphicData stores the record before it loads. One
 * routine handle tracks the download; a new load or a hide stops it, so that a view lent to
 * another tile does not get the earlier tile's picture.
 */
#include "src/authoring/graphics_bank_image.h"

#include <span>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/media/texture2d.h"
#include "src/authoring/graphics_bank_samples.h"
#include "src/data/owner_only_file.h"
#include "src/storage/web_utils.h"
#include "src/web/web_api.h"

namespace ZeltorKorvo {

bool GraphicsBankImage::Offline() const { return webAPI == nullptr || webAPI->isOffline; }

void GraphicsBankImage::SetGraphicData(const Models::GraphicsBankData& record) {
    graphicsData = record;
    LoadImage(record.image, coverImage.Get());
}

void GraphicsBankImage::LoadImage(const std::string& url, engine::ui::Image* image) {
    DisposeWWW();
    if (url.empty()) return;
    if (Offline()) {
        const std::optional<std::string> file = Panels::GraphicsBankSamples::BankFile(url);
        if (!file) {
            engine::Log::Warning("A bank picture without a usable file name was skipped");
            return;
        }
        engine::Log::Info("Offline bank picture: " + *file);
        const std::optional<std::string> bytes = OwnerOnlyFile::Read(*file);
        // A file that can't be read or decoded ends the load here without touching the images or
        // the spinner.
        if (!bytes) return;
        auto texture = engine::media::Texture2D::Create(1, 1);
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
        if (!texture->LoadImage(std::span<const std::uint8_t>(data, bytes->size()))) return;
        texture->name = graphicsData.name;
        Show(engine::media::Sprite::FromTexture(texture), image);
        return;
    }
    if (spinner) spinner->SetActive(true);
    // The download may outlast this view or its target, so the callback holds Refs and tests self
    // before it touches a member.
    engine::Ref<GraphicsBankImage> self(this);
    engine::Ref<engine::ui::Image> target(image);
    // A failed download leaves the spinner and the place-holder showing.
    loadSpriteCoroutine = StartRoutine(WebUtils::LoadSpriteFromURL(url, [self, target](std::shared_ptr<engine::media::Sprite> sprite) {
        if (!self || !sprite) return;
        // The routine has delivered, so its handle is cleared and a later DisposeWWW has nothing
        // to stop.
        self->loadSpriteCoroutine = engine::RoutineHandle();
        self->Show(std::move(sprite), target.Get());
    }));
}

void GraphicsBankImage::Show(std::shared_ptr<engine::media::Sprite> sprite, engine::ui::Image* image) {
    if (!sprite) return;
    if (spinner) spinner->SetActive(false);
    sprite->name = graphicsData.name;
    if (image != nullptr) {
        image->SetSprite(std::move(sprite));
        image->preserveAspect = true;
    }
    ShowGraphicsImage();
}

void GraphicsBankImage::ShowGraphicsImage() {
    if (coverImage) coverImage->gameObject()->SetActive(true);
    if (placeholderImage) placeholderImage->gameObject()->SetActive(false);
}

void GraphicsBankImage::HideGraphicsImage() {
    DisposeWWW();
    if (coverImage) {
        // Dropping the sprite matters as well as hiding the cover: the image would otherwise keep
        // the picture alive while the view waits in the pool.
        coverImage->SetSprite(nullptr);
        coverImage->gameObject()->SetActive(false);
    }
    if (placeholderImage) placeholderImage->gameObject()->SetActive(true);
    if (spinner) spinner->SetActive(false);
}

void GraphicsBankImage::DisposeWWW() {
    if (loadSpriteCoroutine.valid()) StopRoutine(loadSpriteCoroutine);
    loadSpriteCoroutine = engine::RoutineHandle();
}

void GraphicsBankImage::SetMarked(bool marked) {
    if (frame) frame->gameObject()->SetActive(marked);
}

std::shared_ptr<engine::media::Sprite> GraphicsBankImage::Picture() const {
    // The cover's active state doubles as the sign that a picture is there: ShowGraphicsImage sets
    // it and HideGraphicsImage clears it.
    return coverImage && coverImage->gameObject()->activeSelf() ? coverImage->sprite() : nullptr;
}

}  // namespace ZeltorKorvo
