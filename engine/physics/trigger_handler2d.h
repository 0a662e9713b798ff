#pragma once

namespace engine::physics {

class Collider2D;

// Implemented by components (next to Component) that want 2D trigger reports of the
// colliders on their object or on a body they carry. Every handler component of the
// object is called, enabled or not, while its object is active. `other` is the
// collider of the other side, valid during the call.
class TriggerHandler2D {
public:
    virtual ~TriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerStay2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D* other) { (void)other; }
};

}  // namespace engine::physics
