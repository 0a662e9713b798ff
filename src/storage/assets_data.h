#pragma once

#include <memory>

namespace engine::media {
class AudioClip;
}
namespace engine::media {
class Sprite;
}

namespace ZeltorKorvo::Web {

// The picture and sound of a resource, question or answer; null when there was no
// address or nothing could be loaded.
struct AssetsData {
    std::shared_ptr<engine::media::AudioClip> sound;
    std::shared_ptr<engine::media::Sprite> image;
};

}  // namespace ZeltorKorvo::Web
