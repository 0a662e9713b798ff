#pragma once

#include <unordered_map>
#include <unordered_set>

#include "engine/core/ref.h"

namespace engine::detail {

// Active while Object::Instantiate copies a subtree: notes every Ref copied meanwhile and
// then points the ones aimed into the original subtree at the matching copies.
class CloneContext {
public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    static CloneContext* Current() { return current_; }
    void Track(RefBase* ref) { tracked_.insert(ref); }
    void Untrack(RefBase* ref) { tracked_.erase(ref); }
    void Map(const Object* original, Object* copy) { map_[original] = copy; }
    // Retargets the noted Refs; ends the tracking.
    void Apply();

private:
    static CloneContext* current_;
    CloneContext* previous_ = nullptr;
    std::unordered_set<RefBase*> tracked_;
    std::unordered_map<const Object*, Object*> map_;
};

}  // namespace engine::detail
