#include "engine/net/player_hooks.h"

#include "engine/core/application.h"
#include "engine/host/player.h"
#include "engine/net/reachability.h"
#include "engine/net/request_pump.h"

namespace engine::net {

void AttachToPlayer(Player& player) {
    player.AddPump([] {
        RequestPump& pump = RequestPump::Current();
        // File addresses name the player's own stored media; nothing outside its data folder.
        if (pump.settings.localFileRoot.empty()) {
            pump.settings.localFileRoot = Application::persistentDataPath();
        }
        pump.Poll();
    });
    player.AddShutdownHook([] {
        RequestPump::Reset();
        Reachability::Reset();
    });
}

}  // namespace engine::net
