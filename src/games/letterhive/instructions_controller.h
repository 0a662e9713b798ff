#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "engine/ui/image.h"
#include "engine/media/sprite.h"
#include "engine/ui/text.h"
#include "src/data/resource.h"
#include "src/games/shell/tap_to_enlarge_image.h"

namespace ZeltorKorvo::Letterhive {

// The how-to-play screen: page 1 tells how to play, page 2 shows the resource's own
// title, description, picture and sound.
class InstructionsController : public engine::Component {
public:
    engine::Ref<engine::GameObject> page1;
    engine::Ref<engine::GameObject> page2;
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::Text> description;
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::media::AudioSource> audioSource;
    engine::Ref<InspectableImage> inspectableImage;

    void Start() override;

    void SetInstruction(const Models::Resource& resource, std::shared_ptr<engine::media::Sprite> sprite,
                        std::shared_ptr<engine::media::AudioClip> sound);
    // Page 2, with the resource's sound (whatever the sound switches say).
    void ShowResourceInstruction();
    // Bound to the close control; does nothing.
    void CloseInstructions() {}

    const std::shared_ptr<engine::media::AudioClip>& clip() const { return audioClip_; }

private:
    std::shared_ptr<engine::media::AudioClip> audioClip_;
};

}  // namespace ZeltorKorvo::Letterhive
