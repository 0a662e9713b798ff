#pragma once

#include <vector>

#include "engine/math/mathf.h"
#include "engine/math/vector3.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/raycast_hit.h"

namespace engine::physics {

class Collider;

// The 3D twin of Physics2D. Rays that start inside a collider do not meet it.
class Physics {
public:
    // (0, -9.81, 0) by default.
    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    static void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
    static bool GetIgnoreCollision(Collider* a, Collider* b);
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // The nearest collider along the ray within maxDistance; tests false when none.
    static RaycastHit Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::kInfinity,
                              int layerMask = LayerMask::kAllLayers);
    // True when the ray meets a collider; fills `hit` with the nearest one.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::kInfinity, int layerMask = LayerMask::kAllLayers);
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = Mathf::kInfinity,
                                              int layerMask = LayerMask::kAllLayers);
    // Colliders that overlap or touch the sphere, in the order they were switched on.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                                int layerMask = LayerMask::kAllLayers);
};

}  // namespace engine::physics
