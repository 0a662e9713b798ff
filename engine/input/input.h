/*
 * Gives game code static access to input by passing each call to whichever driver is current at
 * that moment. It holds no state of its own, so answers change when the driver begins a new frame
 * or another driver is made current.
 */
#pragma once

#include <string>

#include "engine/input/input_driver.h"

namespace engine::input {

// Game code's view of the current InputDriver (InputDriver::Current()).
class Input {
public:
    static bool GetKey(KeyCode key) { return D().GetKey(key); }
    // True only during the frame in which the press was applied; GetKey stays true while the key
    // is held.
    static bool GetKeyDown(KeyCode key) { return D().GetKeyDown(key); }
    static bool GetKeyUp(KeyCode key) { return D().GetKeyUp(key); }
    static bool anyKey() { return D().anyKey(); }
    static bool anyKeyDown() { return D().anyKeyDown(); }
    static bool GetMouseButton(int button) { return D().GetMouseButton(button); }
    static bool GetMouseButtonDown(int button) { return D().GetMouseButtonDown(button); }
    static bool GetMouseButtonUp(int button) { return D().GetMouseButtonUp(button); }
    // Pixels from the bottom-left corner; z is 0.
    static Vector3 mousePosition() { return Vector3(D().mousePosition()); }
    static Vector2 mouseScrollDelta() { return D().mouseScrollDelta(); }
    static bool GetButton(const std::string& name) { return D().GetButton(name); }
    static bool GetButtonDown(const std::string& name) { return D().GetButtonDown(name); }
    static bool GetButtonUp(const std::string& name) { return D().GetButtonUp(name); }
    static int touchCount() { return D().touchCount(); }
    // The index runs from 0 to touchCount() - 1 and is not the finger id.
    static Touch GetTouch(int index) { return D().GetTouch(index); }
    static bool multiTouchEnabled() { return D().multiTouchEnabled; }
    static void SetMultiTouchEnabled(bool enabled) { D().multiTouchEnabled = enabled; }
    static bool touchSupported() { return D().touchSupported; }
    static const std::string& inputString() { return D().inputString(); }
    // In g.
    static Vector3 acceleration() { return D().acceleration(); }

private:
    // Looked up on every call and not cached, so a driver switch takes effect at once.
    static InputDriver& D() { return InputDriver::Current(); }
};

}  // namespace engine::input
