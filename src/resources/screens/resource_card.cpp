/*
 * Fills a card from one entry of the list's data and brings in its picture. Setup passes the entry
 * to SetResource, which sets the texts and either shows a sprite at once or calls LoadImage. An
 * inactive card puts the loading off until OnEnable. Both OnReset and LoadImage raise
 * imageRequest_, so a late picture from a URL cannot land on a card that has moved on. Playing
 * runs from PlayGame through a short delay to StartGame.
 */
#include "src/resources/screens/resource_card.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/media/sprite.h"
#include "engine/ui/text.h"
#include "src/core/localization_manger.h"
#include "src/data/i_resource_service.h"
#include "src/resources/screens/resource_list_data.h"
#include "src/storage/loader_utils.h"
#include "src/storage/resource_loader.h"
#include "src/ui/loading_popup.h"
#include "src/ui/screen_history_manager.h"
#include "src/games/shell/widgets/games_icons_asset.h"
#include "src/data/shown_date.h"

namespace ZeltorKorvoGames::UI::Screens {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// For a component, the whole object that carries it is switched, not just the component.
template <class T>
void Show(const engine::Ref<T>& component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

}  // namespace

void ResourceCard::Setup(int placement, const std::vector<ScrollObjectData>& allData) {
    // A placement outside the data leaves the card as it was; with 5 entries, 0 to 4 are accepted.
    if (placement < 0 || placement >= static_cast<int>(allData.size())) return;
    const ScrollObjectData& item = allData[static_cast<std::size_t>(placement)];
    SetResource(item.resource);
    onSelected = item.onSelected;
    onBeforePlay = item.onBeforePlay;
}

void ResourceCard::OnReset() {
    // Makes any picture still loading from a URL outdated before the card is used again.
    ++imageRequest_;
    if (image) {
        image->SetSprite(nullptr);
        // Alpha 0 keeps the empty image invisible behind the spinner; ShowSprite sets it back to
        // opaque white.
        image->SetColor(engine::Color(224.0f / 255.0f, 224.0f / 255.0f, 224.0f / 255.0f, 0.0f));
    }
    Show(spinner, true);
}

void ResourceCard::SetResource(const Core::Resource& shown) {
    resource = shown;
    if (resourceTitle) resourceTitle->SetText(shown.title);
    const bool assignment = shown.isSparkAssignment || shown.isAssignment;
    Show(ribbon, assignment);
    Show(message, assignment);
    Show(plusButton, shown.isSparkAssignment);
    if (assignment && message) {
        std::string line = LocalizationManger::Localize("card_due_date");
        // Getting the key back means there is no translation, so an English text steps in. The
        // three characters of "{0}" are then replaced by the date; a translation without that mark
        // is shown unchanged.
        if (line == "card_due_date") line = "Due date: {0}";
        if (const std::size_t at = line.find("{0}"); at != std::string::npos) {
            line.replace(at, 3, ShownDate::Of(shown.dueDate));
        }
        message->SetText(line);
    }
    // Tested first, so a resource with both flags set gets the game's icon and its image URL is
    // not loaded.
    if (shown.isSparkAssignment) {
        if (ribbon) ribbon->SetColor(assignmentColor);
        ShowSprite(icons ? icons->GetSprite(shown.gameID) : nullptr);
        HideSpinner();
    } else if (shown.isAssignment) {
        if (ribbon) ribbon->SetColor(sparkColor);
        if (!shown.imageURL.empty()) LoadImage(shown.imageURL);
    } else if (shown.imageURL.empty()) {
        ShowSprite(defaultSprite);
        HideSpinner();
    } else {
        LoadImage(shown.imageURL);
    }
    if (creatorName) creatorName->SetText(shown.creatorUsername);
}

void ResourceCard::ShowSprite(std::shared_ptr<engine::media::Sprite> sprite) {
    if (!image) return;
    image->SetSprite(std::move(sprite));
    image->SetColor(engine::Color::White());
}

void ResourceCard::OnEnable() {
    if (pendingImage_.empty()) return;
    const std::string url = std::move(pendingImage_);
    // A moved-from string has no guaranteed content, so it is cleared explicitly. This happens
    // before LoadImage, which may store the URL again if the card is still inactive in the
    // hierarchy.
    pendingImage_.clear();
    LoadImage(url);
}

void ResourceCard::LoadImage(const std::string& url) {
    const int request = ++imageRequest_;
    pendingImage_.clear();
    // Only the latest URL is kept: a second call while inactive replaces the first, and OnEnable
    // loads just that one.
    if (!gameObject()->activeInHierarchy()) {
        pendingImage_ = url;
        return;
    }
    if (resource.creationStatus != Core::ResourceCreationStatus::Server) {
        HideSpinner();
        ZeltorKorvo::ResourceLoader::LoadSpriteFromDatabase(url, [this](std::shared_ptr<engine::media::Sprite> sprite) {
            ShowSprite(std::move(sprite));
        });
        return;
    }
    engine::Ref<ResourceCard> self(this);
    LoaderUtils::LoadSpriteFromURL(*this, url, [self, request](std::shared_ptr<engine::media::Sprite> sprite) {
        ResourceCard* card = self.Get();
        // With two loads running, the first has number 1 and the card holds 2, so the first
        // picture is ignored whichever finishes last.
        if (card == nullptr || request != card->imageRequest_ || !sprite) return;
        card->ShowSprite(std::move(sprite));
        card->Invoke(&ResourceCard::HideSpinner, kSpinnerHideSeconds);
    });
}

void ResourceCard::OnClick() {
    // Hands over the sprite already on the card, which is null while no picture has been set.
    if (onSelected) onSelected(resource, image ? image->sprite() : nullptr);
}

void ResourceCard::PlayGame() {
    // A spark task has no game of its own yet: its play control, like the rest of the
    // card, leads to making the game for it.
    if (resource.isSparkAssignment) {
        OnClick();
        return;
    }
    // Copied because StartGame runs later: if the card is given another resource during the delay,
    // the game that was clicked still starts.
    playResource_ = resource;
    // A handler from the list takes full charge of what happens before play. Without one, the
    // default filter is stored as the list's screen data.
    if (onBeforePlay) {
        onBeforePlay();
    } else if (services_.screenHistoryManager) {
        auto data = std::make_shared<ResourceListData>();
        data->filter = SearchFilter::DefaultFilter();
        services_.screenHistoryManager->SetScreenData(ResourceListData::kKey, data);
    }
    if (auto* loading = LoadingPopup::instance.Get()) {
        loading->ShowLoadingPopup(LocalizationManger::Localize("classroom_loading"));
    }
    // The start is delayed until after the loading popup has been requested.
    Invoke(&ResourceCard::StartGame, kPlayDelaySeconds);
}

void ResourceCard::StartGame() {
    if (services_.resourceService) services_.resourceService->OnPlay(playResource_);
}

void ResourceCard::HideSpinner() { Show(spinner, false); }

engine::GameObject* ResourceCard::GetGameObject() { return gameObject(); }

}  // namespace ZeltorKorvoGames::UI::Screens
