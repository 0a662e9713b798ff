/*
 * Serves the 2D physics settings and queries from the current PhysicsWorld. Each setting is read
 * with a fallback default and written through WorldFor, which logs an error when no player is
 * running. Overlap queries and ray casts draw on Candidates for the colliders they may see and
 * then apply a shape test to each. The single-result overlaps stop at the first match, whereas
 * Raycast needs the full sorted list from RaycastAll to find the nearest hit.
 */
#include "engine/physics/physics2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/simulation2d.h"

namespace engine::physics {
namespace {

// Shapes this close count as touching in queries (float rounding of world positions).
constexpr float kTouchTolerance = 1e-5f;

// `call` is the bare method name, put after "Physics2D::" in the log. Callers must still test the
// result, which is null without a player.
PhysicsWorld* WorldFor(const char* call) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) Log::Error(std::string("Physics2D::") + call + ": no player is running");
    return world;
}

// Participating colliders that a query with this mask may see.
std::vector<Collider2D*> Candidates(int layerMask) {
    // The order of Participants is kept, and it decides which collider OverlapCircle and
    // OverlapPoint return when several match.
    std::vector<Collider2D*> out;
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) return out;
    LayerMask mask(layerMask);
    for (Collider2D* c : world->simulation2D().Participants()) {
        if (!mask.Contains(c->gameObject()->layer)) continue;
        if (c->isTrigger && !world->queriesHitTriggers2D) continue;
        out.push_back(c);
    }
    return out;
}

}  // namespace

Vector2 Physics2D::gravity() {
    PhysicsWorld* world = PhysicsWorld::Current();
    // The fallback repeats the initial value of PhysicsWorld::gravity2D; the two must change
    // together, or gravity would read differently before and during a run.
    return world ? world->gravity2D : Vector2{0.0f, -9.81f};
}

void Physics2D::SetGravity(const Vector2& gravity) {
    if (PhysicsWorld* world = WorldFor("SetGravity")) world->gravity2D = gravity;
}

bool Physics2D::queriesHitTriggers() {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->queriesHitTriggers2D : true;
}

void Physics2D::SetQueriesHitTriggers(bool hit) {
    if (PhysicsWorld* world = WorldFor("SetQueriesHitTriggers")) world->queriesHitTriggers2D = hit;
}

void Physics2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
    if (!a || !b) {
        Log::Error("Physics2D::IgnoreCollision: both colliders must be given");
        return;
    }
    if (PhysicsWorld* world = WorldFor("IgnoreCollision")) world->simulation2D().SetIgnoreCollision(a, b, ignore);
}

bool Physics2D::GetIgnoreCollision(Collider2D* a, Collider2D* b) {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world && a && b && world->simulation2D().IsIgnoringCollision(a, b);
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // Checked before the world is looked up, so a bad index is logged as such even without a
    // player. Valid indices run from 0 to 31.
    if (layer1 < 0 || layer2 < 0 || layer1 >= LayerMask::kLayerCount || layer2 >= LayerMask::kLayerCount) {
        Log::Error("Physics2D::IgnoreLayerCollision: layers must be 0 to 31, got " + std::to_string(layer1) + " and " +
                   std::to_string(layer2));
        return;
    }
    if (PhysicsWorld* world = WorldFor("IgnoreLayerCollision")) {
        world->simulation2D().SetLayerCollision(layer1, layer2, !ignore);
    }
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    PhysicsWorld* world = PhysicsWorld::Current();
    // Without a player no layers count as ignored, in line with a new world where every layer
    // collides.
    if (!world) return false;
    return !world->simulation2D().LayersCollide(layer1, layer2);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(const Vector2& point, float radius, int layerMask) {
    std::vector<Collider2D*> out;
    Shape2D circle = Circle2D{point, std::fabs(radius)};
    for (Collider2D* c : Candidates(layerMask)) {
        // The tolerance lets shapes that rounding has moved just apart still match: a depth of
        // -0.000005 passes, -0.001 does not.
        if (shape2d::Penetrate(circle, c->WorldShape()).depth >= -kTouchTolerance) out.push_back(c);
    }
    return out;
}

// Repeats the test of OverlapCircleAll but stops at the first match. Radius handling and tolerance
// must stay the same in both, or this could differ from the first entry of that list.
Collider2D* Physics2D::OverlapCircle(const Vector2& point, float radius, int layerMask) {
    Shape2D circle = Circle2D{point, std::fabs(radius)};
    for (Collider2D* c : Candidates(layerMask)) {
        if (shape2d::Penetrate(circle, c->WorldShape()).depth >= -kTouchTolerance) return c;
    }
    return nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(const Vector2& point, int layerMask) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : Candidates(layerMask)) {
        // No tolerance is added here, unlike in the circle queries; shape2d::Contains alone
        // decides about points on an edge.
        if (shape2d::Contains(c->WorldShape(), point)) out.push_back(c);
    }
    return out;
}

Collider2D* Physics2D::OverlapPoint(const Vector2& point, int layerMask) {
    for (Collider2D* c : Candidates(layerMask)) {
        if (shape2d::Contains(c->WorldShape(), point)) return c;
    }
    return nullptr;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(const Vector2& origin, const Vector2& direction, float distance,
                                                int layerMask) {
    std::vector<RaycastHit2D> hits;
    float len = direction.Magnitude();
    // Written as negations so that NaN is refused too. A distance of 0 is allowed and can still
    // report a collider the ray starts in.
    if (!(len >= 1e-6f) || !(distance >= 0.0f)) return hits;
    Vector2 dir = direction / len;
    for (Collider2D* c : Candidates(layerMask)) {
        auto hit = shape2d::Raycast(c->WorldShape(), origin, dir, distance);
        if (!hit) continue;
        RaycastHit2D h;
        h.collider = c;
        h.rigidbody = c->attachedRigidbody();
        h.transform = c->transform();
        h.distance = hit->distance;
        // `dir` has unit length, so origin (1, 0), direction (4, 0) and a hit at distance 2 give
        // the point (3, 0).
        h.point = origin + dir * hit->distance;
        h.normal = hit->normal;
        // A hit at 2.5 on a ray of length 10 gives 0.25. The zero case is split off because 0 / 0
        // would be NaN.
        h.fraction = std::isinf(distance) || distance <= 0.0f ? 0.0f : hit->distance / distance;
        hits.push_back(h);
    }
    // Equal distances keep the candidate order, so overlapping colliders that both hold the origin
    // come out in a repeatable order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

// Takes the front of the sorted list; an empty list gives a default hit, which tests false.
RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits = RaycastAll(origin, direction, distance, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

}  // namespace engine::physics
