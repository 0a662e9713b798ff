#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine::input {

// The device state of one player: keys, mouse, touches, typed text and the
// accelerometer. The desktop player feeds it from SDL events and tests feed it directly;
// game code reads it through the Input facade.
//
// Feeding is queued: what is fed between two frames becomes visible when the next frame
// begins (BeginFrame), so a key pressed by a test is "down this frame" for exactly the
// next frame. Each key, button and touch changes at most once per frame: a second change
// fed before the frame (a press and a release together) waits for the following frame,
// so no press is ever missed. The accelerometer is a plain value and changes at once.
class InputDriver {
public:
    InputDriver() = default;

    // The driver game code reads: the one set with SetCurrent, else a process default.
    static InputDriver& Current();
    // nullptr restores the default. The caller keeps ownership and must clear it before
    // the driver dies.
    static void SetCurrent(InputDriver* driver);

    // --- Feeding (visible from the next BeginFrame) ---
    // `repeat` is the keyboard's auto-repeat: it only repeats the key's text effect
    // (Backspace adds "\b", Return and KeypadEnter add "\n" to the typed text).
    void KeyDown(KeyCode key, bool repeat = false);
    void KeyUp(KeyCode key);
    // 0 left, 1 right, 2 middle; other numbers are ignored.
    void MouseButtonDown(int button);
    void MouseButtonUp(int button);
    // Pixels from the bottom-left corner.
    void MouseMove(const Vector2& position);
    // Wheel steps; positive y scrolls up. Summed until the next frame.
    void MouseScroll(const Vector2& delta);
    void TouchDown(int fingerId, const Vector2& position);
    void TouchMove(int fingerId, const Vector2& position);
    void TouchUp(int fingerId, const Vector2& position);
    void TouchCancel(int fingerId);
    // UTF-8 text typed on the keyboard (input fields read it as inputString).
    void TypeText(const std::string& utf8);
    // In g; immediate.
    void SetAcceleration(const Vector3& g) { acceleration_ = g; }

    // --- Frame ---
    // Starts a frame at `time` seconds since start-up: clears the per-frame states,
    // drops touches that ended in the previous frame and applies what was fed.
    void BeginFrame(float time);
    // Forgets every state and every queued event.
    void Reset();

    // --- Reading ---
    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    // Any key or mouse button held / gone down this frame.
    bool anyKey() const;
    bool anyKeyDown() const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 mouseScrollDelta() const { return scrollDelta_; }
    bool mousePresent() const { return mousePresent_; }

    // Virtual buttons by name: "Fire1" (left mouse, left control), "Fire2" (right mouse,
    // left alt), "Fire3" (middle mouse, left shift), "Jump" (space), "Submit" (return,
    // keypad enter), "Cancel" (escape). An unknown name logs an error and reads false.
    bool GetButton(const std::string& name) const;
    bool GetButtonDown(const std::string& name) const;
    bool GetButtonUp(const std::string& name) const;

    // Touches of this frame in the order they began. With multiTouchEnabled off only the
    // first one is reported.
    int touchCount() const;
    // A default Touch (with an error) when the index is out of range.
    Touch GetTouch(int index) const;
    bool multiTouchEnabled = true;
    bool touchSupported = true;

    // Text typed since the previous frame: characters, "\b" for each backspace and "\n"
    // for each return.
    const std::string& inputString() const { return inputString_; }
    Vector3 acceleration() const { return acceleration_; }
    // The time given to the last BeginFrame.
    float frameTime() const { return frameTime_; }

private:
    enum class EventType { KeyDown, KeyUp, MouseMove, TouchDown, TouchMove, TouchUp, TouchCancel };
    struct Event {
        EventType type;
        KeyCode key = KeyCode::None;
        int fingerId = 0;
        Vector2 position;
    };
    struct TouchState {
        Touch touch;
        bool changed = false;  // phase set by an event this frame
    };
    static constexpr int kKeyCount = static_cast<int>(KeyCode::Count);
    static KeyCode MouseKey(int button);
    const std::vector<KeyCode>* ButtonKeys(const std::string& name) const;
    // False when the event has to wait for the next frame.
    bool Apply(const Event& e, std::vector<int>& changedKeys);
    TouchState* FindTouch(int fingerId);

    std::array<bool, kKeyCount> held_{};
    std::array<bool, kKeyCount> down_{};
    std::array<bool, kKeyCount> up_{};
    std::vector<Event> queue_;
    std::vector<TouchState> touches_;
    Vector2 mousePosition_;
    Vector2 scrollDelta_;
    Vector2 pendingScroll_;
    bool mousePresent_ = false;
    std::string inputString_;
    std::string pendingText_;
    // Zero until set: a desktop has no sensor, and zero reads as "held upright".
    Vector3 acceleration_;
    float frameTime_ = 0.0f;
};

}  // namespace engine::input
