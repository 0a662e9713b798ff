#pragma once

#include <functional>
#include <vector>

#include "engine/core/member_key.h"

namespace engine {

class Component;

namespace detail {
struct InvokeEntry {
    Component* owner = nullptr;
    MemberKey key;
    std::function<void()> call;
    float due = 0.0f;
    float rate = 0.0f;  // > 0: repeating
    bool cancelled = false;
};
}  // namespace detail

// The delayed and repeating calls of components (Invoke, InvokeRepeating) of one run,
// keyed by owner and member; each owner counts its pending calls.
class DelayedCalls {
public:
    void Schedule(detail::InvokeEntry entry);
    // Every pending call of `owner`, or only those of `key` when given.
    void Cancel(Component* owner, const detail::MemberKey* key);
    bool Has(const Component* owner, const detail::MemberKey* key) const;
    int pendingCount() const;
    // Runs the calls due at game time `now` (a repeating call is due again `rate` later);
    // calls scheduled meanwhile wait for the next run.
    void RunDue(float now);
    void Clear() { entries_.clear(); }

private:
    std::vector<detail::InvokeEntry> entries_;
};

}  // namespace engine
