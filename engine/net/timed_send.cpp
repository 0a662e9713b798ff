/*
 * Sends a request and suspends the routine frame by frame until it is done or its time is up.
 */
#include "engine/net/timed_send.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/net/web_request.h"
#include "engine/routine/wait.h"

namespace engine::net {

Routine TimedSend::SendAndWait(std::shared_ptr<WebRequest> request, float timeoutSeconds) {
    if (!request) co_return;
    request->Send();
    float waited = 0.0f;
    // With a limit of 0 an unfinished request still gets one frame, since 0 <= 0 holds.
    while (!request->IsDone() && waited <= timeoutSeconds) {
        co_await Wait::Frame();
        waited += Time::deltaTime();
    }
    if (!request->IsDone()) {
        Log::Warning("Download timed out after " + std::to_string(static_cast<int>(timeoutSeconds)) +
                     " s: " + request->Url());
        request->Abort();
    }
}

}  // namespace engine::net
