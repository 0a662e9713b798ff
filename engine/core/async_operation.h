#pragma once

namespace engine {

// Something that finishes on a later frame (a scene load, a web request, a download).
// Routines await it with Wait::Op; it is polled once per frame on the main thread.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool IsDone() const = 0;
    // 0 to 1; operations that cannot tell report 0 until done, then 1.
    virtual float Progress() const { return IsDone() ? 1.0f : 0.0f; }
};

}  // namespace engine
