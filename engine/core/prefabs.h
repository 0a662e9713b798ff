#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// Builds one instance of a prefab under `parent` (nullptr: a root of the active scene)
// and returns its root object.
using PrefabFactory = std::function<GameObject*(Transform* parent)>;

// A loaded prefab: a name and its factory. Invalid when the name was not registered.
class Prefab {
public:
    Prefab() = default;
    bool valid() const { return factory_ != nullptr; }
    explicit operator bool() const { return valid(); }
    const std::string& name() const { return name_; }
    // Runs the factory; Awake/OnEnable of the new objects run after it returns, inside
    // this call. The root is named as the factory names it plus "(Clone)". An invalid
    // prefab logs an error and gives nullptr.
    GameObject* Instantiate(Transform* parent = nullptr) const;

private:
    friend class Prefabs;
    std::string name_;
    std::shared_ptr<const PrefabFactory> factory_;
};

// The prefabs of the running player, by name ("LevelObject/Tree").
class Prefabs {
public:
    // Registering a name again replaces its factory.
    static void Register(const std::string& name, PrefabFactory factory);
    static bool Has(const std::string& name);
    // An unknown name logs an error and gives an invalid Prefab.
    static Prefab Load(const std::string& name);
    static GameObject* Instantiate(const std::string& name, Transform* parent = nullptr);
    // The registered names that start with prefix, sorted.
    static std::vector<std::string> NamesWithPrefix(const std::string& prefix);
};

}  // namespace engine
