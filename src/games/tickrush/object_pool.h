#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace ZeltorKorvo::Tundrel {

// Pre-makes a few copies of each template and hands them out by name or at random,
// making new copies (bearing the template's exact name) once those are used up.
class ObjectPool : public engine::Component {
public:
    static constexpr std::size_t kCopySuffixLength = 7;

    static inline engine::Ref<ObjectPool> Instance;

    std::vector<engine::Ref<engine::GameObject>> ObjectPrefabs;
    std::vector<int> AmountToBuffer;
    bool InitializeOnStart = true;
    int DefaultBufferAmount = 3;

    std::vector<std::vector<engine::Ref<engine::GameObject>>> PooledObjects;
    engine::Ref<engine::GameObject> containerObject;

    void Awake() override;
    void Start() override;

    void Init();
    void PoolObject(engine::GameObject* obj);
    engine::GameObject* GetObjectForType(const std::string& objectType, bool onlyPooled, const std::string& appendToName = "");
    engine::GameObject* GetRandomObject(bool onlyPooled);

private:
    engine::GameObject* Take(std::size_t index, bool onlyPooled);
};

}  // namespace ZeltorKorvo::Tundrel
