/*
 * Gives objects their ids and life blocks, passes destroy and keep requests on to the running
 * World, and walks the loaded scenes for searches. The walks go depth first from each root, active
 * scene before persistent scene: an object, then its components, then its children. CollectIn can
 * stop at the first match, while CollectKindsIn asks about components only and reuses each one's
 * last answer. The last two functions turn a component into its list position and back, which is
 * how a copy's matching component is found.
 */
#include "engine/core/object.h"

#include <string>

#include "engine/core/clone_context.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {

namespace {
int g_fallbackId = 0;

// Without a running World the ids come from a local counter that starts at 1.
int NextId() {
    if (World* w = World::Current()) return w->nextInstanceId();
    return ++g_fallbackId;
}
}  // namespace

Object::Object() : instanceId_(NextId()) {}

// The source is not read, so transform_, life_ and destroyPending_ start at their defaults and the
// copy gets its own life block on first use.
Object::Object(const Object&) : instanceId_(NextId()) {}

Object::~Object() {
    if (life_) {
        // Refs can outlive the object: they share this block and find null in it. With two Refs
        // left, refs drops from 3 to 2 here, and the last Ref to let go frees the block.
        life_->object = nullptr;
        if (--life_->refs == 0) detail::FreeLife(life_);
        life_ = nullptr;
    }
}

// The block is made on first request, so an object that no Ref ever pointed to has none.
detail::ObjectLife* Object::Life() const {
    if (!life_) {
        life_ = detail::NewLife();
        life_->object = const_cast<Object*>(this);
        life_->refs = 1;  // the object's own hold, given up when it dies
    }
    return life_;
}

void Object::Destroy(Object* object, float delaySeconds) {
    if (!object) return;
    World* w = World::Current();
    if (!w) {
        Log::Error("Object::Destroy: no player is running");
        return;
    }
    // Only the transform its GameObject currently uses is refused. The isGameObject_ test comes
    // first to spare GameObjects the dynamic_cast.
    if (auto* t = object->isGameObject_ ? nullptr : dynamic_cast<Transform*>(object);
        t && t->gameObject() && t->gameObject()->transform() == t) {
        Log::Error("Object::Destroy: a Transform cannot be destroyed on its own; destroy its GameObject (\"" +
                   t->name() + "\") instead");
        return;
    }
    w->QueueDestroy(object, delaySeconds);
}

void Object::KeepAcrossScenes(Object* object) {
    if (!object) return;
    World* w = World::Current();
    if (!w) {
        Log::Error("Object::KeepAcrossScenes: no player is running");
        return;
    }
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    }
    if (!go) return;
    GameObject* root = go->transform()->root()->gameObject();
    w->KeepAcrossScenes(root);
}

void Object::FindObjectsWhere(bool (*keep)(const Object*), std::vector<Object*>& out, bool includeInactive) {
    if (keep) CollectAll(includeInactive, false, keep, out);
}

void Object::CollectAll(bool includeInactive, bool firstOnly, bool (*keep)(const Object*), std::vector<Object*>& out) {
    World* w = World::Current();
    if (!w) return;
    for (Scene* scene : {w->activeScene(), w->persistentScene()}) {
        if (!scene) continue;
        // Nothing runs during the walk, so the scene's own lists are walked in place.
        for (const auto& root : scene->roots_) {
            if (CollectIn(root.get(), includeInactive, firstOnly, keep, out)) return;
        }
    }
}

// True when the walk is done (firstOnly and found).
bool Object::CollectIn(GameObject* go, bool includeInactive, bool firstOnly, bool (*keep)(const Object*),
                       std::vector<Object*>& out) {
    // An inactive object ends its whole branch; false lets the walk go on with its siblings.
    if (!includeInactive && !go->activeInHierarchy()) return false;
    if (keep(go)) {
        out.push_back(go);
        if (firstOnly) return true;
    }
    for (const auto& c : go->components()) {
        if (keep(c.get())) {
            out.push_back(c.get());
            if (firstOnly) return true;
        }
    }
    for (const auto& child : go->children_) {
        if (CollectIn(child.get(), includeInactive, firstOnly, keep, out)) return true;
    }
    return false;
}

void Object::FindComponentsWhere(int (*kind)(const Object*), std::vector<Kinded>& out) {
    World* w = World::Current();
    if (!w || !kind) return;
    for (Scene* scene : {w->activeScene(), w->persistentScene()}) {
        if (!scene) continue;
        for (const auto& root : scene->roots_) CollectKindsIn(root.get(), kind, out);
    }
}

void Object::CollectKindsIn(GameObject* go, int (*kind)(const Object*), std::vector<Kinded>& out) {
    if (!go->activeInHierarchy()) return;
    for (const auto& c : go->components()) {
        Object* o = c.get();
        // There is one slot per component: asking with f, f, g, f calls a function three times,
        // since g overwrites the answer of f. The null start value of kindAsked_ forces the first
        // call, as kind is not null here.
        if (o->kindAsked_ != kind) {
            o->kindGiven_ = kind(o);
            o->kindAsked_ = kind;
        }
        if (o->kindGiven_ != 0) out.push_back({o, o->kindGiven_});
    }
    for (const auto& child : go->children_) CollectKindsIn(child.get(), kind, out);
}

// Gives -1 for anything that is not a component on an object; ComponentAt turns that into null.
int Object::FindIndexInObject(const Object* component) {
    auto* c = dynamic_cast<const Component*>(component);
    if (!c || !c->gameObject()) return -1;
    const auto& list = c->gameObject()->components();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == c) return static_cast<int>(i);
    }
    return -1;
}

Object* Object::ComponentAt(GameObject* object, int index) {
    if (!object || index < 0 || index >= static_cast<int>(object->components().size())) return nullptr;
    return object->components()[static_cast<std::size_t>(index)].get();
}


}  // namespace engine
