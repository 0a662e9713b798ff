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

}  // namespace engine::input
