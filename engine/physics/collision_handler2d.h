#pragma once

#include "engine/physics/collision2d.h"

namespace engine::physics {

// The solid-contact twin of TriggerHandler2D (same delivery rules).
class CollisionHandler2D {
public:
    virtual ~CollisionHandler2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionStay2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionExit2D(const Collision2D& collision) { (void)collision; }
};

}  // namespace engine::physics
