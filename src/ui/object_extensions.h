#pragma once

#include <string>

#include "engine/core/game_object.h"

namespace engine {
class Component;
class Transform;
namespace ui {
class Image;
}
}  // namespace engine

namespace ZeltorKorvo {

// Helpers on scene objects.
class ObjectExtensions {
public:
    // Destroys (at the end of the frame) the object of every child of `transform`.
    static void DestroyChildren(engine::Transform* transform);
    // Downloads the picture at imageURL in a routine of `owner` (it stops with the owner)
    // and puts a sprite of the whole picture, pivot at its centre, into `image`. The
    // spinner (optional) shows while the download runs and hides when it ends, also when
    // it fails; a failed download leaves the image as it was. An empty address does
    // nothing. The image and the spinner may die meanwhile.
    static void LoadImage(engine::Component* owner, const std::string& imageURL, engine::ui::Image* image,
                          engine::GameObject* spinner);
    template <class T>
    static bool hasComponent(const engine::GameObject* object) {
        return object != nullptr && object->GetComponent<T>() != nullptr;
    }
};

}  // namespace ZeltorKorvo
