#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::anim {

// A keyframe of a track: the value at `time` seconds into the clip.
template <class V>
struct Key {
    float time = 0.0f;
    V value{};
};

// A named animation made in code by the scene builder: property tracks sampled at a
// time, and events at a time. Float, vector and colour tracks interpolate linearly
// between keys; bool and int tracks hold each key's value until the next key. Before the
// first key a track holds the first value, after the last key the last value. A track
// bound to an object writes only while that object is alive. Shared between animators
// (std::shared_ptr).
class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool loop = false);

    const std::string& name() const { return name_; }
    // Seconds (> 0).
    float length() const { return length_; }
    bool isLooping() const { return loop_; }

    // A track written through `set`; `target` (optional) stops it once dead.
    template <class V>
    AnimationClip& AddTrack(Object* target, std::function<void(const V&)> set, std::vector<Key<V>> keys);
    AnimationClip& AddLocalPositionTrack(Transform* target, std::vector<Key<Vector3>> keys);
    AnimationClip& AddLocalScaleTrack(Transform* target, std::vector<Key<Vector3>> keys);
    AnimationClip& AddLocalEulerTrack(Transform* target, std::vector<Key<Vector3>> keys);
    AnimationClip& AddActiveTrack(GameObject* target, std::vector<Key<bool>> keys);

    // An event at `time` seconds (clamped to the clip); the animator calls it once each time
    // its state's playback passes that time.
    AnimationClip& AddEvent(float time, std::function<void()> callback, std::string name = "");

    struct Event {
        float time = 0.0f;
        std::function<void()> callback;
        std::string name;
    };
    const std::vector<Event>& events() const { return events_; }
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    // Writes every track at `time` seconds (clamped to [0, length]).
    void Sample(float time) const;

private:
    struct Track {
        Ref<Object> target;
        bool hasTarget = false;
        std::function<void(float)> sample;
    };
    template <class V>
    static V ValueAt(const std::vector<Key<V>>& keys, float time);

    std::string name_;
    float length_;
    bool loop_;
    std::vector<Track> tracks_;
    std::vector<Event> events_;
};

template <class V>
V AnimationClip::ValueAt(const std::vector<Key<V>>& keys, float time) {
    if (keys.empty()) return V{};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time < keys[i].time) {
            const Key<V>& a = keys[i - 1];
            const Key<V>& b = keys[i];
            if constexpr (std::is_same_v<V, bool> || std::is_integral_v<V>) {
                return a.value;
            } else {
                float span = b.time - a.time;
                float t = span > 0.0f ? (time - a.time) / span : 1.0f;
                return a.value + (b.value - a.value) * t;
            }
        }
    }
    return keys.back().value;
}

template <class V>
AnimationClip& AnimationClip::AddTrack(Object* target, std::function<void(const V&)> set, std::vector<Key<V>> keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key<V>& a, const Key<V>& b) { return a.time < b.time; });
    Track track;
    track.target = Ref<Object>(target);
    track.hasTarget = target != nullptr;
    track.sample = [set = std::move(set), keys = std::move(keys)](float time) { set(ValueAt(keys, time)); };
    tracks_.push_back(std::move(track));
    return *this;
}

}  // namespace engine::anim
