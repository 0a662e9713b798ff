#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/ui/base_event_data.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"

// A button built of two stacked children: child 0 is the base, child 1 the top that sinks
// onto the base while the pointer is down. A non-interactable button is drawn at 0.4
// opacity with its top already down. Whoever changes the button's interactable flag calls
// RefreshButton afterwards so the look follows.
class AnimatedButton : public engine::Component {
public:
    static constexpr float kPressSeconds = 0.3f;
    static constexpr float kReleaseSeconds = 0.5f;
    static constexpr float kDisabledAlpha = 0.4f;
    // How far above the base the pressed top rests (local units).
    static constexpr float kPressedLift = 5.0f;

    // Taken from the children and the object; not meant to be set by the scene.
    engine::Ref<engine::Transform> top;
    engine::Ref<engine::Transform> botton;
    engine::Vector3 releasedPosition;
    engine::Vector3 pressedPosition;
    engine::Ref<engine::ui::EventTrigger> eventTrigger;
    engine::Ref<engine::ui::Button> button;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    // Re-reads the button, sets the opacity, hooks pointer down/up once and puts the top
    // where the interactable state says, at once (a running press or release is cut).
    void RefreshButton();
    // Both ignore the event (it may be null) and do nothing while not interactable.
    void PressButton(engine::ui::BaseEventData* eventData = nullptr);
    void ReleaseButton(engine::ui::BaseEventData* eventData = nullptr);

private:
    bool IsButtonInteractable() const;
    void MoveTop(const engine::Vector3& target, float seconds);
    bool hooked_ = false;
};
