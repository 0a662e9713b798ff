/*
 * Runs the life of objects and components: waking, starting, updating, destroying and changing
 * scenes. A component that goes live gets Awake once and then OnEnable; its first Start waits in
 * pendingStarts_, and RunStarts then puts it in the update lists. Destruction is queued and
 * applied in two steps, callbacks first and freeing after. The queues hold Refs that are looked up
 * again on use, because callbacks can free what is waiting. State flags are set before the
 * callbacks they guard, so nested calls do not repeat them.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <span>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace engine {

World* World::current_ = nullptr;

namespace {
const char kPersistentSceneName[] = "KeepAcrossScenes";
// Bounds the passes in ApplyDestroys, since an OnDestroy that keeps queueing objects would never
// let it end; what is left stays queued for the next call.
constexpr int kMaxDestroyRounds = 64;

}  // namespace

// Parents come before their children, so walking the result backwards visits children first, which
// TearDown relies on.
void World::Preorder(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (std::size_t i = 0; i < go->children_.size(); ++i) Preorder(go->children_[i].get(), out);
}

World::World()
    : active_(std::make_unique<Scene>("", -1)), persistent_(std::make_unique<Scene>(kPersistentSceneName, -1)) {
    HierarchyChanged();
}

World::~World() {
    Shutdown();
    if (current_ == this) current_ = nullptr;
    HierarchyChanged();
}

void World::MakeCurrent() {
    current_ = this;
    HierarchyChanged();
    hooks_.AdoptPending();
}

void World::ReleaseCurrent() {
    if (current_ == this) current_ = nullptr;
    HierarchyChanged();
}

// --- Activation ---

void World::UpdateActive(GameObject* go) {
    if (go->tornDown_) return;  // its OnDisable/OnDestroy already ran; it is freed at the sweep
    // A root has no parent to ask, so its scene stands in: nothing in a scene that is not loaded
    // can become active.
    bool parentActive = go->parent_ ? go->parent_->activeInHierarchy_ : (go->scene_ && go->scene_->loaded_);
    bool should = go->activeSelf_ && parentActive;
    if (should && !go->activeInHierarchy_) {
        // Only switching on waits during a suspension; switching off below happens at once.
        // ResumeActivation calls this method again, so the flags as they are then decide.
        if (suspended_ > 0) {
            DeferActivation(go);
            return;
        }
        ActivateTree(go);
    } else if (!should && go->activeInHierarchy_) {
        DeactivateTree(go);
    }
}

void World::ActivateTree(GameObject* root) {
    if (root->children_.empty()) {  // the common case, without allocations
        if (!root->activeSelf_ || root->activeInHierarchy_) return;
        root->activeInHierarchy_ = true;
        HierarchyChanged();
        for (std::size_t i = 0; i < root->components_.size(); ++i) {
            // A callback of an earlier component may have switched the object off; the rest must
            // not wake then.
            if (!root->activeInHierarchy_) break;
            ActivateComponent(root->components_[i].get());
        }
        return;
    }
    // First the flags of the whole subtree, then the callbacks, so an Awake already sees its
    // children as active.
    std::vector<GameObject*> nodes;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        // An object switched off itself cuts off everything below it.
        if (!go->activeSelf_ || go->activeInHierarchy_) continue;
        go->activeInHierarchy_ = true;
        HierarchyChanged();
        nodes.push_back(go);
        // Pushed in reverse so that they come off the stack in sibling order.
        for (auto it = go->children_.rbegin(); it != go->children_.rend(); ++it) stack.push_back(it->get());
    }
    for (GameObject* go : nodes) {
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            if (!go->activeInHierarchy_) break;
            ActivateComponent(go->components_[i].get());
        }
    }
}

void World::DeactivateTree(GameObject* root) {
    std::vector<GameObject*> nodes;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        if (!go->activeInHierarchy_) continue;
        go->activeInHierarchy_ = false;
        HierarchyChanged();
        nodes.push_back(go);
        for (auto it = go->children_.rbegin(); it != go->children_.rend(); ++it) stack.push_back(it->get());
    }
    // Backwards, so children are disabled before their parents, the opposite of activation.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        GameObject* go = *it;
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            if (go->activeInHierarchy_) break;
            Component* c = go->components_[i].get();
            DeactivateComponent(c);
            // Not part of DeactivateComponent, which returns early for a component that is not
            // live; routines of a disabled component end here as well.
            if (!c->routines_.empty() && runner_) runner_->StopOwnedBy(c);
        }
    }
}

void World::ActivateComponent(Component* c) {
    // Awake does not depend on enabled_: a disabled component on an active object still gets it,
    // once.
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    // Checked after Awake, which may have disabled the component or switched its object off.
    if (c->enabled_ && !c->live_ && c->gameObject_ && c->gameObject_->activeInHierarchy_) {
        c->live_ = true;
        OnComponentLive(c);
        c->OnEnable();
    }
}

void World::DeactivateComponent(Component* c) {
    if (!c->live_) return;
    c->live_ = false;
    OnComponentDead(c);
    c->OnDisable();
}

void World::OnComponentLive(Component* c) {
    const auto& t = *c->traits_;
    if (c->started_) {
        lists_.Add(c);
        return;
    }
    // Nothing to call later, so it counts as started without passing through the queue.
    if (!t.hasStart && !t.hasFixedUpdate && !t.hasUpdate && !t.hasLateUpdate) {
        c->started_ = true;
        return;
    }
    // Keeps a component that is switched off and on before its Start from being queued twice.
    if (!c->startQueued_) {
        c->startQueued_ = true;
        pendingStarts_.emplace_back(c);
    }
}

void World::OnComponentDead(Component* c) { lists_.Remove(c); }

void World::DeferActivation(GameObject* object) { deferredObjects_.emplace_back(object); }

void World::DeferActivation(Component* component) { deferredComponents_.emplace_back(component); }

void World::ResumeActivation() {
    if (suspended_ == 0) return;
    // Suspensions nest; only the outermost resume lets the waiting objects wake.
    if (--suspended_ > 0) return;
    while (!deferredObjects_.empty() || !deferredComponents_.empty()) {
        // Taken out first, because callbacks may defer more while this runs; the outer loop picks
        // those up.
        auto objects = std::move(deferredObjects_);
        deferredObjects_.clear();
        for (auto& ref : objects) {
            if (GameObject* go = ref.Get()) UpdateActive(go);
        }
        auto components = std::move(deferredComponents_);
        deferredComponents_.clear();
        for (auto& ref : components) {
            Component* c = ref.Get();
            // Activating an object has often woken this component already; ActivateComponent then
            // does nothing.
            if (c && c->gameObject_ && c->gameObject_->activeInHierarchy_) ActivateComponent(c);
        }
    }
}

// --- Frame phases ---

void World::RunStarts() {
    // A Start may create components; theirs run in this same call, so they join the update lists
    // without waiting for a later one.
    while (!pendingStarts_.empty()) {
        std::vector<Ref<Component>> batch;
        batch.swap(startBatch_);
        batch.swap(pendingStarts_);  // pendingStarts_ takes the spare capacity
        for (auto& ref : batch) {
            Component* c = ref.Get();
            if (!c) continue;
            c->startQueued_ = false;
            // Switched off before its Start: with startQueued_ cleared above, going live again
            // queues it afresh.
            if (!c->live_ || c->started_) continue;
            c->started_ = true;
            if (c->traits_->hasStart) c->Start();
            // Start may have disabled the component, which must then stay out of the update lists.
            if (c->live_) lists_.Add(c);
        }
        batch.clear();
        if (startBatch_.capacity() < batch.capacity()) startBatch_.swap(batch);
    }
}

void World::RunFixedUpdate() { lists_.Run(detail::BehaviourLists::kFixed); }
void World::RunUpdate() { lists_.Run(detail::BehaviourLists::kUpdate); }
void World::RunLateUpdate() { lists_.Run(detail::BehaviourLists::kLate); }

void World::RunDelayedCalls() {
    float now = Time::time();
    delayedCalls_.RunDue(now);

    if (!delayedDestroys_.empty()) {
        std::vector<Ref<Object>> due;
        std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
            if (!d.object) return true;
            // Due times are in scaled time: a delay of 1.5 asked for at 2.0 falls due at 3.5, and
            // a time scale of 0 holds it back.
            if (now < d.due) return false;
            due.push_back(d.object);
            return true;
        });
        for (auto& ref : due) {
            // A delay of 0 only queues it; the object lives on until the next ApplyDestroys.
            if (Object* o = ref.Get()) QueueDestroy(o, 0.0f);
        }
    }
}

// --- Destroy ---

void World::QueueDestroy(Object* object, float delay) {
    if (delay > 0.0f) {
        delayedDestroys_.push_back({Ref<Object>(object), Time::time() + delay});
        return;
    }
    // Repeated requests collapse into one. A delayed request does not set this flag, so an earlier
    // destroy can overtake it; its Ref is then empty and RunDelayedCalls drops it.
    if (object->destroyPending_) return;
    object->destroyPending_ = true;
    destroyQueue_.emplace_back(object);
}

void World::ApplyDestroys() {
    for (int round = 0; round < kMaxDestroyRounds && !destroyQueue_.empty(); ++round) {
        std::vector<Ref<Object>> batch;
        batch.swap(destroyBatch_);
        batch.swap(destroyQueue_);  // the queue takes the spare capacity
        // Callbacks first for the whole batch, then each sibling list is swept once, so
        // destroying many children of one parent stays linear.
        std::vector<Ref<GameObject>> removals;
        removals.swap(removals_);
        for (auto& ref : batch) {
            Object* o = ref.Get();
            if (!o) continue;
            if (o->isGameObject_) {
                auto* go = static_cast<GameObject*>(o);
                // Torn down earlier in this batch along with an ancestor, whose removal frees it
                // too.
                if (go->tornDown_) continue;
                TearDown(go);
                removals.emplace_back(go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                DestroyComponentNow(c);
            }
        }
        for (auto& ref : removals) {
            // A sweep frees all dead siblings at once, so the Refs of the others come back empty
            // here and their list is not swept again.
            if (GameObject* go = ref.Get()) SweepSiblings(go);
        }
        removals.clear();
        removals_.swap(removals);
        batch.clear();
        if (destroyBatch_.capacity() < batch.capacity()) destroyBatch_.swap(batch);
    }
}

void World::SweepSiblings(GameObject* go) {
    GameObject* parent = go->parent_;
    auto* list = parent ? &parent->children_ : (go->scene_ ? &go->scene_->roots_ : nullptr);
    if (!list) return;
    // Stable, so the survivors keep their sibling order.
    auto firstDead = std::stable_partition(list->begin(), list->end(),
                                           [](const std::unique_ptr<GameObject>& g) { return !g->tornDown_; });
    std::vector<std::unique_ptr<GameObject>> dead;
    dead.swap(sweepScratch_);
    dead.assign(std::make_move_iterator(firstDead), std::make_move_iterator(list->end()));
    list->erase(firstDead, list->end());
    HierarchyChanged();
    // Freed only once the list holds living objects alone, so no destructor runs in the middle of
    // the erase.
    dead.clear();  // frees them
    sweepScratch_.swap(dead);
    if (parent) {
        // Told once per sweep, however many children went.
        for (std::size_t i = 0; i < parent->components_.size(); ++i) {
            Component* c = parent->components_[i].get();
            if (c->live_) c->OnTransformChildrenChanged();
        }
    }
}

void World::TearDown(GameObject* root) {
    // A childless object is walked through this one-element array, which spares allocating a
    // vector.
    GameObject* single[1] = {root};
    std::vector<GameObject*> many;
    if (!root->children_.empty()) Preorder(root, many);
    std::span<GameObject*> nodes = many.empty() ? std::span<GameObject*>(single) : std::span<GameObject*>(many);
    // Leaving runs children-first: OnDisable for the whole subtree, then OnDestroy.
    for (GameObject* go : nodes) go->activeInHierarchy_ = false;
    HierarchyChanged();
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        GameObject* go = *it;
        for (std::size_t i = 0; i < go->components_.size(); ++i) DeactivateComponent(go->components_[i].get());
    }
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        GameObject* go = *it;
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            // OnDestroy pairs with Awake: a component that never woke gets none, and clearing the
            // flag keeps a second call away.
            if (c->awoken_) {
                c->awoken_ = false;
                c->OnDestroy();
            }
        }
    }
    for (GameObject* go : nodes) {
        go->destroyPending_ = true;
        // Set after the callbacks. From here UpdateActive and both ways of destroying pass the
        // object over, though its memory stays until the sweep.
        go->tornDown_ = true;
        for (auto& c : go->components_) {
            c->destroyPending_ = true;
            if (!c->routines_.empty() && runner_) runner_->StopOwnedBy(c.get());
            if (c->invokeCount_ > 0) delayedCalls_.Cancel(c.get(), nullptr);
        }
    }
}

// Does at once what ApplyDestroys does in batches: the sweep frees the object before this returns,
// so the caller's pointer is dead afterwards.
void World::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->tornDown_) return;
        TearDown(go);
        SweepSiblings(go);
        return;
    }
    if (auto* c = dynamic_cast<Component*>(object)) DestroyComponentNow(c);
}

void World::DestroyComponentNow(Component* c) {
    if (!c->gameObject_) return;
    GameObject* go = c->gameObject_;
    DeactivateComponent(c);
    if (c->awoken_) {
        c->awoken_ = false;
        c->OnDestroy();
    }
    if (!c->routines_.empty() && runner_) runner_->StopOwnedBy(c);
    if (c->invokeCount_ > 0) delayedCalls_.Cancel(c, nullptr);
    // Searched only after the callbacks, which may have changed the component list.
    for (auto it = go->components_.begin(); it != go->components_.end(); ++it) {
        if (it->get() == c) {
            // Held outside the list while it is erased, so the component is destroyed when the
            // list no longer contains it.
            std::unique_ptr<Component> owned = std::move(*it);
            go->components_.erase(it);
            HierarchyChanged();
            owned.reset();
            break;
        }
    }
}

void World::KeepAcrossScenes(GameObject* root) {
    if (root->scene_ == persistent_.get()) return;
    Scene* from = root->scene_;
    std::unique_ptr<GameObject> owned;
    if (from) {
        for (auto it = from->roots_.begin(); it != from->roots_.end(); ++it) {
            if (it->get() == root) {
                owned = std::move(*it);
                from->roots_.erase(it);
                break;
            }
        }
    }
    // Only a root is found in its scene's root list; an object with a parent stays where it is.
    if (!owned) return;
    std::vector<GameObject*> nodes;
    Preorder(root, nodes);
    for (GameObject* go : nodes) go->scene_ = persistent_.get();
    persistent_->roots_.push_back(std::move(owned));
    HierarchyChanged();
}

// --- Scenes ---

void World::RequestLoad(const std::string& name, std::shared_ptr<SceneLoadOperation> op) {
    if (scenes_.Index(name) < 0) {
        Log::Error("SceneManager::LoadScene: scene \"" + name +
                   "\" is not registered; register it with SceneManager::RegisterScene");
        if (op) {
            // Marked done as well as failed, so code waiting for the operation does not wait
            // forever.
            op->failed_ = true;
            op->done_ = true;
        }
        return;
    }
    // Only the latest request is kept; the operation it replaces ends here without its scene being
    // built.
    if (hasPending_ && pendingOp_ && pendingOp_ != op) pendingOp_->done_ = true;  // superseded
    hasPending_ = true;
    pendingScene_ = name;
    pendingOp_ = op;
    // Requested in frame 10, a plain load applies at the end of frame 10, one with an operation at
    // the end of frame 11; at the end of frame 10 its progress reads 0.9.
    pendingApplyFrame_ = Time::frameCount() + (op ? 1 : 0);
    if (op) op->applyFrame_ = pendingApplyFrame_;
}

void World::ApplySceneLoad() {
    if (!hasPending_) return;
    if (Time::frameCount() < pendingApplyFrame_) {
        if (pendingOp_) pendingOp_->progress_ = 0.9f;
        return;
    }
    // The request is copied out and cleared before the build, because callbacks during it may ask
    // for another load, which must stay pending.
    hasPending_ = false;
    std::string name = pendingScene_;
    auto op = std::move(pendingOp_);
    pendingOp_.reset();
    BuildScene(name, scenes_.Index(name));
    if (op) {
        op->progress_ = 1.0f;
        op->done_ = true;
    }
}

void World::TearDownScene(std::unique_ptr<Scene>& scene) {
    if (!scene) return;
    // Cleared before the callbacks: UpdateActive then refuses to switch on roots they add to this
    // scene.
    scene->loaded_ = false;
    for (GameObject* root : scene->GetRootGameObjects()) TearDown(root);
    // Objects made during the teardown never woke; they go with the scene.
    scene->roots_.clear();
    HierarchyChanged();
}

void World::BuildScene(const std::string& name, int index) {
    // The old scene is gone before the new one exists; objects in persistent_ are not touched.
    TearDownScene(active_);
    active_.reset();
    active_ = std::make_unique<Scene>(name, index);
    HierarchyChanged();
    const SceneBuilder* registered = scenes_.Builder(name);
    if (!registered) return;
    // A copy, because the builder may itself register scenes and so change the registry this
    // pointer leads into.
    SceneBuilder builder = *registered;
    // Objects wake only when the builder has returned, so an Awake can find everything the scene
    // contains.
    SuspendActivation();
    builder(*active_);
    ResumeActivation();
}

bool World::LoadSceneNow(const std::string& name) {
    if (inFrame_) {
        Log::Error("LoadSceneNow(\"" + name + "\"): refused inside a frame; use SceneManager::LoadScene");
        return false;
    }
    if (scenes_.Index(name) < 0) {
        Log::Error("LoadSceneNow: scene \"" + name + "\" is not registered; register it with SceneManager::RegisterScene");
        return false;
    }
    // Destroys asked for earlier run while their scene still stands; the second call takes those
    // queued during the change.
    ApplyDestroys();
    BuildScene(name, scenes_.Index(name));
    ApplyDestroys();
    return true;
}

void World::ApplyEndOfFrame() {
    ApplyDestroys();
    ApplySceneLoad();
    // Covers what was queued by the old scene's teardown and the new scene's first callbacks.
    ApplyDestroys();
}

void World::Shutdown() {
    World* previous = current_;
    // Callbacks during the teardown must find this world as the current one; the previous one
    // returns at the end.
    current_ = this;
    inFrame_ = false;
    suspended_ = 0;
    // Scenes go before the lists and queues, because disabling components still takes them out of
    // lists_; whatever their callbacks queue is dropped by the clears below.
    TearDownScene(active_);
    TearDownScene(persistent_);
    active_.reset();
    persistent_.reset();
    if (runner_) runner_->StopAll();
    lists_.Clear();
    pendingStarts_.clear();
    destroyQueue_.clear();
    delayedDestroys_.clear();
    delayedCalls_.Clear();
    deferredObjects_.clear();
    deferredComponents_.clear();
    if (pendingOp_) pendingOp_->done_ = true;
    pendingOp_.reset();
    hasPending_ = false;
    prefabs_.clear();
    scenes_.Clear();
    // Fresh empty scenes, so active_ and persistent_ are not null after a shutdown.
    active_ = std::make_unique<Scene>("", -1);
    persistent_ = std::make_unique<Scene>(kPersistentSceneName, -1);
    HierarchyChanged();
    hooks_.RunShutdown();
    current_ = previous == this ? this : previous;
}

}  // namespace engine
