#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/event_interfaces.h"

namespace engine::ui {

// Delivers UI events to handler components.
class ExecuteEvents {
public:
    // Calls `f` on every enabled component of `target` (active) that implements H.
    // True when at least one did. The component list is walked as a snapshot of Refs, so
    // handlers may add or destroy components.
    template <class H, class F>
    static bool Execute(GameObject* target, F f) {
        if (!target || !target->activeInHierarchy()) return false;
        std::vector<Ref<Component>> handlers;
        for (const auto& c : target->components()) {
            if (Object::As<H>(c.get()) && c->isActiveAndEnabled()) handlers.emplace_back(c.get());
        }
        bool any = false;
        for (const auto& r : handlers) {
            Component* c = r.Get();
            if (!c || !c->isActiveAndEnabled()) continue;
            f(Object::As<H>(c));
            any = true;
        }
        return any;
    }

    // The first object from `root` upwards with a live handler of H, or nullptr.
    template <class H>
    static GameObject* GetEventHandler(GameObject* root) {
        for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent()) {
            GameObject* go = t->gameObject();
            if (!go->activeInHierarchy()) continue;
            for (const auto& c : go->components()) {
                if (Object::As<H>(c.get()) && c->isActiveAndEnabled()) return go;
            }
        }
        return nullptr;
    }

    // Executes on the first object from `root` upwards that handles H; returns it.
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* root, F f) {
        GameObject* handler = GetEventHandler<H>(root);
        if (handler) Execute<H>(handler, f);
        return handler;
    }
};

}  // namespace engine::ui
