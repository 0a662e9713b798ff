#include "engine/net/player_hooks.h"

#include "engine/core/application.h"
#include "engine/core/run_hooks.h"
#include "engine/net/reachability.h"
#include "engine/net/request_pump.h"

namespace engine::net {

void AttachToRun() {
    static const int key = 0;
    RunHooks::Once(&key, [](RunHooks& hooks) {
        hooks.AddPump([] {
            RequestPump& pump = RequestPump::Current();
            // File addresses name the player's own stored media; nothing outside its data folder.
            if (pump.settings.localFileRoot.empty()) {
                pump.settings.localFileRoot = Application::persistentDataPath();
            }
            pump.Poll();
        });
        hooks.AddShutdownHook([] {
            RequestPump::Reset();
            Reachability::Reset();
        });
    });
}

}  // namespace engine::net
