#pragma once

#include <memory>
#include <string>

#include "engine/input/input_driver.h"
#include "engine/input/key_code.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class GameObject;
}

namespace engine::testing {

class Harness;

// Drives the UI of a harness the way a person would: through the input driver, one
// frame per step, so the event system sees presses, moves and releases exactly as from a
// device. The driver becomes the player's input (PlayerInput::Install) for the
// harness's run. The pointer is the mouse (left button) unless useTouch is set, then
// finger 0. Clicking needs an EventSystem: when the scene has none, one named
// "EventSystem" is created the first time.
// Paths are object paths from a root ("Canvas/Panel/OkButton"). A path that finds nothing
// fails the current test (and the call returns false).
class UiDriver {
public:
    explicit UiDriver(Harness& harness);
    UiDriver(const UiDriver&) = delete;
    UiDriver& operator=(const UiDriver&) = delete;

    input::InputDriver& input() { return *input_; }
    bool useTouch = false;

    // The screen point at the centre of the object's rectangle.
    Vector2 CenterOf(GameObject* object) const;
    // The object at `path`, or nullptr (with a test failure).
    GameObject* Find(const std::string& path) const;

    // Pointer steps: each queues its event and runs one frame.
    void PointerDown(const Vector2& screenPoint);
    void PointerMove(const Vector2& screenPoint);
    void PointerUp(const Vector2& screenPoint);
    // Down, one frame, up, one frame.
    void ClickAt(const Vector2& screenPoint);
    [[nodiscard]] bool Click(const std::string& path);
    // Down at `from`, `steps` moves spread evenly to `to` (one frame each), up at `to`.
    void Drag(const Vector2& from, const Vector2& to, int steps = 5);
    // Drags from the object's centre by `delta` pixels.
    [[nodiscard]] bool DragObject(const std::string& path, const Vector2& delta, int steps = 5);
    // A mouse wheel turn over a point (one frame).
    void Scroll(const Vector2& screenPoint, const Vector2& delta);

    // Focuses the input field at `path` (as a click would), types `text` in one frame
    // and, when endEdit is set, ends the editing (raising onEndEdit).
    [[nodiscard]] bool Type(const std::string& path, const std::string& text, bool endEdit = true);
    // Key down for one frame, then up (two frames).
    void PressKey(input::KeyCode key);
    // In g; seen from the next frame on.
    void SetAcceleration(const Vector3& g);

private:
    void EnsureEventSystem();
    void Step();

    Harness& harness_;
    // Shared with the player's hooks, so a driver dropped before the harness shuts down
    // leaves nothing dangling.
    std::shared_ptr<input::InputDriver> input_ = std::make_shared<input::InputDriver>();
};

}  // namespace engine::testing
