#pragma once

#include <string>

namespace ZeltorKorvo::Kartlane {

// The start countdown: the seconds left of a reset and the localized word shown for them.
class Countdown {
public:
    float duration = 0.0f;
    float startTime = 0.0f;

    void Reset(float seconds, float now);
    // The whole seconds left (towards zero).
    int TimeLeft(float now) const;
    // "rsg_ready" for 3, "rsg_set" for 2, "rsg_go" for 1, empty otherwise.
    static std::string WordKey(int timeLeft);
};

}  // namespace ZeltorKorvo::Kartlane
