/*
 * Keeps switched-off copies of templates ready for reuse. Init fills one list per entry of
 * ObjectPrefabs, PoolObject finds an object's list by its name, and Take serves both getters. One
 * index means the same template in ObjectPrefabs, PooledObjects and AmountToBuffer, so the
 * templates must keep their order after Init.
 */
#include "src/games/tickrush/object_pool.h"

#include "engine/core/random.h"

namespace ZeltorKorvo::Tundrel {

void ObjectPool::Awake() { Instance = engine::Ref<ObjectPool>(this); }

void ObjectPool::Start() {
    // With InitializeOnStart off, Init has to be called separately; until then both getters return
    // nullptr and PoolObject does nothing.
    if (InitializeOnStart) Init();
}

void ObjectPool::Init() {
    containerObject = engine::Ref<engine::GameObject>(engine::GameObject::Create("ObjectPool"));
    PooledObjects.assign(ObjectPrefabs.size(), {});
    for (std::size_t i = 0; i < ObjectPrefabs.size(); ++i) {
        // The empty slot keeps its empty list, so the indexes after it stay aligned.
        if (!ObjectPrefabs[i]) continue;
        // With three templates and amounts {5, 2}, the third gets DefaultBufferAmount copies.
        const int count = i < AmountToBuffer.size() ? AmountToBuffer[i] : DefaultBufferAmount;
        for (int n = 0; n < count; ++n) {
            engine::GameObject* copy = engine::Object::Instantiate(ObjectPrefabs[i].Get());
            // Named before pooling, because PoolObject leaves an object alone when its name
            // matches no template.
            copy->name = ObjectPrefabs[i]->name;
            PoolObject(copy);
        }
    }
}

void ObjectPool::PoolObject(engine::GameObject* obj) {
    if (!containerObject || obj == nullptr) return;
    for (std::size_t i = 0; i < ObjectPrefabs.size() && i < PooledObjects.size(); ++i) {
        if (!ObjectPrefabs[i] || ObjectPrefabs[i]->name != obj->name) continue;
        obj->SetActive(false);
        obj->transform()->SetParent(containerObject->transform(), true);
        PooledObjects[i].emplace_back(obj);
        return;
    }
}

engine::GameObject* ObjectPool::Take(std::size_t index, bool onlyPooled) {
    auto& list = PooledObjects[index];
    // Hands out the copy that was pooled first; entries whose Ref has gone empty are dropped on
    // the way.
    while (!list.empty()) {
        engine::Ref<engine::GameObject> first = list.front();
        list.erase(list.begin());
        if (!first) continue;
        first->transform()->SetParent(nullptr, true);
        first->SetActive(true);
        return first.Get();
    }
    if (onlyPooled) return nullptr;
    engine::GameObject* copy = engine::Object::Instantiate(ObjectPrefabs[index].Get());
    std::string name = copy->name;
    // Cuts the suffix from the copy's name, so an 11-character name keeps its first 4, and
    // PoolObject can later match it to its template.
    if (name.size() >= kCopySuffixLength) name.resize(name.size() - kCopySuffixLength);
    copy->name = name;
    return copy;
}

engine::GameObject* ObjectPool::GetObjectForType(const std::string& objectType, bool onlyPooled, const std::string&) {
    for (std::size_t i = 0; i < ObjectPrefabs.size() && i < PooledObjects.size(); ++i) {
        if (ObjectPrefabs[i] && ObjectPrefabs[i]->name == objectType) return Take(i, onlyPooled);
    }
    return nullptr;
}

engine::GameObject* ObjectPool::GetRandomObject(bool onlyPooled) {
    if (!containerObject || PooledObjects.empty()) return nullptr;
    // The result is used directly as an index, so Range must leave out its upper bound.
    const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(PooledObjects.size())));
    if (!ObjectPrefabs[index]) return nullptr;
    return Take(index, onlyPooled);
}

}  // namespace ZeltorKorvo::Tundrel
