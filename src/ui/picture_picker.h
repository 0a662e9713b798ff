#pragma once

#include <functional>
#include <memory>

namespace engine {
class GameObject;
}
namespace engine::media {
class Sprite;
}

namespace ZeltorKorvo::UI {

// A window from which the user picks a picture (the graphics bank): it shows itself, hands
// the chosen picture to `onPicked` and goes back to `returnTo`.
class PicturePicker {
public:
    virtual ~PicturePicker() = default;
    virtual void Pick(std::function<void(std::shared_ptr<engine::media::Sprite>)> onPicked, engine::GameObject* returnTo) = 0;
};

}  // namespace ZeltorKorvo::UI
