#include "engine/net/player_hooks.h"

#include "engine/host/player.h"
#include "engine/net/reachability.h"
#include "engine/net/request_pump.h"

namespace engine::net {

void AttachToPlayer(Player& player) {
    player.AddPump([] { RequestPump::Current().Poll(); });
    player.AddShutdownHook([] {
        RequestPump::Reset();
        Reachability::Reset();
    });
}

}  // namespace engine::net
