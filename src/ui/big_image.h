#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::media {
class Sprite;
}

namespace engine {
class Transform;
}
namespace engine::ui {
class Image;
}  // namespace engine::ui

// The full-screen picture viewer of the screen UI.
class BigImage : public engine::Component {
public:
    // The registered instance; empty once its object is gone.
    static inline engine::Ref<BigImage> instance;

    engine::Ref<engine::ui::Image> image;
    std::shared_ptr<engine::media::Sprite> defaultSprite;

    // The viewer over the whole canvas, hidden: a dark backdrop that closes it when tapped,
    // the picture fitted in the middle and a close button. Not registered.
    static BigImage* Build(engine::Transform* canvas);

    void InitSinglethon() { instance = this; }
    void ShowBigImage(std::shared_ptr<engine::media::Sprite> sprite);
    // Hides the viewer and puts the default picture back.
    void Close();
};
