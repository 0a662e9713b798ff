#include "src/games/shell/zk_timer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace {

std::string TwoDigits(long long value) { return (value <= 9 ? "0" : "") + std::to_string(value); }

}  // namespace

void ZKTimer::Start() { Restart(); }

void ZKTimer::Update() {
    if (currentTime < 0.0f) {
        if (running) {
            running = false;
            finished = true;
        }
        return;
    }
    if (!running) return;
    currentTime -= engine::Time::deltaTime();
    if (timerText) timerText->SetText(GetTimeString());
}

void ZKTimer::Restart() {
    Stop();
    finished = false;
    currentTime = timerSeconds;
    if (timerText) timerText->SetText(GetTimeString());
}

void ZKTimer::Run() { running = true; }

void ZKTimer::Stop() { running = false; }

void ZKTimer::SetTimerMinutes(int startTime) { timerSeconds = static_cast<float>(startTime) * 60.0f; }

std::string ZKTimer::GetTimeString() const {
    // A last frame can take the time past zero by more than a second; it still reads 00:00.
    // A very long time is capped where a whole number of seconds still fits.
    const float left = currentTime > 0.0f ? std::min(currentTime, 1e15f) : 0.0f;
    const long long minutes = static_cast<long long>(left) / 60;
    const long long seconds = static_cast<long long>(std::fmod(left, 60.0f));
    return TwoDigits(minutes) + ":" + TwoDigits(seconds);
}
