#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "src/ui/back_handler.h"

namespace engine::anim {
class Animator;
}
namespace engine::ui {
class Button;
}

class ScreenManager;

// Base of every screen of the screen UI: one full-screen view on its own scene object,
// animated by that object's animator through the states "screen_enter_anim" and
// "screen_exit_anim". A ScreenManager registers each screen once and shows one at a
// time; screens derived from this one call the base first where they keep its behaviour.
// Escape presses the screen's shown "BackButton", else goes to the previous screen.
class ZeltorScreen : public engine::Component, public ZeltorKorvo::UI::BackHandler {
public:
    static constexpr const char* kEnterState = "screen_enter_anim";
    static constexpr const char* kExitState = "screen_exit_anim";
    // Part of the exit animation's cycle after which a closing screen deactivates.
    static constexpr float kHideAtCycle = 0.9f;

    // The manager that registered the screen; set by ScreenManager::AddScreen.
    engine::Ref<ScreenManager> screenManager;
    // The animator of the screen's own object, taken at Initialize. Without one (or
    // without the exit state) a closed screen deactivates at once.
    engine::Ref<engine::anim::Animator> screenAnimator;
    // Made at Initialize with one listener that deactivates the screen's object;
    // invoked when the exit animation is nearly over.
    engine::Event<> exitAnimEvent;
    // The button Enter presses on this screen (its form's send or create); none by default.
    engine::Ref<engine::ui::Button> defaultButton;

    // Called once, by ScreenManager::AddScreen.
    virtual void Initialize();
    // Activates the object and plays the enter animation; a close still under way is
    // called off, so a screen reopened during its exit animation stays visible.
    virtual void Open();
    // Plays the exit animation and deactivates the object once it reaches 0.9 of its
    // cycle (checked in this frame and then once per frame). An inactive screen only
    // gets the animator call.
    virtual void Close();
    // Drops the state that belongs to the signed-in user; nothing in the base.
    virtual void ResetScreen() {}
    bool GoBack() override;
    // Enter presses defaultButton when it is shown and can be pressed.
    bool Submit() override;

private:
    engine::Routine CloseWatch();
    // False (and nothing played) when there is no animator or it lacks the state.
    bool PlayState(const char* state);

    engine::RoutineHandle closeWatch_;
};
