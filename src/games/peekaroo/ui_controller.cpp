/*
 * Keeps at most one of the three panels visible and plays the sound of the first resource it
 * receives. Panel changes go through ShowPanel, which clears all three before showing one.
 */
#include "src/games/peekaroo/ui_controller.h"

#include <utility>

#include "engine/core/screen.h"
#include "src/storage/web_utils.h"

namespace ZeltorKorvo::Peekaroo {

void UIController::Awake() {
    engine::Screen::SetAutorotateToLandscapeLeft(true);
    engine::Screen::SetAutorotateToLandscapeRight(true);
    engine::Screen::SetAutorotateToPortrait(false);
    engine::Screen::SetAutorotateToPortraitUpsideDown(false);
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
}

void UIController::HideAllPanels() {
    for (const auto* panel : {&StartPanel, &GamePanel, &EndPanel}) {
        if (*panel) (*panel)->SetActive(false);
    }
}

void UIController::ShowPanel(const engine::Ref<engine::GameObject>& panel) {
    HideAllPanels();
    // An unset panel is skipped after the hiding, so the call then leaves all three hidden.
    if (panel) panel->SetActive(true);
}

void UIController::SetResource(const Models::Resource& resource) {
    if (hasResource_) return;
    // The flag is set before the sound is tried, so a resource without a playable sound still
    // counts as the first and later ones are ignored.
    hasResource_ = true;
    resourceInfo = resource;
    PlaySoundFromURL(resource.sound);
}

void UIController::PlaySoundFromURL(const std::string& url) {
    if (url.empty() || !serverSoundAudioSource) return;
    auto clip = WebUtils::GetSoundClipFromURL(url);
    if (!clip) return;
    serverSoundAudioSource->SetClip(std::move(clip));
    serverSoundAudioSource->Play();
}

}  // namespace ZeltorKorvo::Peekaroo
