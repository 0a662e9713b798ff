/*
 * Fills the intro from a resource, then switches between intro, play screen and description panel.
 * InitUI comes first: it sets the texts at once and stores the sound when the assets arrive, and
 * ShowDescription later plays that sound. Scene references are checked before use, so a scene may
 * leave some out.
 */
#include "src/games/burstly/ui_controller.h"

#include <utility>

#include "engine/core/transform.h"
#include "src/core/deep_link_manager.h"
#include "src/core/ui_database.h"
#include "src/data/persistence.h"
#include "src/data/user.h"
#include "src/games/burstly/burstly_switches.h"
#include "src/storage/web_utils.h"

namespace ZeltorKorvo::Burstly {

void UIController::InitUI(const Models::Resource& resource, std::function<void()> onComplete) {
    resourceInfo_ = resource;
    if (title) title->SetText(resource.title);
    if (description) description->SetText(resource.description);
    if (quantity) quantity->SetText(std::to_string(resource.questions.size()));
    // The download may finish after this component is destroyed, so the callback holds a checked
    // reference rather than a bare this. In that case it returns early and onComplete does not
    // run.
    engine::Ref<UIController> self(this);
    auto arrived = [self, onComplete = std::move(onComplete)](const Web::AssetsData& assets) {
        if (!self) return;
        if (self->img) self->img->SetSprite(assets.image);
        self->resourceSound_ = assets.sound;
        // Runs after the picture and sound are stored, so it can already use resourceSound();
        // inspectableImage gets its sprite only afterwards.
        if (onComplete) onComplete();
        if (self->inspectableImage) self->inspectableImage->SetSprite(assets.image);
    };
    if (downloadResourceInstructionsAssets) {
        downloadResourceInstructionsAssets(resource, std::move(arrived));
    } else {
        // Without a downloader the callback runs here with empty assets, so onComplete is called
        // before InitUI returns.
        arrived({});
    }
}

void UIController::ShowDescription() {
    if (introUI) introUI->Hide();
    if (gameUI) gameUI->Show(false);
    if (descriptionPanel) descriptionPanel->SetActive(true);
    // Silent if the sound has not arrived yet or the resource has none, because PlaySound ignores
    // an empty clip.
    PlaySound(resourceSound_);
}

void UIController::HideInstructions() {
    if (descriptionPanel) descriptionPanel->SetActive(false);
}

void UIController::PlaySound(std::shared_ptr<engine::media::AudioClip> clip) {
    if (!BurstlySwitches::InstructionsOn(services.store) || !serverSoundAudioSource || !clip) return;
    serverSoundAudioSource->SetClip(std::move(clip));
    serverSoundAudioSource->Play();
}

void UIController::PlaySoundFromURL(const std::string& url) {
    // Checked here as well as in PlaySound, so that no clip is looked up while instructions are
    // off.
    if (!BurstlySwitches::InstructionsOn(services.store)) return;
    PlaySound(WebUtils::GetSoundClipFromURL(url));
}

void UIController::EndGame(const std::string&) {
    if (gameUI) gameUI->Hide();
    if (services.IsGuest()) ShowPopupGuest();
}

void UIController::ShowPopupGuest() {
    const auto database = services.SceneDatabase();
    if (database == nullptr || !database->GuestPopup) return;
    database->GuestPopup->SetActive(true);
    // Moved to the end of its siblings so that it is drawn over them.
    database->GuestPopup->transform()->SetAsLastSibling();
}

void UIController::ShareResource() {
    // A game opened without the app has no deep-link manager and shares nothing.
    if (services.deepLink == nullptr || services.store == nullptr) return;
    services.deepLink->GenerateLink(services.store->resource);
}

}  // namespace ZeltorKorvo::Burstly
