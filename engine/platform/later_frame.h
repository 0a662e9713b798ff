#pragma once

#include <functional>

namespace engine::platform {

// Runs `call` in the routine phase of a later frame of the running player, never inside
// this call: how platform services answer. Dropped (with an error naming `service`)
// when no player runs, and dropped silently when the player shuts down first.
void RunOnLaterFrame(const char* service, std::function<void()> call);

}  // namespace engine::platform
