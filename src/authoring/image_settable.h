#pragma once

#include <memory>

namespace engine::media {
class Sprite;
}

namespace ZeltorKorvo::Panels {

// An editor row whose picture the question picture popup shows and replaces.
class IImageSettable {
public:
    virtual ~IImageSettable() = default;
    virtual std::shared_ptr<engine::media::Sprite> GetSprite() const = 0;
    // Whether the row has a picture, possibly still loading.
    virtual bool HasImage() const = 0;
    virtual void OnImageAdded(std::shared_ptr<engine::media::Sprite> sprite) = 0;
};

}  // namespace ZeltorKorvo::Panels
