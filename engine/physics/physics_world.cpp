/*
 * Ties one PhysicsWorld to a player run. Current makes the world on first use and registers the
 * hooks that step and drop it, while Existing just looks it up. Both reach it through the static
 * in installed(), and each step runs 2D before 3D.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/time.h"
#include "engine/core/run_hooks.h"
#include "engine/physics/simulation2d.h"
#include "engine/physics/simulation3d.h"

namespace engine::physics {
namespace {

struct Installed {
    std::unique_ptr<PhysicsWorld> world;
};

Installed& installed() {
    static Installed state;
    return state;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : sim2d_(std::make_unique<Simulation2D>()), sim3d_(std::make_unique<Simulation3D>()) {
    layerNames[0] = "Default";
}

// Defined here, where both simulation types are complete, as unique_ptr needs to delete them.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Current() {
    bool inRun = RunHooks::Once(&installed(), [](RunHooks& hooks) {
        installed().world = std::make_unique<PhysicsWorld>();
        hooks.AddFixedStepHook([] {
            if (auto& world = installed().world) world->Step(Time::fixedDeltaTime());
        });
        hooks.AddShutdownHook([] { installed().world.reset(); });
    });
    return inRun ? installed().world.get() : nullptr;
}

PhysicsWorld* PhysicsWorld::Existing() {
    return RunHooks::Current() ? installed().world.get() : nullptr;
}

void PhysicsWorld::Step(float deltaTime) {
    sim2d_->Step(deltaTime, *this);
    sim3d_->Step(deltaTime, *this);
}

}  // namespace engine::physics
