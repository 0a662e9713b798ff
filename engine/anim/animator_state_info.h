#pragma once

#include <cmath>
#include <string>

namespace engine::anim {

// What an animator is playing.
struct AnimatorStateInfo {
    std::string name;
    // Playback time over the clip length: 0 at the start, 1 after one pass; it keeps
    // growing past 1 (the whole part counts the passes, for looping and non-looping clips).
    float normalizedTime = 0.0f;
    // Seconds of the clip.
    float length = 0.0f;
    bool loop = false;
    bool IsName(const std::string& stateName) const { return name == stateName; }
};

}  // namespace engine::anim
