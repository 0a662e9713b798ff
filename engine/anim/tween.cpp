/*
 * Keeps the clock of one tween and turns it into progress for the subclass to write. Advance adds
 * frame time to elapsed_ and passes the sum to Goto, which handles the delay, the cycle, its
 * direction and the ease, then calls Apply. A sequence calls Goto directly with its own times,
 * backward as well. OnStart runs once, before the first Apply, and Finish marks the end.
 */
#include "engine/anim/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine::anim {

std::string ToString(LoopType type) {
    switch (type) {
        case LoopType::Restart: return "Restart";
        case LoopType::Yoyo: return "Yoyo";
    }
    return "LoopType(?)";
}

void PrintTo(LoopType type, std::ostream* os) { *os << ToString(type); }

Tween::Tween(Ref<Object> target, bool hasTarget, float duration)
    : duration_(duration > 0.0f ? duration : 0.0f),
      target_(std::move(target)),
      hasTarget_(hasTarget) {}

Tween::~Tween() = default;

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetEase(std::string_view name) {
    if (auto e = EaseFromName(name)) {
        ease_ = *e;
    } else {
        Log::Warning("Tween.SetEase: unknown ease \"" + std::string(name) + "\"; keeping " + ToString(ease_));
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Any negative count is stored as -1 and 0 as 1, so loops_ is -1 or at least 1, as the code
    // below expects.
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    ignoreTimeScale_ = ignoreTimeScale;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::From() { return *this; }

float Tween::TotalLength() const {
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return delay_ + duration_ * static_cast<float>(loops_);
}

void Tween::Kill(bool complete) {
    if (!IsActive()) return;
    if (complete && TargetAlive()) {
        // A tween killed during its delay has not read its start value yet, and a yoyo may have to
        // write that value below.
        if (!started_) {
            started_ = true;
            OnStart();
        }
        // A yoyo with an even number of cycles ends where it began: 2 loops write the start value,
        // 3 the end value.
        bool forward = loopType_ == LoopType::Restart || loops_ < 0 || (loops_ % 2) == 1;
        Apply(forward ? 1.0f : 0.0f, !forward, forward);
        Finish(true);
        return;
    }
    killed_ = true;
}

void Tween::Finish(bool runCallback) {
    complete_ = true;
    if (runCallback && onComplete_) {
        auto callback = onComplete_;  // the callback may drop the last handle to this tween
        callback();
    }
}

void Tween::Advance(float seconds) {
    if (!IsActive() || paused_) return;
    if (!TargetAlive()) {
        killed_ = true;
        return;
    }
    elapsed_ += seconds > 0.0f ? seconds : 0.0f;
    Goto(elapsed_);
}

void Tween::Goto(float time) {
    if (!TargetAlive()) {
        killed_ = true;
        return;
    }
    // Frame deltas summed in single precision can fall a hair short of a boundary.
    constexpr float kEndSlack = 1e-5f;
    if (time < delay_ - kEndSlack) {
        // Before the start (a yoyo of an enclosing sequence can come back here).
        if (started_) Apply(0.0f, true, false);
        return;
    }
    if (!started_) {
        started_ = true;
        OnStart();
    }
    float t = std::max(0.0f, time - delay_);
    // A zero duration ends at once, even with endless loops, which also keeps the divisions below
    // from dividing by zero.
    if (duration_ <= 0.0f || (loops_ > 0 && t >= duration_ * static_cast<float>(loops_) - kEndSlack)) {
        int last = loops_ > 0 ? loops_ - 1 : 0;
        bool forward = loopType_ == LoopType::Restart || (last % 2) == 0;
        Apply(forward ? 1.0f : 0.0f, !forward, forward);
        // A sequence can bring a completed tween here again; the value is rewritten but the
        // callback does not repeat.
        if (!complete_) Finish(true);
        return;
    }
    auto cycle = static_cast<long long>(std::floor(t / duration_));
    float p = (t - static_cast<float>(cycle) * duration_) / duration_;
    bool forward = loopType_ == LoopType::Restart || (cycle % 2) == 0;
    // The mirror comes before the ease, so the way back retraces the same curve. With duration 2
    // and t 2.5, cycle is 1 and p 0.25, so a yoyo evaluates the ease at 0.75.
    float linear = forward ? p : 1.0f - p;
    if (linear <= 0.0f) {
        Apply(0.0f, true, false);
    } else if (linear >= 1.0f) {
        Apply(1.0f, false, true);
    } else {
        Apply(Evaluate(ease_, linear), false, false);
    }
}

}  // namespace engine::anim
