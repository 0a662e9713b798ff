#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine::physics {

class Simulation2D;
class Simulation3D;

// The physics of one player run: the registered colliders and bodies of both
// dimensions, their contacts, gravity, the layer names and the collision matrices.
//
// It is made on first use while a player runs and hooks itself into that player: its
// Step runs in every fixed step after the components' FixedUpdate (with
// Time::fixedDeltaTime()), and it is dropped when the player shuts down, so every run
// starts with default gravity, no layer names and every layer colliding.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The running player's physics, made on the first call; nullptr without a player.
    static PhysicsWorld* Current();
    // Like Current but never makes one (teardown paths).
    static PhysicsWorld* Existing();

    // One physics step of both dimensions: bodies move, solid overlaps are pushed
    // apart, then the contact callbacks of the step are delivered (2D first; within a
    // dimension the Exits, then the Enters and Stays, pairs in the order their colliders
    // were made).
    void Step(float deltaTime);

    Simulation2D& simulation2D() { return *sim2d_; }
    Simulation3D& simulation3D() { return *sim3d_; }

    Vector2 gravity2D{0.0f, -9.81f};
    Vector3 gravity3D{0.0f, -9.81f, 0.0f};
    // Whether ray casts and overlap queries see trigger colliders.
    bool queriesHitTriggers2D = true;
    bool queriesHitTriggers3D = true;

    std::array<std::string, 32> layerNames;

private:
    std::unique_ptr<Simulation2D> sim2d_;
    std::unique_ptr<Simulation3D> sim3d_;
};

}  // namespace engine::physics
