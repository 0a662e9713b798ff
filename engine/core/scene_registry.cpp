/*
 * Keeps scene builders in a map by name, and beside it a list of names whose positions are the
 * build indexes.
 */
#include "engine/core/scene_registry.h"

#include <utility>

namespace engine {

void SceneRegistry::Register(const std::string& name, SceneBuilder builder) {
    // Only a new name is appended, so indexes already handed out stay the same.
    if (builders_.find(name) == builders_.end()) order_.push_back(name);
    builders_[name] = std::move(builder);
}

int SceneRegistry::Index(const std::string& name) const {
    for (std::size_t i = 0; i < order_.size(); ++i) {
        if (order_[i] == name) return static_cast<int>(i);
    }
    return -1;
}

std::string SceneRegistry::Name(int index) const {
    if (index < 0 || index >= count()) return {};
    return order_[static_cast<std::size_t>(index)];
}

const SceneBuilder* SceneRegistry::Builder(const std::string& name) const {
    auto it = builders_.find(name);
    // Points into the map, so it holds until Clear; registering the name again changes the builder
    // it points to.
    return it == builders_.end() ? nullptr : &it->second;
}

void SceneRegistry::Clear() {
    order_.clear();
    builders_.clear();
}

}  // namespace engine
