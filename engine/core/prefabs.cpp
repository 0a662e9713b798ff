/*
 * Finds factories by name in the running World's table and runs them to build instances. A Prefab
 * shares ownership of its factory, so one already loaded keeps the old factory when its name is
 * registered again. Without a running World nothing is registered or found.
 */
#include "engine/core/prefabs.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

GameObject* Prefab::Instantiate(Transform* parent) const {
    if (!factory_) {
        Log::Error("Prefab::Instantiate: the prefab is invalid (its Load failed); check it before instantiating");
        return nullptr;
    }
    World* w = World::Current();
    if (!w) {
        Log::Error("Prefab::Instantiate(\"" + name_ + "\"): no player is running");
        return nullptr;
    }
    auto factory = factory_;  // the factory may replace the registration
    // Activation is held back until the root has its final name, so Awake already sees the
    // "(Clone)" ending. Each suspend needs its resume, also when the factory gives null.
    w->SuspendActivation();
    GameObject* root = (*factory)(parent);
    // Awake code run by ResumeActivation may destroy the root; asking the Ref afterwards avoids
    // returning a stale pointer.
    Ref<GameObject> alive(root);
    if (root) root->name += "(Clone)";
    w->ResumeActivation();
    return alive.Get();
}

void Prefabs::Register(const std::string& name, PrefabFactory factory) {
    World* w = World::Current();
    if (!w) {
        Log::Error("Prefabs::Register(\"" + name + "\"): no player is running");
        return;
    }
    w->prefabs()[name] = std::make_shared<const PrefabFactory>(std::move(factory));
}

bool Prefabs::Has(const std::string& name) {
    World* w = World::Current();
    return w && w->prefabs().count(name) > 0;
}

Prefab Prefabs::Load(const std::string& name) {
    Prefab p;
    World* w = World::Current();
    if (w) {
        auto it = w->prefabs().find(name);
        if (it != w->prefabs().end()) {
            p.name_ = name;
            p.factory_ = it->second;
            return p;
        }
    }
    Log::Error("Prefabs::Load: no prefab named \"" + name + "\"; register it with Prefabs::Register");
    return p;
}

GameObject* Prefabs::Instantiate(const std::string& name, Transform* parent) {
    Prefab p = Load(name);
    return p ? p.Instantiate(parent) : nullptr;
}

std::vector<std::string> Prefabs::NamesWithPrefix(const std::string& prefix) {
    std::vector<std::string> out;
    World* w = World::Current();
    if (!w) return out;
    for (const auto& [name, factory] : w->prefabs()) {
        // A name shorter than the prefix does not match, and an empty prefix matches every name.
        if (name.compare(0, prefix.size(), prefix) == 0) out.push_back(name);
    }
    return out;
}

}  // namespace engine
