#pragma once

#include <ostream>
#include <string>

#include "engine/core/component.h"
#include "engine/math/vector2.h"

namespace engine::physics {

enum class RigidbodyType2D {
    Dynamic,    // moved by its velocity and gravity; pushed out of solid colliders
    Kinematic,  // moved by its velocity only; pushes dynamic bodies, is never pushed
    Static,     // does not move
};

std::string ToString(RigidbodyType2D type);
void PrintTo(RigidbodyType2D type, std::ostream* os);

// A 2D body: moves its object (and the colliders on it and below it) in each physics
// step. A body that is not `simulated` moves nothing and takes its colliders out of
// contacts and queries; a disabled one moves nothing and its colliders act as if it were
// not there.
class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    // Units per second.
    Vector2 velocity;
    // Multiplies the world's 2D gravity for this body.
    float gravityScale = 1.0f;
    // Linear damping per second: each step the velocity is divided by (1 + drag * dt).
    float drag = 0.0f;
    // Shares a push between two dynamic bodies (the lighter one moves more); > 0.
    float mass = 1.0f;
    bool simulated = true;

    bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic) {
        bodyType = kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic;
    }
    // The object's world x and y.
    Vector2 position() const;
    // Moves in the simulation now: simulated, enabled and active.
    bool isSimulating() const { return simulated && isActiveAndEnabled(); }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::physics
