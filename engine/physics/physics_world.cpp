#include "engine/physics/physics_world.h"

#include "engine/core/time.h"
#include "engine/host/player.h"
#include "engine/physics/simulation2d.h"
#include "engine/physics/simulation3d.h"

namespace engine::physics {
namespace {

struct Installed {
    std::unique_ptr<PhysicsWorld> world;
    Player* owner = nullptr;
};

Installed& installed() {
    static Installed state;
    return state;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : sim2d_(std::make_unique<Simulation2D>()), sim3d_(std::make_unique<Simulation3D>()) {
    layerNames[0] = "Default";
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Current() {
    Player* player = Player::Current();
    Installed& state = installed();
    if (!player) return nullptr;
    if (state.world && state.owner == player) return state.world.get();
    state.world = std::make_unique<PhysicsWorld>();
    state.owner = player;
    player->AddFixedStepHook([player] {
        Installed& s = installed();
        if (s.world && s.owner == player) s.world->Step(Time::fixedDeltaTime());
    });
    player->AddShutdownHook([player] {
        Installed& s = installed();
        if (s.owner == player) {
            s.world.reset();
            s.owner = nullptr;
        }
    });
    return state.world.get();
}

PhysicsWorld* PhysicsWorld::Existing() {
    Installed& state = installed();
    return state.world && state.owner == Player::Current() ? state.world.get() : nullptr;
}

void PhysicsWorld::Step(float deltaTime) {
    sim2d_->Step(deltaTime, *this);
    sim3d_->Step(deltaTime, *this);
}

}  // namespace engine::physics
