#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

class GameObject;

// Ready copies of templates, handed out by name or at random. Init makes
// amountToBuffer[i] copies of template i (defaultBufferAmount where the array is
// shorter), each switched off under the container object "ObjectPool" and named exactly
// as its template. Taking a copy detaches it (keeping its world position) and switches it
// on; once a template's copies are used up a new one is made, unless onlyPooled is set.
// PoolObject hands a copy back.
class ObjectPool : public Component {
public:
    std::vector<Ref<GameObject>> objectPrefabs;
    std::vector<int> amountToBuffer;
    bool initializeOnStart = true;
    int defaultBufferAmount = 3;
    // Seeds the random choice of GetRandomObject.
    unsigned randomSeed = 1;

    // The pool created last (null once it is destroyed).
    static ObjectPool* Instance();

    void Init();
    bool initialized() const { return static_cast<bool>(container_); }
    // Switches obj off and keeps it under the container, in the list of the first
    // template with its name; other objects, or a call before Init, change nothing.
    // True when the object was taken in.
    bool PoolObject(GameObject* obj);
    // A copy of the first template named objectType; null for an unknown name, or when
    // its copies are used up and onlyPooled is set.
    GameObject* GetObjectForType(const std::string& objectType, bool onlyPooled = false);
    // A copy of a template drawn at random; null before Init, or when the drawn
    // template's copies are used up and onlyPooled is set (the draw is not repeated).
    GameObject* GetRandomObject(bool onlyPooled = false);
    // Ready copies of template i (0 for an index outside the templates).
    int PooledCount(std::size_t index) const;
    GameObject* container() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    GameObject* Take(std::size_t index, bool onlyPooled);

    Ref<GameObject> container_;
    std::vector<std::vector<Ref<GameObject>>> pooled_;
    std::minstd_rand random_;
};

}  // namespace engine
