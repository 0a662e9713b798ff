/*
 * Ties a 3D collider's life to the simulation: enabling adds it, while disabling, destroying and
 * destruction each make their own call to withdraw it. The geometric queries build on the
 * subclass's WorldShape.
 */
#include "engine/physics/collider.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation3d.h"

namespace engine::physics {

Collider::~Collider() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->simulation3D().DropCollider(this);
}

// The answer is kept, including nullptr for no body. A kept body that is pending destruction is
// forgotten first, so the search runs again and can find another ancestor's body.
Rigidbody* Collider::attachedRigidbody() const {
    // GetComponentInParent passes over a body being destroyed at once.
    if (auto* kept = body_.Peek(); kept && *kept && (*kept)->destroyPending()) body_.Forget();
    return body_.Get([this] { return gameObject() ? gameObject()->GetComponentInParent<Rigidbody>() : nullptr; });
}

Bounds Collider::bounds() const { return shape3d::BoundsOf(WorldShape()); }

bool Collider::Contains(const Vector3& point) const { return shape3d::Contains(WorldShape(), point); }

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->simulation3D().AddCollider(this);
}

void Collider::OnDisable() {
    // Without a world there is nothing to leave, so the call is skipped.
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->simulation3D().RemoveCollider(this);
}

void Collider::OnDestroy() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->simulation3D().ForgetCollider(this);
}

}  // namespace engine::physics
