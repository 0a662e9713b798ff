#pragma once

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine::physics {

// The body GetComponentInParent finds from a collider's object, kept while the hierarchy
// stays the same and that body is not being destroyed: contacts ask for it at every step.
template <class Body>
class KeptBody {
public:
    Body* Of(const GameObject* object) {
        const std::uint64_t version = World::hierarchyVersion();
        // The version first: while it holds, the kept body has not been freed.
        if (!known_ || version_ != version || (body_ && body_->destroyPending())) {
            body_ = object ? object->GetComponentInParent<Body>() : nullptr;
            version_ = version;
            known_ = true;
        }
        return body_;
    }

private:
    Body* body_ = nullptr;
    std::uint64_t version_ = 0;
    bool known_ = false;
};

}  // namespace engine::physics
