#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
// Shared between an Object and the Refs to it. The object clears `object` when it is
// destroyed (at the end of the frame); the block lives while Refs hold it.
struct ObjectLife {
    Object* object = nullptr;
    std::uint32_t refs = 0;
};
class CloneContext;
// Life blocks come from a free list: objects are made and destroyed by the thousand per frame.
ObjectLife* NewLife();
void FreeLife(ObjectLife* life);
}  // namespace detail

// Untyped part of Ref<T>. While Object::Instantiate copies components, every Ref that is
// copied is noted, and afterwards the ones that point into the copied subtree are moved
// to the matching copies (a template's reference to its own child becomes the clone's
// reference to the clone's child).
class RefBase {
public:
    // The object, or nullptr once it is destroyed (or was never set).
    Object* GetObject() const { return life_ ? life_->object : nullptr; }
    bool alive() const { return life_ && life_->object; }
    // Stable per object, also after it died (== compares the live objects instead, so all
    // dead Refs are equal); a key for maps of Refs.
    const void* identity() const { return life_; }

protected:
    RefBase() = default;
    explicit RefBase(const Object* object);
    RefBase(const RefBase& other);
    RefBase(RefBase&& other) noexcept;
    RefBase& operator=(const RefBase& other);
    RefBase& operator=(RefBase&& other) noexcept;
    ~RefBase();

    const detail::ObjectLife* life() const { return life_; }

private:
    friend class detail::CloneContext;
    void Reset(detail::ObjectLife* life);
    detail::ObjectLife* life_ = nullptr;
};

// A weak handle to an engine object (GameObject, Component and subclasses). It tests
// false once the object is destroyed, i.e. from the end of the frame in which Destroy
// was called; until then the object is still usable. Use it for every reference that
// can outlive a frame (fields pointing at other objects, callbacks of web replies and
// timers). Single-threaded, like the rest of the object model.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: implicit on purpose
    Ref(T* object) : RefBase(object) {}  // NOLINT: implicit on purpose
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : RefBase(other) {}  // NOLINT: implicit on purpose

    // nullptr once destroyed.
    T* Get() const { return static_cast<T*>(GetObject()); }
    explicit operator bool() const { return alive(); }
    // Callers check the Ref first: dereferencing a dead Ref is a programming error.
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    // A dead Ref equals nullptr; two Refs are equal when they point at the same object.
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator!=(const Ref& o) const { return !(*this == o); }
    bool operator==(std::nullptr_t) const { return !alive(); }
    bool operator!=(std::nullptr_t) const { return alive(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator!=(const T* p) const { return Get() != p; }
};

}  // namespace engine
