#pragma once

namespace engine {
class Player;
}

namespace engine::net {

// Hooks the web layer into a player: RequestPump::Current().Poll() as a pump at the start
// of every frame, and at shutdown RequestPump::Reset() (running requests aborted, no
// callbacks, settings dropped) and Reachability::Reset(). Call once per player.
void AttachToPlayer(Player& player);

}  // namespace engine::net
