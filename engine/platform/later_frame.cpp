#include "engine/platform/later_frame.h"

#include <string>

#include "engine/core/log.h"
#include "engine/routine/scheduler.h"
#include "engine/routine/wait.h"

namespace engine::platform {
namespace {

// The call is a parameter, so it lives in the coroutine frame.
Routine CallNextFrame(std::function<void()> call) {
    co_await Wait::Frame();
    if (call) call();
}

}  // namespace

void RunOnLaterFrame(const char* service, std::function<void()> call) {
    Scheduler* scheduler = Scheduler::Current();
    if (!scheduler) {
        Log::Error(std::string(service) + ": no player is running; the answer is dropped");
        return;
    }
    scheduler->Start(CallNextFrame(std::move(call)));
}

}  // namespace engine::platform
