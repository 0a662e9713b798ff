#pragma once

#include "engine/net/timed_send.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/routine/routine.h"

namespace engine::media {
class AudioClip;
class Texture2D;
}  // namespace engine::media
namespace engine::net {
class WebRequest;
}
namespace engine::media {
class Sprite;
}

namespace ZeltorKorvo {

// Media downloads by address (http, https or file://) as routines; each runs on the
// component that starts it and stops with it. A callback runs only when something was
// loaded: a failed download calls nothing, so callers see the asset as absent.
class WebUtils {
public:
    template <class T>
    using AssetCallback = std::function<void(std::shared_ptr<T>)>;

    // An empty address ends at once without a call.
    static engine::Routine GetTextureFromURL(std::string address, AssetCallback<engine::media::Texture2D> callback);
    // A sprite over the whole texture, pivot at its centre, 100 pixels per unit.
    static engine::Routine LoadSpriteFromURL(std::string address, AssetCallback<engine::media::Sprite> callback);
    // Downloads the sound (its type by the address's extension) and keeps the first clip
    // loaded for each address in the Cache; the callback gets this download's clip.
    static engine::Routine LoadSoundClipFromURL(std::string address, AssetCallback<engine::media::AudioClip> callback);
    // The cached clip of an address, or null; downloads nothing.
    static std::shared_ptr<engine::media::AudioClip> GetSoundClipFromURL(const std::string& address);
    // An uncached sound download, as LoadSoundClipFromURL otherwise.
    static engine::Routine DownloadSoundClip(std::string address, AssetCallback<engine::media::AudioClip> callback);

    // A media path below the service's address joined to it with one "/"; a whole
    // address (http or https) and an empty path stay as they are.
    static std::string AddressBelow(const std::string& baseUrl, const std::string& path);

    // A media download gets as long as any other request (game time), then is aborted.
    static constexpr float kDownloadTimeoutSeconds = engine::net::TimedSend::kDefaultTimeoutSeconds;
    // Sends the request and waits until it is done or kDownloadTimeoutSeconds have passed;
    // a request still running then is aborted with a warning.
    static engine::Routine SendAndWait(std::shared_ptr<engine::net::WebRequest> request);
};

}  // namespace ZeltorKorvo
