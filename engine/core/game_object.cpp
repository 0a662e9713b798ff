/*
 * Builds, wires, messages, searches and copies the objects of a scene tree. CreateWith, Attach and
 * AttachTransform set ownership and back pointers first, then report World::HierarchyChanged, and
 * then leave activation to the current World, at once or deferred. The searches walk active
 * objects in the active scene and then in the persistent one. Instantiate rebuilds a subtree
 * through the same creation calls while activation is suspended.
 */
#include "engine/core/game_object.h"

#include <string_view>

#include "engine/core/block_pool.h"
#include "engine/core/clone_context.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {

namespace {
const std::string kCloneSuffix = "(Clone)";

// Goes by index and reads the size again at each step, because a callback that adds a component
// can reallocate the vector and would invalidate iterators.
void NotifyChildrenChanged(GameObject* parent) {
    if (!parent) return;
    const auto& list = parent->components();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->isActiveAndEnabled()) list[i]->OnTransformChildrenChanged();
    }
}
}  // namespace

GameObject::GameObject() { isGameObject_ = true; }

namespace {
// Built on first use. GameObject is final, so each single new asks for exactly the block size
// given here.
detail::BlockPool& ObjectPool() {
    static detail::BlockPool pool(sizeof(GameObject));
    return pool;
}
}  // namespace

void* GameObject::operator new(std::size_t size) { return ObjectPool().Allocate(size); }
void GameObject::operator delete(void* p, std::size_t size) { ObjectPool().Free(p, size); }

GameObject::~GameObject() {
    // Children first, then the components (the transform last).
    World::HierarchyChanged();
    // The pops that follow free components from the highest index down, so index 0, the transform,
    // outlives the others; clearing the vector would leave that order to the library.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::CreateWith(std::string objectName, Transform* parent, std::unique_ptr<Transform> transform,
                                   const detail::ComponentTraits& traits) {
    World* w = World::Current();
    if (!w) {
        Log::Error("GameObject::Create(\"" + objectName + "\"): no player is running; boot a Player first");
        return nullptr;
    }
    // The constructor is private, so make_unique cannot call it.
    auto owned = std::unique_ptr<GameObject>(new GameObject());
    GameObject* go = owned.get();
    go->name = std::move(objectName);
    // These raw pointers must be taken before the transform is moved into components_, which
    // empties the unique_ptr. A transform is also a component, so its own transform_ points to
    // itself.
    transform->gameObject_ = go;
    transform->transform_ = transform.get();
    transform->traits_ = &traits;
    go->transform_ = transform.get();
    go->components_.reserve(2);
    go->components_.push_back(std::move(transform));
    // A parent transform that has no object yet counts as no parent, and the new object becomes a
    // root.
    GameObject* parentObject = parent ? parent->gameObject() : nullptr;
    if (parentObject) {
        go->parent_ = parentObject;
        go->scene_ = parentObject->scene_;
        parentObject->children_.push_back(std::move(owned));
        // The parent's components hear of the child before UpdateActive runs, so the child's
        // activeInHierarchy_ still has its initial false when the callbacks start.
        NotifyChildrenChanged(parentObject);
    } else {
        go->scene_ = w->activeScene();
        go->scene_->roots_.push_back(std::move(owned));
    }
    World::HierarchyChanged();
    w->UpdateActive(go);
    return go;
}

// Takes ownership and fills in the back pointers before any activation, since callbacks may use
// them at once. On an inactive object the component is only stored.
Component* GameObject::Attach(std::unique_ptr<Component> component, const detail::ComponentTraits& traits) {
    Component* c = component.get();
    c->gameObject_ = this;
    c->transform_ = transform_;
    c->traits_ = &traits;
    components_.push_back(std::move(component));
    World::HierarchyChanged();
    if (activeInHierarchy_) {
        World* w = World::Current();
        if (w && w->activationSuspended()) {
            w->DeferActivation(c);
        } else if (w) {
            w->ActivateComponent(c);
        }
    }
    return c;
}

