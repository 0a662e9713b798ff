/*
 * Keeps a queue of switched-off copies for each template, pooled_[i] belonging to
 * objectPrefabs[i]. Init fills the queues through PoolObject; later a name or a random draw picks
 * an index, and Take hands out the front of that queue or makes a new copy. The container Ref
 * doubles as the initialized flag, so requests before Init give null or false.
 */
#include "engine/core/object_pool.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

Ref<ObjectPool>& Last() {
    static Ref<ObjectPool> last;
    return last;
}

}  // namespace

ObjectPool* ObjectPool::Instance() { return Last().Get(); }

void ObjectPool::Awake() {
    Last() = this;
    random_.seed(randomSeed == 0 ? 1u : randomSeed);
}

void ObjectPool::Start() {
    if (initializeOnStart && !initialized()) Init();
}

void ObjectPool::OnDestroy() {
    // An older pool that dies must not clear the entry of a newer one.
    if (Last().Get() == this) Last() = nullptr;
}

void ObjectPool::Init() {
    // Container and lists must exist before the loop, because PoolObject refuses a copy without
    // them.
    container_ = GameObject::Create("ObjectPool");
    pooled_.assign(objectPrefabs.size(), {});
    for (std::size_t i = 0; i < objectPrefabs.size(); ++i) {
        GameObject* prefab = objectPrefabs[i].Get();
        if (!prefab) continue;
        // With three templates, amountToBuffer {5} and a default of 3, the counts are 5, 3 and 3.
        const int count = i < amountToBuffer.size() ? amountToBuffer[i] : defaultBufferAmount;
        for (int n = 0; n < count; ++n) {
            GameObject* copy = Object::Instantiate(prefab);
            // PoolObject matches by name, so the "(Clone)" ending has to go first, or the copy
            // would stay active outside the pool.
            copy->name = prefab->name;
            PoolObject(copy);
        }
    }
}

bool ObjectPool::PoolObject(GameObject* obj) {
    if (!obj || !container_) return false;
    // Templates that share a name all feed the first one's list.
    for (std::size_t i = 0; i < objectPrefabs.size() && i < pooled_.size(); ++i) {
        if (!objectPrefabs[i] || objectPrefabs[i]->name != obj->name) continue;
        obj->SetActive(false);
        obj->transform()->SetParent(container_->transform(), true);
        pooled_[i].push_back(obj);
        return true;
    }
    return false;
}

GameObject* ObjectPool::Take(std::size_t index, bool onlyPooled) {
    auto& list = pooled_[index];
    while (!list.empty()) {
        GameObject* obj = list.front().Get();
        list.erase(list.begin());
        if (!obj || obj->destroyPending()) continue;  // destroyed while pooled
        obj->transform()->SetParent(nullptr, true);
        obj->SetActive(true);
        return obj;
    }
    GameObject* prefab = objectPrefabs[index].Get();
    if (onlyPooled || !prefab) return nullptr;
    GameObject* copy = Object::Instantiate(prefab);
    copy->name = prefab->name;
    return copy;
}

GameObject* ObjectPool::GetObjectForType(const std::string& objectType, bool onlyPooled) {
    if (!container_) return nullptr;
    for (std::size_t i = 0; i < objectPrefabs.size() && i < pooled_.size(); ++i) {
        if (objectPrefabs[i] && objectPrefabs[i]->name == objectType) return Take(i, onlyPooled);
    }
    return nullptr;
}

GameObject* ObjectPool::GetRandomObject(bool onlyPooled) {
    if (!container_ || pooled_.empty()) return nullptr;
    // The draw includes empty template slots, which give null. The check above keeps size() - 1
    // from wrapping round.
    std::uniform_int_distribution<std::size_t> pick(0, pooled_.size() - 1);
    return Take(pick(random_), onlyPooled);
}

int ObjectPool::PooledCount(std::size_t index) const {
    return index < pooled_.size() ? static_cast<int>(pooled_[index].size()) : 0;
}

GameObject* ObjectPool::container() const { return container_.Get(); }

}  // namespace engine
