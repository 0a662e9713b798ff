#pragma once

namespace engine {
class Transform;
}

namespace ZeltorKorvo {

// Helpers on scene objects.
class ObjectExtensions {
public:
    // Destroys (at the end of the frame) the object of every child of `transform`.
    static void DestroyChildren(engine::Transform* transform);
};

}  // namespace ZeltorKorvo
