#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/media/audio_source.h"
#include "engine/ui/image.h"
#include "engine/media/sprite.h"
#include "engine/ui/text.h"
#include "src/data/resource.h"

namespace ZeltorKorvo::Gulpfin {

// The heads-up display of the resource and the current question: title, description, the
// question counter (written by the controller), the score label and the question picture,
// whose parent carries an InspectableImage.
class HUDController : public engine::Component {
public:
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Text> description;
    engine::Ref<engine::ui::Text> quantity;
    engine::Ref<engine::ui::Image> img;
    engine::Ref<engine::ui::Text> score;
    engine::Ref<engine::media::AudioSource> serverSoundAudioSource;

    void InitUI(const Models::Resource& resource);
    // No sprite: the default picture comes back and the magnifier hides. A sprite: shown
    // with the magnifier, so that a tap enlarges it.
    void SetSprite(std::shared_ptr<engine::media::Sprite> sprite);

    const std::shared_ptr<engine::media::Sprite>& sprite() const { return sprite_; }

private:
    Models::Resource resource_;
    std::shared_ptr<engine::media::Sprite> sprite_;
};

}  // namespace ZeltorKorvo::Gulpfin
