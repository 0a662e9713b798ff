/*
 * Keeps pending calls in one list in scheduling order and runs the due ones. Cancelling only marks
 * an entry, and RunDue erases marked ones after its walk, so indexes hold while calls run. An
 * owner's invokeCount_ must drop exactly once per entry, when it is marked.
 */
#include "engine/core/delayed_calls.h"

#include <utility>

#include "engine/core/component.h"

namespace engine {

void DelayedCalls::Schedule(detail::InvokeEntry entry) {
    ++entry.owner->invokeCount_;
    entries_.push_back(std::move(entry));
}

void DelayedCalls::Cancel(Component* owner, const detail::MemberKey* key) {
    for (auto& e : entries_) {
        if (e.cancelled || e.owner != owner) continue;
        if (key && e.key != *key) continue;
        e.cancelled = true;
        --owner->invokeCount_;
    }
}

bool DelayedCalls::Has(const Component* owner, const detail::MemberKey* key) const {
    for (const auto& e : entries_) {
        if (!e.cancelled && e.owner == owner && (!key || e.key == *key)) return true;
    }
    return false;
}

int DelayedCalls::pendingCount() const {
    int n = 0;
    for (const auto& e : entries_) n += e.cancelled ? 0 : 1;
    return n;
}

void DelayedCalls::RunDue(float now) {
    std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        detail::InvokeEntry& e = entries_[i];
        if (e.cancelled || now < e.due) continue;
        // Copied because the call may schedule more and reallocate the list that holds it.
        std::function<void()> call = e.call;
        if (e.rate > 0.0f) {
            // Counted from the due time, not from now: due 1.0 at rate 0.5, run at 1.2, is next
            // due at 1.5.
            e.due += e.rate;
        } else {
            e.cancelled = true;
            --e.owner->invokeCount_;
        }
        call();  // may add entries: `e` is not used after this
    }
    std::erase_if(entries_, [](const detail::InvokeEntry& e) { return e.cancelled; });
}

}  // namespace engine
