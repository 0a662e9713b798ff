#pragma once

namespace engine {
class Player;
}

namespace engine::media {

// Hooks sound into a player: at shutdown every voice ends and the mixer goes back to a
// fresh silent one (listener volume 1, not paused), and the Microphone ends its
// recording and goes back to a NullCaptureDevice. Call once per player, after installing
// the player's mixer and capture device.
void AttachToPlayer(Player& player);

}  // namespace engine::media
