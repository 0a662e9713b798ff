#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {

// A control's event (a button's click, a toggle's change) with two kinds of listeners:
// persistent ones, bound by the scene builder as part of the scene, and runtime ones
// added by code. Invoke calls the persistent listeners, then the runtime ones, each in
// the order added, over a snapshot. RemoveAllListeners removes only the runtime ones.
// Copying a signal (Instantiate) copies the persistent listeners, whose Ref targets
// are moved to the copies like every other Ref; runtime listeners are not copied.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;
    using Token = typename Event<Args...>::Token;

    Signal() = default;
    Signal(const Signal& other) : persistent_(other.persistent_) {}
    Signal& operator=(const Signal& other) {
        persistent_ = other.persistent_;
        runtime_.Clear();
        return *this;
    }

    // --- Persistent listeners (scene builder) ---
    // Calls method on target while target is alive.
    template <class T, class C>
    void AddPersistentListener(Ref<T> target, void (C::*method)(Args...)) {
        static_assert(std::is_base_of_v<C, T>);
        Persistent p;
        p.target = Ref<Object>(target);
        p.call = [method](Object* o, Args... args) { (static_cast<T*>(o)->*method)(std::forward<Args>(args)...); };
        persistent_.push_back(std::move(p));
    }
    // A listener with fixed arguments bound by the builder (a button calling Select(3)).
    template <class T, class F>
    void AddPersistentListener(Ref<T> target, F call) {
        Persistent p;
        p.target = Ref<Object>(target);
        p.call = [call](Object* o, Args... args) { call(static_cast<T*>(o), std::forward<Args>(args)...); };
        persistent_.push_back(std::move(p));
    }
    int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }

    // --- Runtime listeners (code) ---
    Token AddListener(Handler handler) { return runtime_.Add(std::move(handler)); }
    template <class T, class C>
    void AddListener(T* target, void (C::*method)(Args...)) { runtime_.Add(target, method); }
    bool RemoveListener(Token token) { return runtime_.Remove(token); }
    template <class T, class C>
    bool RemoveListener(T* target, void (C::*method)(Args...)) { return runtime_.Remove(target, method); }
    void RemoveAllListeners() { runtime_.Clear(); }
    int RuntimeListenerCount() const { return runtime_.Count(); }

    void Invoke(Args... args) const {
        if (!persistent_.empty()) {
            auto snapshot = persistent_;
            for (const auto& p : snapshot) {
                if (Object* o = p.target.Get()) p.call(o, args...);
            }
        }
        runtime_.Raise(args...);
    }

private:
    struct Persistent {
        Ref<Object> target;
        std::function<void(Object*, Args...)> call;
    };
    std::vector<Persistent> persistent_;
    Event<Args...> runtime_;
};

}  // namespace engine
