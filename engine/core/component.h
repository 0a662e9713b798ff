#pragma once

#include <any>
#include <functional>
#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/member_key.h"
#include "engine/core/object.h"
#include "engine/core/routine_handle.h"

namespace engine {

class Component;
class GameObject;
class Routine;
class Transform;

namespace detail {
struct RoutineTask;
class BehaviourLists;
// What AddComponent<T> learns about T at compile time: which frame callbacks it
// overrides (only those are called each frame) and how to copy it.
struct ComponentTraits {
    bool hasStart = false;
    bool hasFixedUpdate = false;
    bool hasUpdate = false;
    bool hasLateUpdate = false;
    std::unique_ptr<Component> (*copy)(const Component&) = nullptr;
    const char* typeName = "Component";
};
template <class T>
const ComponentTraits& TraitsOf();
extern const ComponentTraits kDefaultTraits;
// A readable type name for messages; the pointer stays valid for the run of the program.
const char* DemangledName(const char* mangled);
}  // namespace detail

// Whether a message by name must reach at least one handler (else an error is logged).
enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };
std::string ToString(SendMessageOptions value);
void PrintTo(SendMessageOptions value, std::ostream* os);

// Base of everything attached to a GameObject.
//
// Life cycle (the same for every component, pinned by tests):
// - Awake: once, when the object is first active in the hierarchy (even if the
//   component itself is disabled). Objects made by a scene builder, a prefab factory
//   or Instantiate wake after the builder/factory/copy has finished, so fields it
//   sets are in place. AddComponent on an active object wakes the new component at once.
// - OnEnable: each time the component becomes enabled while its object is active in
//   the hierarchy (right after Awake the first time).
// - Start: once, before the component's first FixedUpdate/Update, at the start of the
//   next fixed or update phase after its first OnEnable. A component enabled during
//   Update therefore starts on the next frame.
// - FixedUpdate (each fixed step), Update, LateUpdate: every frame while enabled and
//   active, only for components that override them, in the order the components started
//   (a component disabled and enabled again moves to the end).
// - OnDisable: when the component is disabled, its object leaves the hierarchy's active
//   set, or it is about to be destroyed (only if it was enabled).
// - OnDestroy: when the destruction is applied at the end of the frame (only if Awake ran).
// Entering (activation: Awake, OnEnable) runs parent-first; leaving (OnDisable, then
// OnDestroy) runs children-first; within an object components go in the order added.
// Deactivating the object stops the component's routines; disabling the component does
// not. Delayed calls (Invoke) survive deactivation and end with the component's
// destruction.
//
// Constructors run before the component is attached: use Awake for set-up that needs
// gameObject(). A component is copied by Instantiate through Clone(), which uses the
// copy constructor when T has one; override Clone for anything else.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;
    // Components come from one run of memory in the order they are made, each beside the
    // one made before it, so a frame's walk over them reads few lines (see BlockArena).
    // Over-aligned types use the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);
    static void* operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
    static void operator delete(void* p, std::size_t size, std::align_val_t alignment) {
        ::operator delete(p, size, alignment);
    }

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const { return transform_; }
    // The GameObject's name.
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const { return live_; }

    // Life-cycle callbacks; see above for when they run.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // After the object (or an ancestor) got a new parent.
    virtual void OnTransformParentChanged() {}
    // After a direct child was added, removed or reordered.
    virtual void OnTransformChildrenChanged() {}

    // A copy of this component, not attached; nullptr when it cannot be copied.
    virtual std::unique_ptr<Component> Clone() const;

    // Shortcuts to the GameObject.
    template <class T>
    T* GetComponent() const;
    bool CompareTag(const std::string& tag) const;

    // --- Routines (see engine/routine/wait.h) ---
    // Runs the routine's first step now; later steps run in the frame's routine phase.
    // The routine belongs to this component: it stops when the object is deactivated
    // and when the component is destroyed. Refused (error, invalid handle) while the
    // object is inactive; the routine is then left to the caller.
    RoutineHandle StartRoutine(Routine&& routine);
    // Stops one routine of this component; a finished or unknown handle is ignored.
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // --- Delayed calls of this component's own member functions (scaled time) ---
    // Calls `method` once after delaySeconds; each call adds one pending call.
    template <class T>
    void Invoke(void (T::*method)(), float delaySeconds);
    // Calls `method` after delaySeconds and then every repeatRate seconds (> 0).
    template <class T>
    void InvokeRepeating(void (T::*method)(), float delaySeconds, float repeatRate);
    // Cancels every pending call of `method` on this component.
    template <class T>
    void CancelInvoke(void (T::*method)());
    // Cancels all pending calls of this component.
    void CancelInvoke();
    template <class T>
    bool IsInvoking(void (T::*method)()) const;
    bool IsInvoking() const;

    // --- Messages by name ---
    // Registers a handler for GameObject::SendMessage/BroadcastMessage. Register in
    // Awake: handlers are not copied by Instantiate.
    template <class T>
    void RegisterMessage(std::string message, void (T::*method)());
    void RegisterMessage(std::string message, std::function<void(const std::any&)> handler);
    // Calls this component's handlers of `message`; false when it has none.
    bool ReceiveMessage(const std::string& message, const std::any& argument);

