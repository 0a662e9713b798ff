#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine::physics {

// Calls `call` on every handler component of the object (enabled or not, skipping those
// being destroyed) while the object stays active. The list is a snapshot, so handlers
// may add or destroy components.
template <class Handler, class Call>
void ForEachHandler(GameObject& object, Call&& call) {
    std::vector<Component*> snapshot;
    snapshot.reserve(object.components().size());
    for (const auto& c : object.components()) snapshot.push_back(c.get());
    for (Component* c : snapshot) {
        if (!object.activeInHierarchy()) return;
        if (!c || c->destroyPending()) continue;
        if (auto* handler = Object::As<Handler>(c)) call(*handler);
    }
}

}  // namespace engine::physics
