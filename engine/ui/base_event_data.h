#pragma once

namespace engine {
class GameObject;
}

namespace engine::ui {

class EventSystem;

// What every UI event carries. `used` marks the event as taken by a handler.
class BaseEventData {
public:
    explicit BaseEventData(EventSystem* system = nullptr) : eventSystem(system) {}
    virtual ~BaseEventData() = default;
    EventSystem* eventSystem = nullptr;
    bool used = false;
    void Use() { used = true; }
    void Reset() { used = false; }
    // The event system's selected object (nullptr without one).
    GameObject* selectedObject() const;
};

}  // namespace engine::ui
