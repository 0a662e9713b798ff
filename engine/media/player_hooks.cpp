#include "engine/media/player_hooks.h"

#include "engine/host/player.h"
#include "engine/media/microphone.h"
#include "engine/media/mixer.h"

namespace engine::media {

void AttachToPlayer(Player& player) {
    player.AddShutdownHook([] {
        Mixer::Install(nullptr);
        Microphone::Reset();
    });
}

}  // namespace engine::media
