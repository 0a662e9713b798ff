#pragma once

#include <functional>
#include <memory>

namespace engine {
class Player;
}

namespace engine::input {

class InputDriver;

// Wires an InputDriver into a player's frame: it becomes the current driver, and the
// player's input hook (once per frame, after the pumps and before Update) runs `poll`
// (the desktop player feeds SDL events there) and then starts the driver's frame at the
// player's real time. At the player's shutdown the driver is reset and stops being
// current. The driver must outlive the player's run.
class PlayerInput {
public:
    static void Install(Player& player, InputDriver& driver, std::function<void()> poll = {});
    // The same for a driver the player's hooks share, so it lives as long as they may run
    // (test drivers that can be dropped before the player shuts down).
    static void Install(Player& player, std::shared_ptr<InputDriver> driver, std::function<void()> poll = {});
};

}  // namespace engine::input
