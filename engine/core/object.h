#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/type_match_cache.h"

namespace engine {

class GameObject;
class Transform;
class World;

// Base of every engine object that can be referred to by Ref<T> and destroyed.
// Objects belong to the current Player's world; they are created through
// GameObject::Create, GameObject::AddComponent and Instantiate, never with new.
class Object {
public:
    virtual ~Object();

    // Unique among the objects of one player run; a copy gets a new id.
    int GetInstanceID() const { return instanceId_; }

    // Marks the object for destruction at the end of the frame (after LateUpdate and the
    // end-of-frame waits). Until then it stays usable; its Refs test false from then on.
    // A GameObject takes its children and components with it. With a delay the object
    // is destroyed at the end of the frame in which `delaySeconds` of scaled time passed.
    // Destroying a Transform is refused (destroy its GameObject).
    static void Destroy(Object* object, float delaySeconds = 0.0f);
    static void Destroy(const RefBase& object, float delaySeconds = 0.0f) { Destroy(object.GetObject(), delaySeconds); }

    // Moves the object's root GameObject to the persistent scene "KeepAcrossScenes", so it
    // survives single-mode scene loads. A component stands for its GameObject.
    static void KeepAcrossScenes(Object* object);

    // Copies `original` and its whole subtree (objects, components, active flags,
    // transforms) under `parent` (nullptr: a root of the active scene at the original's
    // world pose). The copy's name is the original's plus "(Clone)" (7 characters).
    // Refs inside the copied components that point into the copied subtree are moved
    // to the copies. Awake/OnEnable of the copy run inside this call. Components are
    // copied through Component::Clone (their copy constructor by default).
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                                   bool worldPositionStays = false);
    // Copies the component's GameObject and returns the matching component of the copy.
    template <class T>
    static T* Instantiate(const T* original, Transform* parent = nullptr, bool worldPositionStays = false);

    // The first live object of type T in the loaded scenes (active scene first, then the
    // persistent one), in hierarchy order; inactive ones only when asked.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    // The objects and components of the loaded scenes that `keep` accepts, in the order
    // FindObjectsOfType gives, appended to `out`. `keep` must not change the scenes.
    static void FindObjectsWhere(bool (*keep)(const Object*), std::vector<Object*>& out, bool includeInactive = false);
    // The components of the active objects of the loaded scenes for which `kind` gives
    // other than 0, each with that value, in the same order; the objects themselves are not
    // asked. `kind` must not change the scenes, and its answer must depend on the
    // component's type alone: each component keeps the last answer it was given.
    struct Kinded {
        Object* object;
        int kind;
    };
    static void FindComponentsWhere(int (*kind)(const Object*), std::vector<Kinded>& out);

    // True between Destroy and the end of the frame that applies it.
    bool destroyPending() const { return destroyPending_; }

    // dynamic_cast<T*>(object), with the type test made once per dynamic type: for the
    // loops over every component of every object that each frame runs.
    template <class T>
    static T* As(Object* object) {
        return object && IsA<T>(object) ? CastFound<T>(object) : nullptr;
    }
    template <class T>
    static const T* As(const Object* object) {
        return As<T>(const_cast<Object*>(object));
    }

protected:
    Object();
    // Copies carry no identity: a new instance id and no Refs.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;

private:
    friend class RefBase;
    friend class World;
    friend class detail::CloneContext;
    friend class GameObject;
    friend class Component;
    detail::ObjectLife* Life() const;
    // The objects of the loaded scenes that `keep` accepts, in hierarchy order (only the
    // first with firstOnly).
    static void CollectAll(bool includeInactive, bool firstOnly, bool (*keep)(const Object*), std::vector<Object*>& out);
    static bool CollectIn(GameObject* object, bool includeInactive, bool firstOnly, bool (*keep)(const Object*),
                          std::vector<Object*>& out);
    static void CollectKindsIn(GameObject* object, int (*kind)(const Object*), std::vector<Kinded>& out);
    // Whether dynamic_cast<const T*> succeeds on the object, asked once per dynamic type.
    template <class T>
    static bool IsA(const Object* object);
    template <class T>
    static T* CastFound(Object* object);
    static int FindIndexInObject(const Object* component);
    static Object* ComponentAt(GameObject* object, int index);

    // The object's transform: a GameObject's own, a component's object's. It comes first,
    // beside the table of calls, so that a frame callback and the transform it reaches lie
    // in the component's first sixteen bytes (see BlockArena).
    Transform* transform_ = nullptr;
    int instanceId_ = 0;
    bool destroyPending_ = false;
    bool isGameObject_ = false;
    mutable detail::ObjectLife* life_ = nullptr;
    // The answer FindComponentsWhere last had of `kindAsked_` for this object.
    mutable int (*kindAsked_)(const Object*) = nullptr;
    mutable int kindGiven_ = 0;
};

template <class T>
T* Object::Instantiate(const T* original, Transform* parent, bool worldPositionStays) {
    static_assert(std::is_base_of_v<Object, T>);
    if constexpr (std::is_same_v<T, GameObject>) {
        return Instantiate(static_cast<const GameObject*>(original), parent, worldPositionStays);
    } else {
        if (!original) return Instantiate(static_cast<const GameObject*>(nullptr), parent, worldPositionStays), nullptr;
        int index = FindIndexInObject(original);
        GameObject* copy = Instantiate(original->gameObject(), parent, worldPositionStays);
        return copy ? dynamic_cast<T*>(ComponentAt(copy, index)) : nullptr;
    }
}

template <class T>
bool Object::IsA(const Object* object) {
    // The answer depends on the dynamic type alone, so it is kept for the program's run.
    static TypeMatchCache known;
    const std::type_info& type = typeid(*object);
    int match = known.Find(type);
    if (match == TypeMatchCache::kUnknown) {
        match = dynamic_cast<const T*>(object) ? 1 : 0;
        known.Store(type, match);
    }
    return match == 1;
}

template <class T>
T* Object::CastFound(Object* object) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return static_cast<T*>(object);
    } else {
        return dynamic_cast<T*>(object);
    }
}

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    std::vector<Object*> found;
    CollectAll(includeInactive, true, &IsA<T>, found);
    return found.empty() ? nullptr : CastFound<T>(found.front());
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<Object*> found;
    CollectAll(includeInactive, false, &IsA<T>, found);
    std::vector<T*> out;
    out.reserve(found.size());
    for (Object* o : found) out.push_back(CastFound<T>(o));
    return out;
}

}  // namespace engine
