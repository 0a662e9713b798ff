#pragma once

#include <functional>
#include <memory>

namespace engine::input {

class InputDriver;

// Wires an InputDriver into the current run's frame: it becomes the current driver, and
// the run's input hook (once per frame, after the pumps and before Update) runs `poll`
// (the desktop player feeds SDL events there) and then starts the driver's frame at the
// run's real time. At the end of the run the driver is reset and stops being current.
// The driver must outlive the run. Does nothing outside a run.
class PlayerInput {
public:
    static void Install(InputDriver& driver, std::function<void()> poll = {});
    // The same for a driver the run's hooks share, so it lives as long as they may run
    // (test drivers that can be dropped before the player shuts down).
    static void Install(std::shared_ptr<InputDriver> driver, std::function<void()> poll = {});
};

}  // namespace engine::input
