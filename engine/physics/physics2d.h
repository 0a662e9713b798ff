#pragma once

#include <vector>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/raycast_hit2d.h"

namespace engine::physics {

class Collider2D;

// The 2D physics settings and queries of the running player. Queries see the
// colliders that take part in contacts (see Collider2D), triggers only while
// queriesHitTriggers, and test shapes where they stand now (not as of the last step).
// Without a running player, setters log an error and queries find nothing.
class Physics2D {
public:
    // (0, -9.81) by default.
    static Vector2 gravity();
    static void SetGravity(const Vector2& gravity);
    // True by default.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // Stops (or resumes) contacts between two colliders; a contact they are in ends in
    // the next physics step. Kept until one of them is destroyed.
    static void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
    static bool GetIgnoreCollision(Collider2D* a, Collider2D* b);
    // The collision matrix: whether objects on the two layers meet at all (they do by
    // default). Applies to contacts only, not to queries.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // The first collider (in the order they were switched on) that overlaps or touches
    // the circle; nullptr when none does.
    static Collider2D* OverlapCircle(const Vector2& point, float radius, int layerMask = LayerMask::kAllLayers);
    static std::vector<Collider2D*> OverlapCircleAll(const Vector2& point, float radius,
                                                     int layerMask = LayerMask::kAllLayers);
    static Collider2D* OverlapPoint(const Vector2& point, int layerMask = LayerMask::kAllLayers);
    static std::vector<Collider2D*> OverlapPointAll(const Vector2& point, int layerMask = LayerMask::kAllLayers);

    // The nearest collider along the ray within `distance`; a zero direction finds
    // nothing. The direction need not be of unit length.
    static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction, float distance = Mathf::kInfinity,
                                int layerMask = LayerMask::kAllLayers);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(const Vector2& origin, const Vector2& direction,
                                                float distance = Mathf::kInfinity,
                                                int layerMask = LayerMask::kAllLayers);
};

}  // namespace engine::physics
