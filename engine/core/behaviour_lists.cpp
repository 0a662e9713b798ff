#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine::detail {

namespace {
// How far ahead of the walk the memory is asked for the lines the callbacks will read:
// with tens of thousands of components they no longer fit the cache, and a walk that
// waits for each line in turn spends most of its time waiting.
constexpr std::size_t kAhead = 32;
}  // namespace

int& BehaviourLists::Slot(Component* c, Which which) {
    switch (which) {
        case kFixed: return c->fixedSlot_;
        case kUpdate: return c->updateSlot_;
        case kLate: break;
    }
    return c->lateSlot_;
}

void BehaviourLists::Add(Component* c) {
    if (c->traits_->hasFixedUpdate) AddTo(kFixed, c);
    if (c->traits_->hasUpdate) AddTo(kUpdate, c);
    if (c->traits_->hasLateUpdate) AddTo(kLate, c);
}

void BehaviourLists::Remove(Component* c) {
    RemoveFrom(kFixed, c);
    RemoveFrom(kUpdate, c);
    RemoveFrom(kLate, c);
}

void BehaviourLists::AddTo(Which which, Component* c) {
    int& slot = Slot(c, which);
    if (slot >= 0) return;
    List& list = lists_[which];
    slot = static_cast<int>(list.items.size());
    list.items.push_back(c);
}

void BehaviourLists::RemoveFrom(Which which, Component* c) {
    int& slot = Slot(c, which);
    if (slot < 0) return;
    List& list = lists_[which];
    list.items[static_cast<std::size_t>(slot)] = nullptr;
    slot = -1;
    ++list.holes;
}

void BehaviourLists::Compact(Which which) {
    List& list = lists_[which];
    if (list.holes == 0) return;
    // Holes are closed once per pass, so removing many components costs one sweep.
    std::size_t out = 0;
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        Component* c = list.items[i];
        if (!c) continue;
        Slot(c, which) = static_cast<int>(out);
        list.items[out++] = c;
    }
    list.items.resize(out);
    list.holes = 0;
}

void BehaviourLists::Run(Which which) {
    List& list = lists_[which];
    ++list.walking;
    std::size_t n = list.items.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The component first; once it is in, its transform's local pose, which most
        // frame callbacks move.
        if (i + 2 * kAhead < n) __builtin_prefetch(list.items[i + 2 * kAhead]);
        if (i + kAhead < n) {
            if (const Component* next = list.items[i + kAhead]) {
                if (const Transform* t = next->transform()) t->PrefetchPose();
            }
        }
        Component* c = list.items[i];
        if (!c) continue;
        switch (which) {
            case kFixed: c->FixedUpdate(); break;
            case kUpdate: c->Update(); break;
            case kLate: c->LateUpdate(); break;
        }
    }
    --list.walking;
    if (list.walking == 0) Compact(which);
}

int BehaviourLists::Count(Which which) const {
    const List& list = lists_[which];
    return static_cast<int>(list.items.size()) - list.holes;
}

void BehaviourLists::Clear() {
    for (int w = 0; w < 3; ++w) {
        for (Component* c : lists_[w].items) {
            if (c) Slot(c, static_cast<Which>(w)) = -1;
        }
        lists_[w].items.clear();
        lists_[w].holes = 0;
    }
}

}  // namespace engine::detail
