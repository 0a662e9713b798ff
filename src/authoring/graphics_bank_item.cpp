/*
 * Shows a bank entry on a grid tile: Setup puts up the default picture and spinner, starts the
 * download and wires the tap. The download routine shrinks the texture and shows it only if the
 * tile still wants the same address, as tiles are bound again to other entries while older
 * downloads run.
 */
#include "src/authoring/graphics_bank_item.h"

#include "engine/core/game_object.h"
#include "engine/media/texture2d.h"
#include "engine/ui/event_system.h"
#include "src/storage/web_utils.h"

void graphicsBankItem::Setup(const ZeltorKorvoGames::UI::Screens::GraphicsBankOBJData& itemData) {
    data = itemData;
    imageURL = itemData.imageURL;
    if (image) image->SetSprite(defaultSprite);
    if (loadingSpinner) loadingSpinner->SetActive(true);
    loadGraphics();
    if (!button) return;
    // Setup runs again whenever the tile is bound to another entry; without this, one tap would
    // run the action once per binding. OnClick reads data at the tap, so it runs the current
    // entry's action.
    button->onClick.RemoveAllListeners();
    engine::Ref<graphicsBankItem> self(this);
    button->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
}

void graphicsBankItem::OnClick() {
    // The picker reads which tile was tapped from the selection, as a tap selects it.
    if (auto* events = engine::ui::EventSystem::current()) events->SetSelectedGameObject(gameObject());
    if (data.onImageClicked) data.onImageClicked();
}

void graphicsBankItem::loadGraphics() {
    if (imageURL.empty()) return;
    StartRoutine(LoadFromWeb(imageURL));
}

engine::Routine graphicsBankItem::LoadFromWeb(std::string url) {
    engine::Ref<graphicsBankItem> self(this);
    // The callback writes into this local of the coroutine frame, which stays alive while the
    // download is awaited.
    std::shared_ptr<engine::media::Texture2D> texture;
    co_await ZeltorKorvo::WebUtils::GetTextureFromURL(
        url, [&texture](std::shared_ptr<engine::media::Texture2D> t) { texture = std::move(t); });
    // A failed download, or a tile that shows another entry by now, keeps what it shows.
    if (!self || !texture || imageURL != url) co_return;
    // The division drops the remainder: 600 by 450 becomes 200 by 150, while a width of 2 becomes
    // 0, for which Resize gives null and the tile keeps its default picture and spinner.
    std::shared_ptr<engine::media::Texture2D> small = Resize(texture.get(), texture->Width() / 3, texture->Height() / 3);
    if (!small) co_return;
    auto sprite = engine::media::Sprite::Create(
        small, engine::Rect(0.0f, 0.0f, static_cast<float>(small->Width()), static_cast<float>(small->Height())),
        engine::Vector2(0.0f, 0.0f), 1.0f);
    if (image) {
        image->SetSprite(sprite);
        image->preserveAspect = true;
    }
    if (loadingSpinner) loadingSpinner->SetActive(false);
}

std::shared_ptr<engine::media::Texture2D> graphicsBankItem::Resize(const engine::media::Texture2D* source, int newWidth,
                                                                   int newHeight) {
    if (source == nullptr || newWidth < 1 || newHeight < 1) return nullptr;
    return source->Scaled(newWidth, newHeight, engine::media::FilterMode::Point);
}
