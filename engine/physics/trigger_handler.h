#pragma once

namespace engine::physics {

class Collider;

// The 3D twin of TriggerHandler2D (same delivery rules).
class TriggerHandler {
public:
    virtual ~TriggerHandler() = default;
    virtual void OnTriggerEnter(Collider* other) { (void)other; }
    virtual void OnTriggerStay(Collider* other) { (void)other; }
    virtual void OnTriggerExit(Collider* other) { (void)other; }
};

}  // namespace engine::physics
