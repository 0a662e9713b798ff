/*
 * Shows a resource's texts and keeps its picture and sounds ready for use. SetResource stores the
 * resource first, because both loads read it, then asks for the instruction assets and question 0.
 * The replies fill the fields that the Play methods read, and until a clip has arrived those
 * methods do nothing.
 */
#include "src/games/dashlo/ui_controller.h"

#include "src/data/persistence.h"

namespace ZeltorKorvo::Dashlo {

bool UIController::InstructionSoundOn() const { return store != nullptr && store->GetInstructionVolume(); }

void UIController::Awake() {
    // Taken before a download can replace the sprite, so a resource without a picture gets this
    // one back.
    if (descriptionImage) defaultDescriptionImage = descriptionImage->sprite();
}

void UIController::SetResource(const Models::Resource& resource) {
    resourceInfo = resource;
    if (title) title->SetText(resource.title);
    if (description) description->SetText(resource.description);
    if (panelTitle) panelTitle->SetText(resource.title);
    if (panelDescription) panelDescription->SetText(resource.description);
    LoadInstructionAssets();
    LoadQuestion(0);
}

void UIController::LoadInstructionAssets() {
    if (!downloadResourceInstructionsAssets) return;
    // The reply may come after the controller is gone, so the callback holds a Ref and tests it
    // before touching fields.
    engine::Ref<UIController> self(this);
    downloadResourceInstructionsAssets(resourceInfo, [self](const Web::AssetsData& assets) {
        if (!self) return;
        self->descriptionAudio = assets.sound;
        if (self->descriptionImage) {
            self->descriptionImage->SetSprite(assets.image ? assets.image : self->defaultDescriptionImage);
            self->descriptionImage->preserveAspect = true;
        }
    });
}

void UIController::LoadQuestion(int index) {
    // With three questions, index 3 makes no request and the previous question's sound and picture
    // stay in place.
    if (index < 0 || index >= static_cast<int>(resourceInfo.questions.size()) || !downloadQuestionAssets) return;
    engine::Ref<UIController> self(this);
    downloadQuestionAssets(resourceInfo.questions[static_cast<std::size_t>(index)], [self](const Web::AssetsData& assets) {
        if (!self) return;
        self->questionAudio = assets.sound;
        self->questionImage = assets.image;
    });
}

void UIController::PlayInstructionAudio() {
    if (!InstructionSoundOn() || !serverSoundAudioSource || !descriptionAudio) return;
    // Instructions and questions share this source, so each sets its own clip before playing.
    serverSoundAudioSource->SetClip(descriptionAudio);
    serverSoundAudioSource->Play();
}

void UIController::PlayQuestionAudio() {
    if (!InstructionSoundOn() || !serverSoundAudioSource || !questionAudio) return;
    serverSoundAudioSource->SetClip(questionAudio);
    serverSoundAudioSource->Play();
}

void UIController::PlayServerSound(const std::string&) {
    if (!InstructionSoundOn() || !serverSoundAudioSource) return;
    serverSoundAudioSource->SetVolume(1.0f);
    serverSoundAudioSource->Play();
}

}  // namespace ZeltorKorvo::Dashlo
