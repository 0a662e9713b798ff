#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}
namespace engine::media {
class AudioClip;
}

namespace ZeltorKorvoGames::UI::Screens {

// A sound of the service, downloaded while this object is active and played through the
// registry's audio service. Its play button is shown only when there is a sound to get.
class RemoteSound : public engine::Component {
public:
    engine::Ref<engine::GameObject> playButton;

    // A whole address (or a path below the service's site root); empty means none.
    void Show(const std::string& pathOrAddress);
    // Plays the downloaded sound; nothing while it has not arrived.
    void Play();
    const std::shared_ptr<engine::media::AudioClip>& clip() const { return clip_; }

    void OnEnable() override;
    void OnDisable() override { loading_ = false; }

private:
    void Load();

    std::string address_;
    std::shared_ptr<engine::media::AudioClip> clip_;
    bool loading_ = false;
    int request_ = 0;
};

}  // namespace ZeltorKorvoGames::UI::Screens
