/*
 * Serves the 3D physics settings and queries from the current PhysicsWorld. Setters go through
 * WorldFor, which logs an error when no player is running, while getters fall back to defaults.
 * Queries walk Candidates, which filters the simulation's participants by layer and trigger
 * setting, and then test each collider's world shape. Both Raycast overloads rest on RaycastAll,
 * so its sorting decides which hit they return.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/simulation3d.h"

namespace engine::physics {
namespace {

// Shapes this close count as touching in queries (float rounding of world positions).
constexpr float kTouchTolerance = 1e-5f;

PhysicsWorld* WorldFor(const char* call) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) Log::Error(std::string("Physics::") + call + ": no player is running");
    return world;
}

// Keeps the order of Participants, which OverlapSphere passes on and RaycastAll uses to break
// ties. Without a player the list is empty and nothing is logged.
std::vector<Collider*> Candidates(int layerMask) {
    std::vector<Collider*> out;
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) return out;
    LayerMask mask(layerMask);
    for (Collider* c : world->simulation3D().Participants()) {
        if (!mask.Contains(c->gameObject()->layer)) continue;
        if (c->isTrigger && !world->queriesHitTriggers3D) continue;
        out.push_back(c);
    }
    return out;
}

}  // namespace

Vector3 Physics::gravity() {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->gravity3D : Vector3{0.0f, -9.81f, 0.0f};
}

void Physics::SetGravity(const Vector3& gravity) {
    if (PhysicsWorld* world = WorldFor("SetGravity")) world->gravity3D = gravity;
}

bool Physics::queriesHitTriggers() {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->queriesHitTriggers3D : true;
}

void Physics::SetQueriesHitTriggers(bool hit) {
    if (PhysicsWorld* world = WorldFor("SetQueriesHitTriggers")) world->queriesHitTriggers3D = hit;
}

void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (!a || !b) {
        Log::Error("Physics::IgnoreCollision: both colliders must be given");
        return;
    }
    if (PhysicsWorld* world = WorldFor("IgnoreCollision")) world->simulation3D().SetIgnoreCollision(a, b, ignore);
}

// A null collider or a missing player reads as not ignored, without the error the setter logs.
bool Physics::GetIgnoreCollision(Collider* a, Collider* b) {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world && a && b && world->simulation3D().IsIgnoringCollision(a, b);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer2 < 0 || layer1 >= LayerMask::kLayerCount || layer2 >= LayerMask::kLayerCount) {
        Log::Error("Physics::IgnoreLayerCollision: layers must be 0 to 31, got " + std::to_string(layer1) + " and " +
                   std::to_string(layer2));
        return;
    }
    if (PhysicsWorld* world = WorldFor("IgnoreLayerCollision")) {
        // The simulation takes whether the layers collide, the opposite of this flag, so ignore =
        // true passes false.
        world->simulation3D().SetLayerCollision(layer1, layer2, !ignore);
    }
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) return false;
    return !world->simulation3D().LayersCollide(layer1, layer2);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask) {
    std::vector<RaycastHit> hits;
    float len = direction.Magnitude();
    // The negated comparisons also turn away NaN, which fails every ordering test. Directions
    // shorter than 1e-6 must stop here, before the division by their length.
    if (!(len >= 1e-6f) || !(maxDistance >= 0.0f)) return hits;
    // With unit length, distances are in world units: (0, 0, 5) becomes (0, 0, 1), so a hit at
    // distance 3 lies 3 units from the origin, not 15.
    Vector3 dir = direction / len;
    for (Collider* c : Candidates(layerMask)) {
        auto hit = shape3d::Raycast(c->WorldShape(), origin, dir, maxDistance);
        if (!hit) continue;
        RaycastHit h;
        h.collider = c;
        h.rigidbody = c->attachedRigidbody();
        h.transform = c->transform();
        h.distance = hit->distance;
        h.point = origin + dir * hit->distance;
        h.normal = hit->normal;
        hits.push_back(h);
    }
    // Stable, so hits at equal distance keep the candidate order and Raycast picks the same one
    // each time.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

RaycastHit Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits = RaycastAll(origin, direction, maxDistance, layerMask);
    return hits.empty() ? RaycastHit{} : hits.front();
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    // A miss overwrites `hit` with an empty record, so no result of an earlier cast survives in
    // it.
    hit = Raycast(origin, direction, maxDistance, layerMask);
    return static_cast<bool>(hit);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask) {
    std::vector<Collider*> out;
    // A negative radius counts by its size: -2 acts as 2.
    Shape3D sphere = Sphere3D{center, std::fabs(radius)};
    for (Collider* c : Candidates(layerMask)) {
        // A small negative depth still counts as touching: -0.000005 passes, -0.001 does not.
        if (shape3d::Penetrate(sphere, c->WorldShape()).depth >= -kTouchTolerance) out.push_back(c);
    }
    return out;
}

}  // namespace engine::physics
