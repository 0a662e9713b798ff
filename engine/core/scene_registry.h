#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/scene.h"

namespace engine {

// The scenes a run knows: builders by name, with build indexes in order of first
// registration. SceneManager reaches it through the current world.
class SceneRegistry {
public:
    // A second registration of a name replaces its builder and keeps its index.
    void Register(const std::string& name, SceneBuilder builder);
    // -1 when the name is not registered.
    int Index(const std::string& name) const;
    // "" when the index is out of range.
    std::string Name(int index) const;
    int count() const { return static_cast<int>(order_.size()); }
    // nullptr when the name is not registered.
    const SceneBuilder* Builder(const std::string& name) const;
    void Clear();

private:
    std::vector<std::string> order_;
    std::map<std::string, SceneBuilder> builders_;
};

}  // namespace engine
