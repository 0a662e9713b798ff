/*
 * Silences the music and wasps for the hold time, then raises both together over two seconds,
 * frame by frame.
 */
#include "src/games/letterhive/volume_duck.h"

#include "engine/core/time.h"
#include "engine/routine/wait.h"
#include "src/games/letterhive/game_controller.h"

namespace ZeltorKorvo::Letterhive {

void VolumeDuck::Start(GameController& game, float hold) {
    // A run still in progress is stopped first, otherwise its fade would raise the volumes during
    // the new hold.
    if (ducking_) game.StopRoutine(running_);
    ducking_ = true;
    running_ = game.StartRoutine(Run(game, hold));
}

engine::Routine VolumeDuck::Run(GameController& game, float hold) {
    if (game.bgMusic) game.bgMusic->SetVolume(0.0f);
    game.SetWaspVolume(0.0f);
    co_await engine::Wait::Seconds(hold);
    float t = 0.0f;
    while (t < 2.0f) {
        t += engine::Time::deltaTime();
        // At t = 1.5 this gives half the maximum.
        if (game.bgMusic) game.bgMusic->SetVolume(t / 3.0f * game.maxMusicVolume);
        game.SetWaspVolume(t / 3.0f * game.maxWaspVolume);
        co_await engine::Wait::Frame();
    }
    ducking_ = false;
}

}  // namespace ZeltorKorvo::Letterhive
