#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <deque>
#include <string>
#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace ZeltorKorvo::UI {

// Copies of a template kept for reuse: items taken out are placed under a parent, items
// given back wait, deactivated, under the pool's own root ("[T] Pool"), first in first out.
template <class T>
class Pool {
public:
    // Makes the root under `parentObject` and `poolCapacity` idle copies of the template.
    Pool(engine::GameObject* itemPrefab, engine::Transform* parentObject, int poolCapacity)
        : _itemPrefab(itemPrefab), _parentObject(parentObject) {
        engine::GameObject* root = engine::GameObject::Create("[" + TypeName() + "] Pool");
        root->transform()->SetParent(parentObject, false);
        _poolRoot = root;
        for (int i = 0; i < poolCapacity; ++i) {
            engine::GameObject* copy = engine::Object::Instantiate(itemPrefab, root->transform(), false);
            copy->SetActive(false);
            _itemsQueue.push_back(copy->template GetComponent<T>());
        }
    }
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    // The oldest idle item, moved under the parent and activated; a new copy (in the
    // template's own active state) when none is idle.
    T* GetNext() {
        while (!_itemsQueue.empty()) {
            T* item = _itemsQueue.front().Get();
            _itemsQueue.pop_front();
            if (item == nullptr) continue;
            item->transform()->SetParent(_parentObject.Get(), false);
            item->gameObject()->SetActive(true);
            return item;
        }
        engine::GameObject* copy = engine::Object::Instantiate(_itemPrefab.Get(), _parentObject.Get(), false);
        return copy->template GetComponent<T>();
    }

    // Deactivates the item, puts it at the origin unrotated under the root and queues it.
    void Return(T* item) {
        if (item == nullptr || !_poolRoot) return;
        item->gameObject()->SetActive(false);
        item->transform()->SetPosition(engine::Vector3::Zero());
        item->transform()->SetLocalRotation(engine::Quaternion::Identity());
        item->transform()->SetParent(_poolRoot->transform(), false);
        _itemsQueue.push_back(item);
    }

    // Destroys the idle items and the root; items out of the pool are left alone.
    void Dispose() {
        for (auto& item : _itemsQueue) {
            if (T* live = item.Get()) engine::Object::Destroy(live->gameObject());
        }
        _itemsQueue.clear();
        if (_poolRoot) engine::Object::Destroy(_poolRoot.Get());
        _poolRoot = engine::Ref<engine::GameObject>();
        _itemPrefab = engine::Ref<engine::GameObject>();
        _parentObject = engine::Ref<engine::Transform>();
    }

    int Count() const { return static_cast<int>(_itemsQueue.size()); }
    engine::GameObject* poolRoot() const { return _poolRoot.Get(); }

private:
    // The component type's own name, without its namespaces.
    static std::string TypeName() {
        int status = 0;
        char* readable = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string name = status == 0 && readable != nullptr ? readable : typeid(T).name();
        std::free(readable);
        const auto colon = name.rfind("::");
        return colon == std::string::npos ? name : name.substr(colon + 2);
    }

    engine::Ref<engine::GameObject> _itemPrefab;
    engine::Ref<engine::Transform> _parentObject;
    engine::Ref<engine::GameObject> _poolRoot;
    std::deque<engine::Ref<T>> _itemsQueue;
};

}  // namespace ZeltorKorvo::UI
