/*
 * Checks how web requests are tied to a run of the engine. After AttachToRun each stepped frame
 * moves the current pump's requests on, which wakes the routines awaiting them. The end of a run
 * aborts what is still unfinished, hooked or not. A Harness is one run and has to exist before
 * AttachToRun is called.
 */
#include "engine/net/player_hooks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/net/reachability.h"
#include "engine/net/request_pump.h"
#include "engine/net/web_request.h"
#include "engine/routine/wait.h"
#include "engine/testing/harness.h"
#include "tests/engine/net/echo_server.h"

namespace {

using engine::GameObject;
using engine::Routine;
using engine::Wait;
using engine::net::RequestPump;
using engine::net::WebRequest;
using engine::net::WebRequestResult;

// Steps frames, with a short real-time wait for the loopback server between them.
bool StepUntil(engine::testing::Harness& h, const std::function<bool()>& done) {
    // The limit is real time, not a number of frames, because frames can pass much faster than the
    // server's thread answers.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        h.StepFrame();
        RequestPump::Current().Wait(std::chrono::milliseconds(10));
    }
    return done();
}

TEST(PlayerHooks, FramesPollRequestsThatRoutinesAwait) {
    nettest::EchoServer server;
    engine::testing::Harness h;
    engine::net::AttachToRun();

    auto request = WebRequest::Get(server.Url("/echo?i=42"));
    request->Send();
    std::string seenInRoutine;
    bool resumed = false;
    // Everything comes in as a parameter, which the coroutine copies into its own frame; captures
    // would stay in the lambda object and be lost with it.
    auto body = [](std::shared_ptr<WebRequest> r, std::string* text, bool* flag) -> Routine {
        co_await Wait::Op(*r);
        *text = r->Text();
        *flag = true;
    };
    auto* owner = GameObject::Create("waiter")->AddComponent<engine::Component>();
    owner->StartRoutine(body(request, &seenInRoutine, &resumed));
    // No frame has been stepped since the request was sent, so the routine must still be waiting.
    EXPECT_FALSE(resumed);
    ASSERT_TRUE(StepUntil(h, [&] { return resumed; }));
    EXPECT_EQ(request->Result(), WebRequestResult::Success);
    EXPECT_EQ(seenInRoutine, "42");
}

TEST(PlayerHooks, ShutdownAbortsRunningRequestsAndResetsReachability) {
    nettest::EchoServer server;
    int callbacks = 0;
    std::shared_ptr<WebRequest> request;
    {
        engine::testing::Harness h;
        engine::net::AttachToRun();
        // This mode and the CA file below are moved off their defaults, so that the checks after
        // Shutdown can tell a reset from a value never touched.
        engine::net::Reachability::SetMode(engine::net::ReachabilityMode::NotReachable);
        RequestPump::Current().settings.caFile = "/some/ca.pem";
        // The server holds this reply back, so the request is surely still running when the run
        // shuts down.
        request = WebRequest::Get(server.Url("/hold"));
        request->Send([&](WebRequest&) { ++callbacks; }, [&](WebRequest&) { ++callbacks; });
        h.StepFrames(3);
        h.Shutdown();
        EXPECT_EQ(request->Result(), WebRequestResult::Aborted);
        EXPECT_EQ(engine::net::Reachability::Mode(), engine::net::ReachabilityMode::Auto);
        EXPECT_TRUE(RequestPump::Current().settings.caFile.empty());
    }
    // Even with the reply let go and the pump polled again, an aborted request must call neither
    // callback.
    server.Release();
    RequestPump::Current().Poll();
    EXPECT_EQ(callbacks, 0);
    RequestPump::Reset();
}

// A run that never hooks the pump into its frames still takes its requests with it: a file
// read it left waiting is not carried out in the next run, against that run's data folder.
TEST(PlayerHooks, ARequestLeftWaitingByAnUnhookedRunEndsWithTheRun) {
    std::shared_ptr<WebRequest> request;
    {
        engine::testing::Harness h;
        request = WebRequest::Get("file:///nowhere-at-all/picture.png");
        request->Send();
        h.StepFrames(2);
        // Without AttachToRun the frames do not poll, so even a file read stays pending.
        EXPECT_FALSE(request->IsDone());
    }
    EXPECT_EQ(request->Result(), WebRequestResult::Aborted);
    engine::testing::Harness next;
    engine::net::AttachToRun();
    next.StepFrames(2);  // would log the refused read of the old request
}

}  // namespace
