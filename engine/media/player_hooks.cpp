/*
 * Registers a shutdown hook with the current run, using the address of a static as the key that
 * prevents a second registration.
 */
#include "engine/media/player_hooks.h"

#include "engine/core/run_hooks.h"
#include "engine/media/microphone.h"
#include "engine/media/mixer.h"

namespace engine::media {

void AttachToRun() {
    static const int key = 0;
    RunHooks::Once(&key, [](RunHooks& hooks) {
        hooks.AddShutdownHook([] {
            Mixer::Install(nullptr);
            Microphone::Reset();
        });
    });
}

}  // namespace engine::media
