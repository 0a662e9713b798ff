/*
 * Carries out the component operations that reach into the running world: leaving it on
 * destruction, switching on and off, and handing routines and delayed calls to the runner and the
 * call list. They look the world up through World::Current() when called, so a component may exist
 * or die while no world does. The frame slots, routines_ and invokeCount_ record what the world
 * still holds for this component, and let calls with nothing to undo return without searching.
 */
#include "engine/core/component.h"

#include <cxxabi.h>

#include <array>
#include <cstdlib>
#include <map>

#include "engine/core/block_arena.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/core/routine_runner.h"

namespace engine {

// A component left on these has no frame callback flagged and no copy function, so it joins no
// frame list and Clone gives nullptr.
const detail::ComponentTraits detail::kDefaultTraits{};

// Components come from the arena in the order they are made (see BlockArena).
void* Component::operator new(std::size_t size) { return detail::BlockArena::Components().Allocate(size); }

// The size must equal the one allocated, since the arena picks its free list by it. The virtual
// destructor makes a delete through a base pointer pass the full size.
void Component::operator delete(void* p, std::size_t size) { detail::BlockArena::Components().Free(p, size); }

const char* detail::DemangledName(const char* mangled) {
    // Keyed by the pointer, not the text. Map nodes never move, so names returned earlier stay
    // valid as others are added.
    static std::map<const char*, std::string> names;
    auto it = names.find(mangled);
    if (it != names.end()) return it->second.c_str();
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : mangled;
    // The demangler's buffer comes from malloc, so it is copied before this; after a failure it is
    // null and the mangled name is used.
    std::free(readable);
    return names.emplace(mangled, std::move(name)).first->second.c_str();
}

std::string ToString(SendMessageOptions value) {
    switch (value) {
        case SendMessageOptions::RequireReceiver: return "RequireReceiver";
        case SendMessageOptions::DontRequireReceiver: return "DontRequireReceiver";
    }
    return "SendMessageOptions(?)";
}

void PrintTo(SendMessageOptions value, std::ostream* os) { *os << ToString(value); }

// Members not listed take their initial values: slots at -1, not awake, default traits.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() {
    World* w = World::Current();
    if (!w) return;
    // A slot of 0 or more means a frame list still points here.
    if (fixedSlot_ >= 0 || updateSlot_ >= 0 || lateSlot_ >= 0) w->OnComponentDead(this);
    if (!routines_.empty() && w->routineRunner()) w->routineRunner()->ForgetOwner(this);
    routines_.clear();
    // Pending calls hold a raw pointer to this component, so they must be cancelled before it is
    // gone.
    if (invokeCount_ > 0) w->delayedCalls().Cancel(this, nullptr);
}

const std::string& Component::name() const {
    static const std::string kNone;
    return gameObject_ ? gameObject_->name : kNone;
}

bool Component::CompareTag(const std::string& tag) const { return gameObject_ && gameObject_->tag == tag; }

void Component::SetEnabled(bool enabled) {
    // The transform is a component too: disabling it logs an error, enabling it does nothing.
    if (gameObject_ && gameObject_->transform() == this) {
        if (!enabled) Log::Error("Component::SetEnabled: the Transform of \"" + name() + "\" cannot be disabled");
        return;
    }
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    World* w = World::Current();
    // Here only the flag changes, with no activation or deactivation.
    if (!w || !gameObject_ || !gameObject_->activeInHierarchy() || !awoken_) return;
    if (enabled) {
        w->ActivateComponent(this);
    } else {
        w->DeactivateComponent(this);
    }
}

std::unique_ptr<Component> Component::Clone() const { return traits_->copy ? traits_->copy(*this) : nullptr; }

RoutineHandle Component::StartRoutine(Routine&& routine) {
    World* w = World::Current();
    if (!w || !w->routineRunner()) {
        Log::Error("Component::StartRoutine: no player is running");
        return {};
    }
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        Log::Error("StartRoutine: \"" + name() + "\" is inactive; a routine cannot start on an inactive object");
        return {};
    }
    // The routine is moved only once both checks have passed, so a refused one stays intact.
    return w->routineRunner()->StartOwned(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) {
    if (!handle.valid() || routines_.empty()) return;
    World* w = World::Current();
    if (w && w->routineRunner()) w->routineRunner()->StopOwned(this, handle);
}

void Component::StopAllRoutines() {
    if (routines_.empty()) return;
    World* w = World::Current();
    if (w && w->routineRunner()) w->routineRunner()->StopOwnedBy(this);
}

void Component::ScheduleInvoke(detail::MemberKey key, std::function<void()> call, float delay, float rate) {
    World* w = World::Current();
    if (!w) {
        Log::Error("Component::Invoke: no player is running");
        return;
    }
    // Zero marks a single call from Invoke. InvokeRepeating turns any rate not above 0 into -1,
    // which is how a bad one is recognised here.
    if (rate < 0.0f) {
        Log::Error("InvokeRepeating on \"" + name() + "\": the repeat rate must be above 0");
        return;
    }
    detail::InvokeEntry e;
    e.owner = this;
    e.key = key;
    e.call = std::move(call);
    // A negative delay counts as none: at time 10, -2 gives due 10 and 0.5 gives 10.5.
    e.due = Time::time() + (delay > 0.0f ? delay : 0.0f);
    e.rate = rate;
    w->delayedCalls().Schedule(std::move(e));
}

void Component::CancelInvokeKey(const detail::MemberKey& key) {
    if (invokeCount_ == 0) return;
    if (World* w = World::Current()) w->delayedCalls().Cancel(this, &key);
}

void Component::CancelInvoke() {
    if (invokeCount_ == 0) return;
    if (World* w = World::Current()) w->delayedCalls().Cancel(this, nullptr);
}

bool Component::IsInvokingKey(const detail::MemberKey& key) const {
    if (invokeCount_ == 0) return false;
    World* w = World::Current();
    return w && w->delayedCalls().Has(this, &key);
}

bool Component::IsInvoking() const { return invokeCount_ > 0; }

void Component::RegisterMessage(std::string message, std::function<void(const std::any&)> handler) {
    if (!messages_) messages_ = std::make_unique<std::vector<std::pair<std::string, std::function<void(const std::any&)>>>>();
    messages_->emplace_back(std::move(message), std::move(handler));
}

bool Component::ReceiveMessage(const std::string& message, const std::any& argument) {
    if (!messages_) return false;
    // Handlers are copied out first because one may register another, which can reallocate the
    // list; the newcomer misses this message.
    std::vector<std::function<void(const std::any&)>> handlers;
    for (const auto& [name, handler] : *messages_) {
        if (name == message) handlers.push_back(handler);
    }
    for (const auto& h : handlers) h(argument);
    return !handlers.empty();
}

}  // namespace engine