// Replaces the transform in slot 0 while the object, its children and its other components stay.
// The local pose is copied and the old transform deactivated while it is still the object's
// transform.
Component* GameObject::AttachTransform(std::unique_ptr<Transform> transform, const detail::ComponentTraits& traits) {
    Transform* old = transform_;
    Transform* t = transform.get();
    if (old) {
        t->SetLocalPosition(old->localPosition());
        t->SetLocalRotation(old->localRotation());
        t->SetLocalScale(old->localScale());
        World* w = World::Current();
        if (w) w->DeactivateComponent(old);
    }
    t->gameObject_ = this;
    t->traits_ = &traits;
    transform_ = t;
    // The children's poses were worked out through the old transform.
    t->ForgetPosesBelow();
    // Keeps the old transform alive until slot 0, transform_ and every component point to the new
    // one; only then does the reset free it.
    std::unique_ptr<Component> previous = std::move(components_[0]);
    components_[0] = std::move(transform);
    // Slot 0 already holds the new transform, so this loop also sets its pointer to itself.
    for (const auto& c : components_) c->transform_ = t;
    World::HierarchyChanged();
    previous.reset();
    if (activeInHierarchy_) {
        World* w = World::Current();
        if (w && w->activationSuspended()) {
            w->DeferActivation(t);
        } else if (w) {
            w->ActivateComponent(t);
        }
    }
    return t;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (World* w = World::Current()) w->UpdateActive(this);
}

// An inactive object delivers nothing and so counts as having no receiver, which logs an error
// under RequireReceiver.
void GameObject::SendMessage(const std::string& message, const std::any& argument, SendMessageOptions options) {
    bool received = false;
    if (activeInHierarchy_) {
        for (std::size_t i = 0; i < components_.size(); ++i) {
            if (components_[i]->ReceiveMessage(message, argument)) received = true;
        }
    }
    if (!received && options == SendMessageOptions::RequireReceiver) {
        Log::Error("SendMessage \"" + message + "\" has no receiver on \"" + name +
                   "\"; register a handler or pass SendMessageOptions::DontRequireReceiver");
    }
}

void GameObject::BroadcastMessage(const std::string& message, const std::any& argument, SendMessageOptions options) {
    bool received = false;
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        // Skipping an inactive object also skips its whole subtree, because its children are never
        // pushed.
        if (!go->activeInHierarchy_) continue;
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            if (go->components_[i]->ReceiveMessage(message, argument)) received = true;
        }
        // Pushed in reverse so that the first child is popped first: for children A and B, A and
        // its subtree are handled before B. The list is read after the handlers ran, so an active
        // child they added here gets the message too.
        for (auto it = go->children_.rbegin(); it != go->children_.rend(); ++it) stack.push_back(it->get());
    }
    if (!received && options == SendMessageOptions::RequireReceiver) {
        Log::Error("BroadcastMessage \"" + message + "\" has no receiver under \"" + name +
                   "\"; register a handler or pass SendMessageOptions::DontRequireReceiver");
    }
}

namespace {
// Visits a parent before its children, in sibling order, and leaves out the subtree of an inactive
// object. A visitor returns true to stop, and that true is passed up through every level.
template <class F>
bool WalkActive(GameObject* go, const F& visit) {
    if (!go->activeInHierarchy()) return false;
    if (visit(go)) return true;
    // By index: the walks only read, and a list of the children per object cost more than
    // the walk itself.
    const Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        if (WalkActive(t->GetChild(i)->gameObject(), visit)) return true;
    }
    return false;
}

template <class F>
void WalkLoadedScenes(const F& visit) {
    World* w = World::Current();
    if (!w) return;
    for (Scene* scene : {w->activeScene(), w->persistentScene()}) {
        if (!scene) continue;
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (WalkActive(root, visit)) return;
        }
    }
}
}  // namespace

