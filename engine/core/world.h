#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/delayed_calls.h"
#include "engine/core/member_key.h"
#include "engine/core/ref.h"
#include "engine/core/run_hooks.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_registry.h"
#include "engine/core/prefabs.h"
#include "engine/core/routine_runner.h"

namespace engine {

class Component;
class GameObject;
class Object;

namespace detail {
// Components that override one frame callback, in order of first start. Removal leaves
// a hole that is closed after the pass, so the lists can change while they are walked.
class BehaviourLists {
public:
    enum Which { kFixed, kUpdate, kLate };
    void Add(Component* c);
    void Remove(Component* c);
    void Run(Which which);
    int Count(Which which) const;
    void Clear();

private:
    struct List {
        std::vector<Component*> items;
        int holes = 0;
        int walking = 0;
    };
    static int& Slot(Component* c, Which which);
    void AddTo(Which which, Component* c);
    void RemoveFrom(Which which, Component* c);
    void Compact(Which which);
    List lists_[3];
};
}  // namespace detail

// Everything of the object model that belongs to one run: the scenes, the frame lists,
// pending starts, destroys and delayed calls, the prefab registry, the link to the routine scheduler
// and the hooks that modules add to the run. The player owns it and makes it current; the
// static calls of GameObject, SceneManager, Prefabs and friends go to the current world.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current() { return current_; }
    // Changes whenever any world's loaded objects, their order, their components or which
    // of them are active change: a walk over the active objects may keep what it found
    // while this reads the same.
    static std::uint64_t hierarchyVersion() { return hierarchyVersion_; }
    // Also takes the end-of-run work queued while no run was current.
    void MakeCurrent();
    void ReleaseCurrent();

    // The run's routine scheduler (installed by the player; nullptr: routines cannot start).
    // It must outlive the world.
    RoutineRunner* routineRunner() const { return runner_; }
    void SetRoutineRunner(RoutineRunner* runner) { runner_ = runner; }
    RunHooks& hooks() { return hooks_; }
    SceneRegistry& scenes() { return scenes_; }
    const SceneRegistry& scenes() const { return scenes_; }
    DelayedCalls& delayedCalls() { return delayedCalls_; }
    Scene* activeScene() const { return active_.get(); }
    Scene* persistentScene() const { return persistent_.get(); }

    // --- Frame phases (the player calls them in order) ---
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    // Delayed calls and delayed destroys that are due.
    void RunDelayedCalls();
    // Destroys, then a pending scene load, then destroys requested while loading.
    void ApplyEndOfFrame();
    // Loads a scene right away (boot, tests); refused inside a frame.
    bool LoadSceneNow(const std::string& name);
    void SetInFrame(bool inFrame) { inFrame_ = inFrame; }
    // Tears every scene down (OnDisable, OnDestroy children-first) and frees it, then
    // runs the shutdown hooks (newest first) and drops every hook.
    void Shutdown();

    // --- Used by the object model ---
    // Called on each change hierarchyVersion follows.
    static void HierarchyChanged() { ++hierarchyVersion_; }
    void QueueDestroy(Object* object, float delay);
    void KeepAcrossScenes(GameObject* root);
    void OnComponentLive(Component* c);
    void OnComponentDead(Component* c);
    // Activation of new objects is held while > 0 (scene builders, prefab factories,
    // Instantiate) and done in creation order when the count returns to 0.
    void SuspendActivation() { ++suspended_; }
    void ResumeActivation();
    bool activationSuspended() const { return suspended_ > 0; }
    void DeferActivation(GameObject* object);
    void DeferActivation(Component* component);
    int nextInstanceId() { return ++lastInstanceId_; }
    int frameListCount(detail::BehaviourLists::Which which) const { return lists_.Count(which); }

    // --- Scenes (registered in scenes()) ---
    void RequestLoad(const std::string& name, std::shared_ptr<SceneLoadOperation> op);

    // --- Prefabs ---
    std::map<std::string, std::shared_ptr<const PrefabFactory>>& prefabs() { return prefabs_; }

    // Tears down and frees one object now (children-first callbacks).
    void DestroyNow(Object* object);
    // Brings the object's active-in-hierarchy flag in line with its own flag and its
    // parent's, running Awake/OnEnable or OnDisable (deferred while suspended).
    void UpdateActive(GameObject* object);
    // Awake (first time) and OnEnable of one component of an active object.
    void ActivateComponent(Component* component);
    void DeactivateComponent(Component* component);

private:
    void TearDown(GameObject* object);
    static void Preorder(GameObject* object, std::vector<GameObject*>& out);
    void DestroyComponentNow(Component* component);
    // Frees the torn-down objects among the siblings of `object`.
    void SweepSiblings(GameObject* object);
    void TearDownScene(std::unique_ptr<Scene>& scene);
    void ActivateTree(GameObject* object);
    void DeactivateTree(GameObject* object);
    void ApplyDestroys();
    void ApplySceneLoad();
    void BuildScene(const std::string& name, int index);

    static World* current_;
    // Objects live on the main thread only.
    static inline std::uint64_t hierarchyVersion_ = 0;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    detail::BehaviourLists lists_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<Object>> destroyQueue_;
    // Spare vectors reused frame after frame, so busy frames do not reallocate.
    std::vector<Ref<Component>> startBatch_;
    std::vector<Ref<Object>> destroyBatch_;
    std::vector<Ref<GameObject>> removals_;
    std::vector<std::unique_ptr<GameObject>> sweepScratch_;
    struct DelayedDestroy {
        Ref<Object> object;
        float due = 0.0f;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    DelayedCalls delayedCalls_;
    std::vector<Ref<GameObject>> deferredObjects_;
    std::vector<Ref<Component>> deferredComponents_;
    int suspended_ = 0;
    int lastInstanceId_ = 0;
    bool inFrame_ = false;
    SceneRegistry scenes_;
    std::string pendingScene_;
    std::shared_ptr<SceneLoadOperation> pendingOp_;
    int pendingApplyFrame_ = 0;
    bool hasPending_ = false;
    std::map<std::string, std::shared_ptr<const PrefabFactory>> prefabs_;
    RoutineRunner* runner_ = nullptr;
    RunHooks hooks_;
};

}  // namespace engine
