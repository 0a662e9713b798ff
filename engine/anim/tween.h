#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/anim/ease.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/quaternion.h"

namespace engine::anim {

class Sequence;

// How a looping tween repeats.
enum class LoopType {
    Restart,  // every cycle runs from the start value to the end value
    Yoyo,     // cycles alternate forward and backward
};
std::string ToString(LoopType type);
void PrintTo(LoopType type, std::ostream* os);

// A running animation of one value over time, driven by Tweens (see tweens.h) once per
// frame on scaled time (or real time, SetUpdate(true)). Made by the Tweens factories;
// held by std::shared_ptr so callers may keep a handle to kill it or query it.
//
// Timeline: the delay passes first (once), then the start value is read from the target
// and `loops` cycles of `duration` run (-1: forever). At the end of every cycle the value
// is set exactly to the cycle's end (the end value, or the start value for the backward
// cycles of a yoyo). When the target object dies the tween ends quietly: no more writes
// and no completion callback.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // --- Settings (chainable; meant for the frame the tween is made in) ---
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // An unknown name logs a warning and keeps the current ease.
    Tween& SetEase(std::string_view name);
    // loops: number of cycles (0 and 1 both mean one), -1 forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: real (unscaled) time, running while the time scale is 0.
    Tween& SetUpdate(bool ignoreTimeScale);
    // Called once when the last cycle ends (never for killed tweens or dead targets).
    Tween& OnComplete(std::function<void()> callback);
    // Reverses the tween: the value given to the factory becomes the start, written to the
    // target at once, and the target's current value becomes the end.
    virtual Tween& From();

    // Stops the tween; with complete the value jumps to the end first and the completion
    // callback runs.
    void Kill(bool complete = false);
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }

    // Neither killed nor completed.
    bool IsActive() const { return !killed_ && !complete_; }
    // Active, not paused and past its delay.
    bool IsPlaying() const { return IsActive() && !paused_ && started_; }
    bool IsComplete() const { return complete_; }
    float Duration() const { return duration_; }
    float Delay() const { return delay_; }
    int Loops() const { return loops_; }
    Ease ease() const { return ease_; }
    bool ignoreTimeScale() const { return ignoreTimeScale_; }
    // Seconds run so far, delay included.
    float Elapsed() const { return elapsed_; }
    // Delay plus all cycles; infinity for endless loops.
    float TotalLength() const;
    // The object the tween writes to (nullptr for free-standing value tweens or once dead).
    Object* target() const { return target_.GetObject(); }
    bool HasTarget() const { return hasTarget_; }
    // Owned and driven by a sequence (not by Tweens).
    bool inSequence() const { return inSequence_; }

    // Moves the tween on by `seconds` (Tweens does it every frame).
    void Advance(float seconds);

protected:
    Tween(Ref<Object> target, bool hasTarget, float duration);
    // Reads the start value (first time the delay is over).
    virtual void OnStart() {}
    // Writes the value at eased progress `t`; exactly the end value when atEnd, exactly
    // the start value when atStart.
    virtual void Apply(float t, bool atStart, bool atEnd) = 0;

    float duration_ = 0.0f;

private:
    friend class Sequence;
    // Puts the tween at `time` seconds of its timeline (delay included).
    void Goto(float time);
    bool TargetAlive() const { return !hasTarget_ || target_.alive(); }
    void Finish(bool runCallback);

    Ref<Object> target_;
    bool hasTarget_ = false;
    float delay_ = 0.0f;
    Ease ease_ = kDefaultEase;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool ignoreTimeScale_ = false;
    std::function<void()> onComplete_;
    float elapsed_ = 0.0f;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool paused_ = false;
    bool inSequence_ = false;
};

using TweenHandle = std::shared_ptr<Tween>;

namespace detail {
template <class V>
V Interpolate(const V& a, const V& b, float t) {
    return a + (b - a) * t;
}
template <>
inline Quaternion Interpolate<Quaternion>(const Quaternion& a, const Quaternion& b, float t) {
    return Quaternion::SlerpUnclamped(a, b, t);
}
}  // namespace detail

// A tween of one value read and written through functions.
template <class V>
class ValueTween final : public Tween {
public:
    using Getter = std::function<V()>;
    using Setter = std::function<void(const V&)>;

    ValueTween(Ref<Object> target, bool hasTarget, Getter get, Setter set, V end, float duration)
        : Tween(std::move(target), hasTarget, duration), get_(std::move(get)), set_(std::move(set)), end_(end) {}

    Tween& From() override {
        if (from_) return *this;
        from_ = true;
        V current = get_();
        start_ = end_;
        end_ = current;
        set_(start_);
        return *this;
    }
    const V& startValue() const { return start_; }
    const V& endValue() const { return end_; }

protected:
    void OnStart() override {
        if (!from_) start_ = get_();
    }
    void Apply(float t, bool atStart, bool atEnd) override {
        if (atEnd) set_(end_);
        else if (atStart) set_(start_);
        else set_(detail::Interpolate(start_, end_, t));
    }

private:
    Getter get_;
    Setter set_;
    V start_{};
    V end_;
    bool from_ = false;
};

}  // namespace engine::anim
