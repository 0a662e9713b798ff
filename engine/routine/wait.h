#pragma once

#include <functional>
#include <memory>

#include "engine/core/async_operation.h"
#include "engine/routine/routine.h"

namespace engine {

namespace detail {
// What a suspended routine waits for; checked by the scheduler each frame.
struct WaitCondition {
    enum class Kind { None, Frame, EndOfFrame, Seconds, Realtime, Until, While, Op };
    Kind kind = Kind::None;
    float target = 0.0f;  // Time::time (Seconds) or Time::realtimeSinceStartup (Realtime)
    std::function<bool()> predicate;
    const AsyncOperation* op = nullptr;
    std::shared_ptr<const AsyncOperation> keepAlive;
};

struct WaitAwaiter {
    WaitCondition condition;
    bool await_ready() const;
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

// The things a Routine can co_await. Checks happen in the frame's routine phase (after
// Update, before LateUpdate) unless said otherwise, starting with the frame after the
// one in which the wait began (EndOfFrame excepted).
class Wait {
public:
    // Resumes in the next frame's routine phase.
    static detail::WaitAwaiter Frame();
    // Resumes after LateUpdate of this frame (the next frame's, when already past it).
    static detail::WaitAwaiter EndOfFrame();
    // Game time (Time::time, scaled): stands still at time scale 0. Always takes at
    // least one frame.
    static detail::WaitAwaiter Seconds(float seconds);
    // Time::realtimeSinceStartup: unaffected by the time scale. At least one frame.
    static detail::WaitAwaiter Realtime(float seconds);
    // Continues at once when pred already holds, else in the first frame it holds.
    static detail::WaitAwaiter Until(std::function<bool()> pred);
    // Continues at once when pred does not hold, else in the first frame it stops holding.
    static detail::WaitAwaiter While(std::function<bool()> pred);
    // Continues when the operation is done (at once if it already is). The caller keeps
    // the operation alive while waiting; the shared_ptr form keeps it alive itself.
    static detail::WaitAwaiter Op(const AsyncOperation& op);
    static detail::WaitAwaiter Op(std::shared_ptr<const AsyncOperation> op);
};

}  // namespace engine
