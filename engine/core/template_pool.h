#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class GameObject;

// Pools of copies of templates, made on first use: Spawn takes a resting copy of a
// template (or makes a new one named as the template) at a position and rotation and
// switches it on; Despawn switches a spawned copy off and keeps it for the next Spawn.
// Resting copies wait under an inactive object "Pool: <template name>" of the active
// scene; pools whose objects went with an unloaded scene start again when next used.
class TemplatePool {
public:
    // Null without a template or a running player.
    static GameObject* Spawn(const GameObject* original, const Vector3& position,
                             const Quaternion& rotation = Quaternion());
    // A copy that no pool spawned is destroyed instead; false then.
    static bool Despawn(GameObject* copy);
    // Copies of original resting in its pool.
    static int RestingCount(const GameObject* original);
    // Forgets every pool (their objects stay where they are).
    static void Reset();
};

}  // namespace engine