GameObject* GameObject::Find(const std::string& nameOrPath) {
    GameObject* found = nullptr;
    if (nameOrPath.find('/') == std::string::npos) {
        WalkLoadedScenes([&](GameObject* go) {
            if (go->name == nameOrPath) found = go;
            return found != nullptr;
        });
        return found;
    }
    std::string_view path = nameOrPath;
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // "/Canvas/Panel/Text" has lost its leading slash here and splits into "Canvas" and
    // "Panel/Text". Without a further slash, substr takes the whole text as the root's name and
    // rest stays empty.
    std::size_t slash = path.find('/');
    std::string first(path.substr(0, slash));
    std::string rest = slash == std::string_view::npos ? std::string() : std::string(path.substr(slash + 1));
    World* w = World::Current();
    if (!w) return nullptr;
    for (Scene* scene : {w->activeScene(), w->persistentScene()}) {
        if (!scene) continue;
        for (GameObject* root : scene->GetRootGameObjects()) {
            // Roots may share a name, so one whose path leads nowhere does not end the search; the
            // next match is tried.
            if (root->name != first || !root->activeInHierarchy()) continue;
            if (rest.empty()) return root;
            Transform* t = root->transform()->Find(rest);
            // activeInHierarchy takes in every ancestor's flag, so this one check covers the whole
            // path.
            if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& t) {
    GameObject* found = nullptr;
    WalkLoadedScenes([&](GameObject* go) {
        if (go->tag == t) found = go;
        return found != nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& t) {
    std::vector<GameObject*> out;
    WalkLoadedScenes([&](GameObject* go) {
        if (go->tag == t) out.push_back(go);
        // False keeps the walk going, so every match is collected.
        return false;
    });
    return out;
}

// --- Instantiate ---

namespace {
// Turns the result of Clone into an owned Transform. The old owner lets go only after the cast
// succeeds; a null or unsuitable copy logs an error and falls back to a plain Transform copied
// from the source, without any subclass data.
std::unique_ptr<Transform> CopyTransform(const Transform* src, std::unique_ptr<Component> copy) {
    if (auto* t = dynamic_cast<Transform*>(copy.get())) {
        copy.release();
        return std::unique_ptr<Transform>(t);
    }
    Log::Error("Instantiate: the transform of \"" + src->name() +
               "\" cannot be copied; give its class a copy constructor or override Clone");
    return std::make_unique<Transform>(*src);
}
}  // namespace

GameObject* Object::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original) {
        Log::Error("Object::Instantiate: the original is null (a dead Ref?); check it before copying");
        return nullptr;
    }
    World* w = World::Current();
    if (!w) {
        Log::Error("Object::Instantiate: no player is running");
        return nullptr;
    }
    // Holds back activation until the whole subtree is built and ctx.Apply has run, so that no
    // component wakes in a half-made copy.
    w->SuspendActivation();
    detail::CloneContext ctx;
    // Copies one object (not yet placed in any parent list when parent is null).
    struct Copier {
        detail::CloneContext& ctx;
        GameObject* Copy(const GameObject* src, Transform* parentTransform) {
            auto transform = CopyTransform(src->transform(), src->transform()->Clone());
            Transform* t = transform.get();
            GameObject* dst = GameObject::CreateWith(src->name, parentTransform, std::move(transform),
                                                     *src->transform()->traits_);
            dst->tag = src->tag;
            dst->layer = src->layer;
            dst->activeSelf_ = src->activeSelf_;
            ctx.Map(src, dst);
            ctx.Map(src->transform(), t);
            // Starts at 1 because index 0 is the transform, which is already copied and mapped.
            for (std::size_t i = 1; i < src->components_.size(); ++i) {
                const Component* c = src->components_[i].get();
                std::unique_ptr<Component> copy = c->Clone();
                if (!copy) {
                    Log::Error(std::string("Instantiate: component ") + c->traits_->typeName + " of \"" + src->name +
                               "\" cannot be copied; give it a copy constructor or override Clone");
                    // The copy goes on without this component, and no pair is recorded for it.
                    continue;
                }
                Component* added = dst->Attach(std::move(copy), *c->traits_);
                ctx.Map(c, added);
            }
            for (const auto& child : src->children_) Copy(child.get(), t);
            return dst;
        }
    };
    Copier copier{ctx};
    GameObject* copy = copier.Copy(original, parent);
    // Runs after the recursion, when the pairs for the entire subtree have been recorded.
    ctx.Apply();
    // Only the top object is renamed: "Enemy" becomes "Enemy(Clone)", and its children keep their
    // names.
    copy->name += kCloneSuffix;
    // Without a parent the copied local pose would be read as a world pose. An original at local x
    // 1 under an unrotated, unscaled parent at x 10 stands at 11, so the copy is moved there.
    // Scale stays the copied local one.
    if (!parent) {
        copy->transform_->SetPosition(original->transform_->position());
        copy->transform_->SetRotation(original->transform_->rotation());
    } else if (worldPositionStays) {
        copy->transform_->SetPosition(original->transform_->position());
        copy->transform_->SetRotation(original->transform_->rotation());
    }
    // Callbacks run by ResumeActivation may destroy the copy; the Ref then gives null where the
    // raw pointer would dangle.
    Ref<GameObject> alive(copy);
    w->ResumeActivation();
    return alive.Get();
}

}  // namespace engine