protected:
    // Copies carry no attachment, no routines and no pending calls; `enabled` is kept.
    Component(const Component& other);

private:
    friend class GameObject;
    friend class Object;
    friend class World;
    friend class detail::BehaviourLists;
    friend class DelayedCalls;
    friend class Scheduler;
    void ScheduleInvoke(detail::MemberKey key, std::function<void()> call, float delay, float rate);
    void CancelInvokeKey(const detail::MemberKey& key);
    bool IsInvokingKey(const detail::MemberKey& key) const;

    GameObject* gameObject_ = nullptr;
    const detail::ComponentTraits* traits_ = &detail::kDefaultTraits;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;
    bool startQueued_ = false;
    int fixedSlot_ = -1;
    int updateSlot_ = -1;
    int lateSlot_ = -1;
    int invokeCount_ = 0;
    std::vector<detail::RoutineTask*> routines_;
    std::unique_ptr<std::vector<std::pair<std::string, std::function<void(const std::any&)>>>> messages_;
};

namespace detail {
template <class T>
const ComponentTraits& TraitsOf() {
    static const ComponentTraits traits = [] {
        ComponentTraits t;
        t.hasStart = !std::is_same_v<decltype(&T::Start), void (Component::*)()>;
        t.hasFixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
        t.hasUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        t.hasLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
        if constexpr (std::is_copy_constructible_v<T>) {
            t.copy = [](const Component& c) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(c));
            };
        }
        t.typeName = DemangledName(typeid(T).name());
        return t;
    }();
    return traits;
}
}  // namespace detail

template <class T>
void Component::Invoke(void (T::*method)(), float delaySeconds) {
    static_assert(std::is_base_of_v<Component, T>);
    T* self = static_cast<T*>(this);
    ScheduleInvoke(detail::MemberKey::Of(method), [self, method] { (self->*method)(); }, delaySeconds, 0.0f);
}

template <class T>
void Component::InvokeRepeating(void (T::*method)(), float delaySeconds, float repeatRate) {
    static_assert(std::is_base_of_v<Component, T>);
    T* self = static_cast<T*>(this);
    ScheduleInvoke(detail::MemberKey::Of(method), [self, method] { (self->*method)(); }, delaySeconds,
                   repeatRate > 0.0f ? repeatRate : -1.0f);
}

template <class T>
void Component::CancelInvoke(void (T::*method)()) {
    CancelInvokeKey(detail::MemberKey::Of(method));
}

template <class T>
bool Component::IsInvoking(void (T::*method)()) const {
    return IsInvokingKey(detail::MemberKey::Of(method));
}

template <class T>
void Component::RegisterMessage(std::string message, void (T::*method)()) {
    static_assert(std::is_base_of_v<Component, T>);
    T* self = static_cast<T*>(this);
    RegisterMessage(std::move(message), [self, method](const std::any&) { (self->*method)(); });
}

}  // namespace engine

// GameObject completes Component's templates.
#include "engine/core/game_object.h"
