#pragma once

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace engine::physics {

// A 3D body: moves its object in each physics step. Kinematic bodies move by their
// velocity only and are never pushed; others also fall with the world's 3D gravity
// (when useGravity) and are pushed out of solid colliders.
class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    Vector3 velocity;
    bool useGravity = true;
    bool isKinematic = false;
    // Linear damping per second (see Rigidbody2D::drag).
    float drag = 0.0f;
    float mass = 1.0f;

    Vector3 position() const;
    bool isSimulating() const { return isActiveAndEnabled(); }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::physics
