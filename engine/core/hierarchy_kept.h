#pragma once

#include <cstdint>

#include "engine/core/world.h"

namespace engine {

// A value worked out from the loaded objects (a walk's findings, a lookup up the parent
// chain), kept while World::hierarchyVersion reads the same and, when the owner has one,
// its own count of changes does too. A kept pointer is never stale while the version
// holds: freeing an object changes it.
template <class T>
class HierarchyKept {
public:
    // The kept value, or what `compute` gives when anything it was worked out from changed.
    template <class Compute>
    const T& Get(Compute&& compute, std::uint64_t ownChanges = 0) {
        const std::uint64_t version = World::hierarchyVersion();
        if (!known_ || version_ != version || ownChanges_ != ownChanges) {
            value_ = compute();
            version_ = version;
            ownChanges_ = ownChanges;
            known_ = true;
        }
        return value_;
    }
    // The kept value while it holds, else nullptr.
    const T* Peek() const { return known_ && version_ == World::hierarchyVersion() ? &value_ : nullptr; }
    // Works the value out again at the next Get.
    void Forget() { known_ = false; }

private:
    T value_{};
    std::uint64_t version_ = 0;
    std::uint64_t ownChanges_ = 0;
    bool known_ = false;
};

}  // namespace engine
