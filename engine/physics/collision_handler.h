/*
 * Gives 3D solid-contact callbacks empty bodies, so a handler overrides just the phases it needs;
 * the casts to void silence unused-parameter warnings.
 */
#pragma once

#include "engine/physics/collision.h"

namespace engine::physics {

// The 3D twin of CollisionHandler2D.
class CollisionHandler {
public:
    virtual ~CollisionHandler() = default;
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
};

}  // namespace engine::physics
