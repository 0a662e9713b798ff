#pragma once

#include <functional>
#include <vector>

#include "engine/anim/tween.h"

namespace engine::anim {

// Tweens and callbacks placed on one timeline and run as one tween (made by
// Tweens::Sequence()). A tween added to a sequence belongs to it: the sequence moves it,
// and killing the sequence stops it. The sequence's own ease is Linear unless set; its
// delay, loops (restart or yoyo) and time mode apply to the whole timeline. Callbacks run
// once each time the timeline passes their time going forward.
class Sequence final : public Tween {
public:
    Sequence();

    // After everything appended so far.
    Sequence& Append(const TweenHandle& tween);
    // At the same time as the last appended tween.
    Sequence& Join(const TweenHandle& tween);
    // At `time` seconds from the start of the sequence.
    Sequence& Insert(float time, const TweenHandle& tween);
    // A pause after everything appended so far.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

protected:
    void Apply(float t, bool atStart, bool atEnd) override;

private:
    struct Item {
        TweenHandle tween;
        std::function<void()> callback;
        float at = 0.0f;
    };
    void Add(float at, const TweenHandle& tween);

    std::vector<Item> items_;
    float end_ = 0.0f;
    float lastStart_ = 0.0f;
    float position_ = -1.0f;
};

}  // namespace engine::anim
