#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: a name, its build index (registration order; -1 for the start-up
// scene and the persistent "KeepAcrossScenes" scene) and the root objects it owns.
class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    // Distinct for every scene made in this process (never 0), so a scene that replaced
    // another is told apart even where it took the same memory.
    std::uint64_t serial() const { return serial_; }
    bool isLoaded() const { return loaded_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    // A copy, safe to walk while objects are added or removed.
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class World;
    friend class GameObject;
    friend class Object;
    friend class Transform;
    std::string name_;
    int buildIndex_;
    std::uint64_t serial_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

// Builds a scene's objects: what a scene file would hold. It runs with the new scene
// active; Awake/OnEnable of what it creates run after it returns, parent-first in
// creation order.
using SceneBuilder = std::function<void(Scene&)>;

}  // namespace engine
