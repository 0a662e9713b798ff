#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/routine_handle.h"

namespace engine {

namespace detail {
struct RoutineTask;
}

// A cooperative routine on C++20 coroutines: any function returning Routine that uses
// co_await (see Wait in engine/routine/wait.h) or co_return. Nothing runs until the routine
// is started (Component::StartRoutine or Scheduler::Start); the first step then runs inside
// that call, and later steps run on the main thread in the frame phase of what it awaits.
// `co_await OtherRoutine();` runs the other routine to its end and then continues (its
// first step runs at once). A Routine owns its coroutine frame: destroying a Routine, or
// stopping a started one, frees the frame with everything it holds.
class Routine {
public:
    struct promise_type {
        detail::RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    // True once the body has run to its end.
    bool done() const { return handle_ && handle_.done(); }

    // Awaiting a routine runs it as a nested step of the awaiting one.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() & noexcept { return Awaiter{handle_}; }
    Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

    // Gives up ownership of the frame (the scheduler takes it).
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

}  // namespace engine
