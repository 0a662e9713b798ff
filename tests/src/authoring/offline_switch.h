#pragma once

// Taking the device's network away in the middle of a road through the window UI.

#include "engine/net/reachability.h"
#include "engine/net/request_pump.h"
#include "src/core/zeltor_lib.h"
#include "src/web/web_api.h"
#include "tests/src/core/menu_road.h"

namespace zeltor_test {

// Takes the network away once every request sent so far is answered, and tells whether the
// web client then counts as offline. A reply that came in after the switch would tell the
// web client that the service answered, and the app would count as online again: the game
// list's requests may still be running when a window already has what it waited for.
[[nodiscard]] inline bool GoOfflineOnceAnswered(MenuRoad& road) {
    if (!road.WaitFor([] { return engine::net::RequestPump::Current().RunningCount() == 0; })) return false;
    engine::net::Reachability::SetMode(engine::net::ReachabilityMode::NotReachable);
    return ZeltorKorvo::ZeltorLib::WebAPI().CheckIsOffline();
}

}  // namespace zeltor_test
