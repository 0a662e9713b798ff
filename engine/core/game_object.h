#pragma once

#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

class Scene;
class Transform;

// A node of a scene: a name, a tag, an own active flag, a Transform (or a subclass such
// as RectTransform) and components. A GameObject owns its components and its children;
// a scene owns its root objects. Destroying an object destroys its subtree.
class GameObject final : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    // Creates an active object with a TTransform (Transform or a subclass, e.g.
    // GameObject::Create<ui::RectTransform>("Panel", canvas)), as the last child of
    // `parent` (identity local pose) or as a root of the active scene. Awake/OnEnable of
    // what is added later run at once, unless a scene builder, prefab factory or copy is
    // in progress. Returns nullptr (with an error) when no player is running.
    template <class TTransform = Transform>
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    ~GameObject() override;
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    // Own flag and every ancestor's flag set (and the object in a loaded scene).
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs OnEnable/OnDisable (and Awake on first activation) of the affected subtree.
    void SetActive(bool active);

    bool CompareTag(const std::string& t) const { return tag == t; }

    // Adds a component of type T built from args. Awake and OnEnable run inside this call
    // when the object is active. When T derives from Transform it replaces the object's
    // transform, keeping its local position, rotation, scale and children.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    // Components on this object, in the order added (the transform is first).
    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& out) const { return (out = GetComponent<T>()) != nullptr; }
    template <class T>
    bool HasComponent() const { return GetComponent<T>() != nullptr; }
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its descendants depth-first in sibling order; inactive
    // objects only when includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the handlers registered under `message` by this object's components
    // (enabled or not), when the object is active in the hierarchy.
    void SendMessage(const std::string& message, const std::any& argument = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);
    // The same for this object and every active descendant.
    void BroadcastMessage(const std::string& message, const std::any& argument = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);

    // The first active object with this name in the loaded scenes. A name holding '/'
    // is a path from a root object ("Canvas/Panel/Text").
    static GameObject* Find(const std::string& nameOrPath);
    // Active objects with this tag.
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

private:
    friend class World;
    friend class Transform;
    friend class Scene;
    friend class Object;
    friend class Component;
    GameObject();
    static GameObject* CreateWith(std::string name, Transform* parent, std::unique_ptr<Transform> transform,
                                  const detail::ComponentTraits& traits);
    Component* Attach(std::unique_ptr<Component> component, const detail::ComponentTraits& traits);
    Component* AttachTransform(std::unique_ptr<Transform> transform, const detail::ComponentTraits& traits);
    template <class T>
    void CollectInChildren(bool includeInactive, std::vector<T*>& out, bool firstOnly) const;

    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool tornDown_ = false;  // destruction callbacks ran; freed when its parent list is swept
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

}  // namespace engine

#include "engine/core/transform.h"

namespace engine {

template <class TTransform>
GameObject* GameObject::Create(std::string name, Transform* parent) {
    static_assert(std::is_base_of_v<Transform, TTransform>);
    return CreateWith(std::move(name), parent, std::make_unique<TTransform>(), detail::TraitsOf<TTransform>());
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T>: T must derive from engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    if constexpr (std::is_base_of_v<Transform, T>) {
        AttachTransform(std::move(component), detail::TraitsOf<T>());
    } else {
        Attach(std::move(component), detail::TraitsOf<T>());
    }
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        // The type test is looked up once per component type; only the match is cast.
        if (c && !c->destroyPending() && IsA<T>(c.get())) return CastFound<T>(c.get());
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (c && IsA<T>(c.get())) out.push_back(CastFound<T>(c.get()));
    }
    return out;
}

template <class T>
void GameObject::CollectInChildren(bool includeInactive, std::vector<T*>& out, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (c && IsA<T>(c.get())) {
            out.push_back(CastFound<T>(c.get()));
            if (firstOnly) return;
        }
    }
    for (const auto& child : children_) {
        child->CollectInChildren(includeInactive, out, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(includeInactive, out, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(includeInactive, out, false);
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (auto* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

}  // namespace engine
