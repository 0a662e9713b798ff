/*
 * Reuses copies of template objects instead of making a new one for every spawn. Each original has
 * a pool with two lists: Spawn takes a copy from the resting list, or instantiates one, and notes
 * it as issued. Despawn finds the copy among the issued ones, deactivates it and parks it under
 * the pool's inactive container. The lists hold weak Refs, so copies destroyed elsewhere are
 * dropped when a list is pruned.
 */
#include "engine/core/template_pool.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

struct Pool {
    Ref<GameObject> original;
    Ref<GameObject> container;
    std::vector<Ref<GameObject>> resting;
    std::vector<Ref<GameObject>> issued;
};

std::vector<Pool>& Pools() {
    static std::vector<Pool> pools;
    return pools;
}

// Also drops objects whose destroy is pending: their Refs still test true until the end of the
// frame, but they must not be handed out again.
void Prune(std::vector<Ref<GameObject>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const Ref<GameObject>& r) { return !r || r->destroyPending(); }),
               list.end());
}

Pool* Find(const GameObject* original) {
    auto& pools = Pools();
    // Pools of destroyed originals go first. Erasing shifts the others, so a Pool pointer from an
    // earlier Find must not be kept across this call.
    pools.erase(std::remove_if(pools.begin(), pools.end(), [](const Pool& p) { return !p.original; }), pools.end());
    for (Pool& p : pools) {
        if (p.original.Get() == original) return &p;
    }
    return nullptr;
}

}  // namespace

GameObject* TemplatePool::Spawn(const GameObject* original, const Vector3& position, const Quaternion& rotation) {
    if (!original) return nullptr;
    Pool* pool = Find(original);
    if (!pool) {
        // The container starts null and is made at the first Despawn.
        Pools().push_back(Pool{const_cast<GameObject*>(original), nullptr, {}, {}});
        pool = &Pools().back();
    }
    Prune(pool->resting);
    Prune(pool->issued);
    GameObject* copy = nullptr;
    if (!pool->resting.empty()) {
        copy = pool->resting.back().Get();
        pool->resting.pop_back();
        // Taken out of the inactive container, under which it could not become active in the
        // hierarchy.
        copy->transform()->SetParent(nullptr, true);
    } else {
        copy = Object::Instantiate(original);
        if (!copy) return nullptr;
        copy->name = original->name;
    }
    // A reused copy is placed while still inactive, so what runs on activation sees the new
    // position and rotation.
    copy->transform()->SetPosition(position);
    copy->transform()->SetRotation(rotation);
    copy->SetActive(true);
    pool->issued.push_back(copy);
    return copy;
}

bool TemplatePool::Despawn(GameObject* copy) {
    if (!copy) return false;
    for (Pool& pool : Pools()) {
        auto it = std::find_if(pool.issued.begin(), pool.issued.end(),
                               [copy](const Ref<GameObject>& r) { return r.Get() == copy; });
        if (it == pool.issued.end()) continue;
        pool.issued.erase(it);
        // Also true when an earlier container was destroyed, in which case a new one is made.
        if (!pool.container) {
            GameObject* container = GameObject::Create("Pool: " + (pool.original ? pool.original->name : ""));
            if (!container) return false;
            container->SetActive(false);
            pool.container = container;
        }
        copy->SetActive(false);
        copy->transform()->SetParent(pool.container->transform(), true);
        pool.resting.push_back(copy);
        return true;
    }
    // No pool has this object as issued, so it is destroyed instead of kept.
    Object::Destroy(copy);
    return false;
}

int TemplatePool::RestingCount(const GameObject* original) {
    Pool* pool = Find(original);
    if (!pool) return 0;
    // Pruned first, so destroyed copies are not counted.
    Prune(pool->resting);
    return static_cast<int>(pool->resting.size());
}

void TemplatePool::Reset() { Pools().clear(); }

}  // namespace engine
