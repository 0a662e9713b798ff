/*
 * Builds a clip from property tracks and timed callbacks. The typed Add methods wrap a setter and
 * hand it to AddTrack; Sample runs the tracks in the order they were added, while events are only
 * stored here for a player to fire. The setters hold raw target pointers, so Sample checks that a
 * target is alive before it writes.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine::anim {

// A zero, negative or NaN length becomes one sixtieth of a second, so players can divide by it.
AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length > 0.0f ? length : 1.0f / 60.0f), loop_(loop) {}

AnimationClip& AnimationClip::AddLocalPositionTrack(Transform* target, std::vector<Key<Vector3>> keys) {
    return AddTrack<Vector3>(
        target, [target](const Vector3& v) { target->SetLocalPosition(v); }, std::move(keys));
}

AnimationClip& AnimationClip::AddLocalScaleTrack(Transform* target, std::vector<Key<Vector3>> keys) {
    return AddTrack<Vector3>(
        target, [target](const Vector3& v) { target->SetLocalScale(v); }, std::move(keys));
}

AnimationClip& AnimationClip::AddLocalEulerTrack(Transform* target, std::vector<Key<Vector3>> keys) {
    return AddTrack<Vector3>(
        target, [target](const Vector3& v) { target->SetLocalEulerAngles(v); }, std::move(keys));
}

AnimationClip& AnimationClip::AddActiveTrack(GameObject* target, std::vector<Key<bool>> keys) {
    return AddTrack<bool>(
        target,
        [target](const bool& v) {
            // Sampling repeats a held value, so SetActive is called just when the state differs.
            if (target->activeSelf() != v) target->SetActive(v);
        },
        std::move(keys));
}

AnimationClip& AnimationClip::AddEvent(float time, std::function<void()> callback, std::string name) {
    events_.push_back({std::clamp(time, 0.0f, length_), std::move(callback), std::move(name)});
    // Stable, so events at the same time keep the order they were added.
    std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
    return *this;
}

void AnimationClip::Sample(float time) const {
    float t = std::clamp(time, 0.0f, length_);
    for (const Track& track : tracks_) {
        if (track.hasTarget && !track.target.alive()) continue;
        track.sample(t);
    }
}

}  // namespace engine::anim
