/*
 * Both overloads register an input hook and a shutdown hook on the current run, differing in how
 * those hooks hold the driver: by raw pointer or by shared_ptr copy.
 */
#include "engine/input/player_input.h"

#include "engine/core/run_hooks.h"
#include "engine/core/time.h"
#include "engine/input/input_driver.h"

namespace engine::input {

void PlayerInput::Install(InputDriver& driver, std::function<void()> poll) {
    RunHooks* hooks = RunHooks::Current();
    if (!hooks) return;
    InputDriver::SetCurrent(&driver);
    InputDriver* d = &driver;
    hooks->SetInputHook([d, poll = std::move(poll)] {
        // Polling comes first so that events fed here are applied by this BeginFrame, not one
        // frame late.
        if (poll) poll();
        d->BeginFrame(Time::realtimeSinceStartup());
    });
    hooks->AddShutdownHook([d] {
        d->Reset();
        // A driver made current since then is left in place.
        if (&InputDriver::Current() == d) InputDriver::SetCurrent(nullptr);
    });
}

void PlayerInput::Install(std::shared_ptr<InputDriver> driver, std::function<void()> poll) {
    RunHooks* hooks = RunHooks::Current();
    if (!hooks) return;
    InputDriver::SetCurrent(driver.get());
    hooks->SetInputHook([driver, poll = std::move(poll)] {
        if (poll) poll();
        driver->BeginFrame(Time::realtimeSinceStartup());
    });
    hooks->AddShutdownHook([driver] {
        driver->Reset();
        if (&InputDriver::Current() == driver.get()) InputDriver::SetCurrent(nullptr);
    });
}

}  // namespace engine::input
