#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/member_key.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {

// A multicast event: handlers are called in the order they were added.
// An entry added with (target, member function) equals every other entry with the same
// pair; one added with a plain function is named by the token Add returns. Remove takes
// away the most recently added equal entry (one per call). Raise walks a snapshot taken
// when it starts, so handlers may add, remove and raise again while it runs; a handler
// removed during a raise is still called by that raise. Handlers whose target is an
// engine Object are skipped and dropped once the object is destroyed.
// Copying an event copies no handlers (a copied component starts unsubscribed).
template <class... Args>
class Event {
public:
    using Token = std::uint64_t;
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    Token Add(Handler handler) { return AddEntry(nullptr, {}, Weak{}, std::move(handler)); }

    template <class T, class C>
    Token Add(T* target, void (C::*method)(Args...)) {
        static_assert(std::is_base_of_v<C, T>);
        Handler call = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
        return AddEntry(target, detail::MemberKey::Of(method), WeakOf(target), std::move(call));
    }

    // True when an entry was removed.
    bool Remove(Token token) {
        return RemoveLast([token](const Entry& e) { return e.token == token; });
    }

    template <class T, class C>
    bool Remove(T* target, void (C::*method)(Args...)) {
        const void* key = target;
        detail::MemberKey member = detail::MemberKey::Of(method);
        return RemoveLast([key, member](const Entry& e) { return e.target == key && e.member == member; });
    }

    template <class T, class C>
    bool Contains(T* target, void (C::*method)(Args...)) const {
        if (!entries_) return false;
        const void* key = target;
        detail::MemberKey member = detail::MemberKey::Of(method);
        for (const auto& e : *entries_) {
            if (e->target == key && e->member == member) return true;
        }
        return false;
    }

    void Raise(Args... args) const {
        if (IsEmpty()) return;
        // The list as it stands: a change while the handlers run makes a new list (see
        // Writable) and leaves this one as it was.
        const std::shared_ptr<const List> snapshot = entries_;
        bool pruned = false;
        for (const auto& e : *snapshot) {
            if (e->weak.tracked && !e->weak.ref.alive()) {
                pruned = true;
                continue;
            }
            e->handler(args...);
        }
        if (pruned) const_cast<Event*>(this)->PruneDead();
    }
    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

    int Count() const { return entries_ ? static_cast<int>(entries_->size()) : 0; }
    bool IsEmpty() const { return !entries_ || entries_->empty(); }
    void Clear() { entries_.reset(); }

private:
    struct Weak {
        bool tracked = false;
        Ref<Object> ref;
    };
    struct Entry {
        Token token = 0;
        const void* target = nullptr;
        detail::MemberKey member;
        Weak weak;
        Handler handler;
    };

    template <class T>
    static Weak WeakOf(T* target) {
        Weak w;
        if constexpr (std::is_base_of_v<Object, T>) {
            w.tracked = true;
            w.ref = Ref<Object>(static_cast<Object*>(target));
        }
        return w;
    }

    Token AddEntry(const void* target, detail::MemberKey member, Weak weak, Handler handler) {
        auto e = std::make_shared<Entry>();
        e->token = nextToken_++;
        e->target = target;
        e->member = member;
        e->weak = std::move(weak);
        e->handler = std::move(handler);
        const Token token = e->token;
        Writable().push_back(std::move(e));
        return token;
    }

    template <class Match>
    bool RemoveLast(Match match) {
        if (!entries_) return false;
        for (auto it = entries_->rbegin(); it != entries_->rend(); ++it) {
            if (match(**it)) {
                const auto at = std::distance(entries_->begin(), std::next(it).base());
                List& list = Writable();
                list.erase(list.begin() + at);
                return true;
            }
        }
        return false;
    }

    void PruneDead() {
        std::erase_if(Writable(), [](const std::shared_ptr<Entry>& e) { return e->weak.tracked && !e->weak.ref.alive(); });
    }

    using List = std::vector<std::shared_ptr<Entry>>;

    // The list to change: this event's own, or a copy when a raise still walks it.
    List& Writable() {
        if (!entries_) {
            entries_ = std::make_shared<List>();
        } else if (entries_.use_count() > 1) {
            entries_ = std::make_shared<List>(*entries_);
        }
        return *entries_;
    }

    // Shared with the raises walking it; never changed while one does.
    std::shared_ptr<List> entries_;
    Token nextToken_ = 1;
};

}  // namespace engine
