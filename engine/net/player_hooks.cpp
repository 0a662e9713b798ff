/*
 * Registers the web layer's per-frame polling and its shutdown resets with the run; the address of
 * a static, not its value, identifies the registration.
 */
#include "engine/net/player_hooks.h"

#include "engine/core/run_hooks.h"
#include "engine/net/reachability.h"
#include "engine/net/request_pump.h"

namespace engine::net {

void AttachToRun() {
    static const int key = 0;
    RunHooks::Once(&key, [](RunHooks& hooks) {
        hooks.AddPump([] { RequestPump::Current().Poll(); });
        hooks.AddShutdownHook([] {
            RequestPump::Reset();
            Reachability::Reset();
        });
    });
}

}  // namespace engine::net
