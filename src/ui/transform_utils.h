#pragma once

namespace engine {
class Transform;
}

// Empties a container: destroys (at the end of the frame) the object of every child.
class TransformUtils {
public:
    static void Clear(engine::Transform* transform);
};
