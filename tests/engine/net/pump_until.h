#pragma once

#include <chrono>
#include <functional>

#include "engine/net/request_pump.h"

namespace nettest {

// Polls the current pump until done() holds or the real-time limit passes.
inline bool PumpUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        engine::net::RequestPump::Current().Poll();
        if (done()) {
            return true;
        }
        engine::net::RequestPump::Current().Wait(std::chrono::milliseconds(20));
    }
    return done();
}

}  // namespace nettest
