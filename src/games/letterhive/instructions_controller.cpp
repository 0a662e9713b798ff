/*
 * Fills the resource page ahead of time and holds its sound until that page is opened, so the
 * resource has to be set before the page is shown. Scene references that are not set are skipped.
 */
#include "src/games/letterhive/instructions_controller.h"

#include "engine/core/log.h"

namespace ZeltorKorvo::Letterhive {

void InstructionsController::Start() {
    if (page2) page2->SetActive(false);
}

void InstructionsController::SetInstruction(const Models::Resource& resource, std::shared_ptr<engine::media::Sprite> sprite,
                                            std::shared_ptr<engine::media::AudioClip> sound) {
    if (title) title->SetText(resource.title);
    if (description) description->SetText(resource.description);
    if (image) image->SetSprite(sprite);
    audioClip_ = std::move(sound);
    if (inspectableImage) inspectableImage->SetSprite(sprite);
    engine::Log::Info("SetInstruction = " + resource.title + " " + resource.description);
}

void InstructionsController::ShowResourceInstruction() {
    if (page1) page1->SetActive(false);
    if (page2) page2->SetActive(true);
    if (!audioSource) return;
    // The source is silenced even when the resource has no clip, so an earlier sound does not run
    // on over page 2.
    audioSource->Stop();
    if (audioClip_) audioSource->PlayOneShot(audioClip_);
}

}  // namespace ZeltorKorvo::Letterhive
