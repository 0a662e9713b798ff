#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "src/classroom/screens/remote_media.h"

namespace engine {
class GameObject;
}
namespace engine::media {
class AudioClip;
}
class IAudioService;

namespace ZeltorKorvoGames::UI::Screens {

// A sound of the service, played through the registry's audio service. Its play button
// is shown only when there is a sound to get.
class RemoteSound : public RemoteMedia {
public:
    engine::Ref<engine::GameObject> playButton;
    // Set by the code that makes the widget; without it nothing plays.
    std::shared_ptr<IAudioService> audioService;

    // A whole address (or a path below the service's site root); empty means none.
    void Show(const std::string& pathOrAddress);
    // Plays the downloaded sound; nothing while it has not arrived.
    void Play();
    const std::shared_ptr<engine::media::AudioClip>& clip() const { return clip_; }

protected:
    bool Arrived() const override { return clip_ != nullptr; }
    void StartDownload(const std::string& address, int request) override;

private:
    std::shared_ptr<engine::media::AudioClip> clip_;
};

}  // namespace ZeltorKorvoGames::UI::Screens
