#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "engine/ui/image.h"
#include "engine/media/sprite.h"
#include "engine/ui/text.h"
#include "src/data/resource.h"
#include "src/storage/assets_data.h"

namespace ZeltorKorvo {
class Persistence;
}

namespace ZeltorKorvo::Dashlo {

// The resource's title, description, picture and spoken instructions, and each question's
// picture and sound, fetched ahead of its wall.
class UIController : public engine::Component {
public:
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Text> description;
    // The description panel's copies of the title and the description.
    engine::Ref<engine::ui::Text> panelTitle;
    engine::Ref<engine::ui::Text> panelDescription;
    engine::Ref<engine::ui::Image> descriptionImage;
    std::shared_ptr<engine::media::Sprite> defaultDescriptionImage;
    Models::Resource resourceInfo;
    std::shared_ptr<engine::media::AudioClip> descriptionAudio;
    std::shared_ptr<engine::media::AudioClip> questionAudio;
    std::shared_ptr<engine::media::Sprite> questionImage;
    engine::Ref<engine::media::AudioSource> serverSoundAudioSource;
    // The instruction-sound switch, set by the scene builder. None: nothing is spoken.
    const ZeltorKorvo::Persistence* store = nullptr;

    std::function<void(const Models::Resource&, std::function<void(const Web::AssetsData&)>)>
        downloadResourceInstructionsAssets;
    std::function<void(const Models::Question&, std::function<void(const Web::AssetsData&)>)> downloadQuestionAssets;

    void Awake() override;
    void SetResource(const Models::Resource& resource);
    void LoadInstructionAssets();
    void LoadQuestion(int index);
    const std::shared_ptr<engine::media::Sprite>& QuestionImage() const { return questionImage; }
    void PlayInstructionAudio();
    void PlayQuestionAudio();
    void PlayServerSound(const std::string& url);

private:
    bool InstructionSoundOn() const;
};

}  // namespace ZeltorKorvo::Dashlo
