#pragma once

#include <memory>
#include <string>

namespace engine::media {
class AudioClip;
}
namespace engine::media {
class Sprite;
}

namespace ZeltorKorvo::Panels {

// The picture and sound values the editors send: always real data ("base64" followed by
// the Base64 of a PNG or of a 16-bit WAV file), never the placeholder addresses an
// offline web client makes, because the service stores whatever arrives.
class MediaPayload {
public:
    // The sprite's own part of its texture as PNG; "" without a sprite or for a texture
    // that cannot be read back.
    static std::string Picture(const std::shared_ptr<engine::media::Sprite>& sprite);
    // "" without a clip.
    static std::string Sound(const std::shared_ptr<engine::media::AudioClip>& clip);
};

}  // namespace ZeltorKorvo::Panels
