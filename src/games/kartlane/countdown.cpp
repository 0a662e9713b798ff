/*
 * Turns a start time and a length into whole seconds left and the word key for them; the caller
 * supplies the clock.
 */
#include "src/games/kartlane/countdown.h"

namespace ZeltorKorvo::Kartlane {

void Countdown::Reset(float seconds, float now) {
    duration = seconds;
    startTime = now;
}

// With a duration of 4, 0.5 seconds in leaves 3.5, which gives 3.
int Countdown::TimeLeft(float now) const { return static_cast<int>(duration - (now - startTime)); }

std::string Countdown::WordKey(int timeLeft) {
    switch (timeLeft) {
        case 3: return "rsg_ready";
        case 2: return "rsg_set";
        case 1: return "rsg_go";
        default: return "";
    }
}

}  // namespace ZeltorKorvo::Kartlane
