#include "src/games/burstly/ui_controller.h"

#include <utility>

#include "engine/core/transform.h"
#include "src/core/deep_link_manager.h"
#include "src/core/ui_database.h"
#include "src/core/zeltor_lib.h"
#include "src/data/persistence.h"
#include "src/data/user.h"
#include "src/games/burstly/burstly_switches.h"
#include "src/storage/multimedia_service.h"
#include "src/storage/web_utils.h"

namespace ZeltorKorvo::Burstly {

void UIController::InitUI(const Models::Resource& resource, std::function<void()> onComplete) {
    resourceInfo_ = resource;
    if (title) title->SetText(resource.title);
    if (description) description->SetText(resource.description);
    if (quantity) quantity->SetText(std::to_string(resource.questions.size()));
    engine::Ref<UIController> self(this);
    auto arrived = [self, onComplete = std::move(onComplete)](const Web::AssetsData& assets) {
        if (!self) return;
        if (self->img) self->img->SetSprite(assets.image);
        self->resourceSound_ = assets.sound;
        if (onComplete) onComplete();
        if (self->inspectableImage) self->inspectableImage->SetSprite(assets.image);
    };
    if (downloadResourceInstructionsAssets) {
        downloadResourceInstructionsAssets(resource, std::move(arrived));
    } else if (ZeltorLib::IsUp()) {
        ZeltorLib::MultimediaService().DownloadResourceInstructionsAssets(resource, std::move(arrived));
    } else {
        arrived({});
    }
}

void UIController::ShowDescription() {
    if (introUI) introUI->Hide();
    if (gameUI) gameUI->Show(false);
    if (descriptionPanel) descriptionPanel->SetActive(true);
    PlaySound(resourceSound_);
}

void UIController::HideInstructions() {
    if (descriptionPanel) descriptionPanel->SetActive(false);
}

void UIController::PlaySound(std::shared_ptr<engine::media::AudioClip> clip) {
    if (!BurstlySwitches::InstructionsOn() || !serverSoundAudioSource || !clip) return;
    serverSoundAudioSource->SetClip(std::move(clip));
    serverSoundAudioSource->Play();
}

void UIController::PlaySoundFromURL(const std::string& url) {
    if (!BurstlySwitches::InstructionsOn()) return;
    PlaySound(WebUtils::GetSoundClipFromURL(url));
}

void UIController::EndGame(const std::string&) {
    if (gameUI) gameUI->Hide();
    if (ZeltorLib::IsUp() && ZeltorLib::User().isGuest()) ShowPopupGuest();
}

void UIController::ShowPopupGuest() {
    auto* database = ZeltorLib::UIDatabase();
    if (database == nullptr || !database->GuestPopup) return;
    database->GuestPopup->SetActive(true);
    database->GuestPopup->transform()->SetAsLastSibling();
}

void UIController::ShareResource() {
    // The deep-link manager is the hub's: a game opened without the hub shares nothing.
    if (!ZeltorLib::IsUp()) return;
    ZeltorLib::DeepLink().GenerateLink(ZeltorLib::Store().resource);
}

}  // namespace ZeltorKorvo::Burstly
