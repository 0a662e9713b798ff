/*
 * Places tweens and callbacks on one timeline and plays them as a single tween. Each addition can
 * stretch duration_, which the base class uses to turn time into progress. Apply turns that
 * progress back into seconds and moves the members with Goto, so their own elapsed time plays no
 * part. position_ keeps the last time reached.
 */
#include "engine/anim/sequence.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine::anim {

Sequence::Sequence() : Tween(Ref<Object>(), false, 0.0f) { SetEase(Ease::Linear); }

void Sequence::Add(float at, const TweenHandle& tween) {
    if (!tween) {
        Log::Warning("Sequence: a null tween was not added");
        return;
    }
    if (tween.get() == this || tween->inSequence_) {
        Log::Warning("Sequence: a tween can belong to one sequence only; not added");
        return;
    }
    tween->inSequence_ = true;
    items_.push_back({tween, nullptr, at});
    float length = tween->TotalLength();
    // An endless tween counts for one cycle, or the timeline would never end: delay 0.5 and
    // duration 2 take 2.5 seconds. The length is read here, so settings changed later do not
    // stretch the sequence.
    if (length == std::numeric_limits<float>::infinity()) length = tween->Delay() + tween->Duration();
    end_ = std::max(end_, at + length);
    duration_ = end_;
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    // Kept before Add moves end_, so a following Join starts beside this tween, not after it.
    lastStart_ = end_;
    Add(end_, tween);
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    Add(lastStart_, tween);
    return *this;
}

Sequence& Sequence::Insert(float time, const TweenHandle& tween) {
    Add(std::max(0.0f, time), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    end_ += std::max(0.0f, seconds);
    duration_ = end_;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) { return InsertCallback(end_, std::move(callback)); }

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    items_.push_back({nullptr, std::move(callback), std::max(0.0f, time)});
    end_ = std::max(end_, time);
    duration_ = end_;
    return *this;
}

void Sequence::Apply(float t, bool atStart, bool atEnd) {
    // Times summed from frame deltas can fall a hair short of a callback's time.
    constexpr float kSlack = 1e-5f;
    float now = atEnd ? duration_ : (atStart ? 0.0f : t * duration_);
    float before = position_;
    bool backward = false;
    if (now < position_) {
        if (loopType_ == LoopType::Restart) before = -1.0f;  // a new cycle from the start
        else backward = true;                                // a yoyo on its way back
    }
    // Walk a copy: callbacks may add to the sequence.
    auto items = items_;
    for (const Item& item : items) {
        if (item.callback) {
            // Slack on both sides prevents a second run: a callback at 1.0 runs at 0.999995, and
            // the next step counts it as passed.
            if (!backward && now + kSlack >= item.at && before + kSlack < item.at) item.callback();
            continue;
        }
        float total = item.tween->TotalLength();
        float local = now - item.at;
        if (before - item.at >= total && local >= total) continue;  // settled at its end
        // Goto could read the start value too early, before preceding tweens have written theirs.
        if (local < 0.0f && !item.tween->started_) continue;
        item.tween->Goto(std::min(std::max(local, 0.0f), total));
    }
    position_ = now;
}

}  // namespace engine::anim
