#include "engine/input/player_input.h"

#include "engine/core/time.h"
#include "engine/host/player.h"
#include "engine/input/input_driver.h"

namespace engine::input {

void PlayerInput::Install(Player& player, InputDriver& driver, std::function<void()> poll) {
    InputDriver::SetCurrent(&driver);
    InputDriver* d = &driver;
    player.SetInputHook([d, poll = std::move(poll)] {
        if (poll) poll();
        d->BeginFrame(Time::realtimeSinceStartup());
    });
    player.AddShutdownHook([d] {
        d->Reset();
        if (&InputDriver::Current() == d) InputDriver::SetCurrent(nullptr);
    });
}

void PlayerInput::Install(Player& player, std::shared_ptr<InputDriver> driver, std::function<void()> poll) {
    InputDriver::SetCurrent(driver.get());
    player.SetInputHook([driver, poll = std::move(poll)] {
        if (poll) poll();
        driver->BeginFrame(Time::realtimeSinceStartup());
    });
    player.AddShutdownHook([driver] {
        driver->Reset();
        if (&InputDriver::Current() == driver.get()) InputDriver::SetCurrent(nullptr);
    });
}

}  // namespace engine::input
