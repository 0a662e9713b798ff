#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace ZeltorKorvo::Dashlo {

class CameraFollow;
class GameManager;
class Player;

// The start control over the entry chamber. It opens the instructions; their play
// button (through the instruction menu) starts a countdown of 3, 2, 1 on it, after which
// play begins. Before play, Escape goes back a screen: from the description to the
// instructions, from there to the start screen, and from that out of the game.
class ButtonStart : public engine::Component {
public:
    static constexpr float kCountdownSeconds = 4.0f;

    bool beginCountdown = false;
    float countdownTimerDuration = 0.0f;
    float countdownTimerStartTime = 0.0f;
    engine::Ref<engine::GameObject> InstructionsPanel;
    engine::Ref<engine::GameObject> DescriptionPanel;
    // The start screen's way out of the game; hidden once the countdown runs.
    engine::Ref<engine::GameObject> exitButton;
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Text> countdownText;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<GameManager> gameManager;
    engine::Ref<Player> player;
    engine::Ref<CameraFollow> playerCamera;

    void Update() override;
    void ShowInstructionsPanel();
    // The instructions' back control: the start screen again.
    void CloseInstructionsPanel();
    // The description's back control: the instructions again.
    void CloseDescriptionPanel();
    // The countdown's own part of the instruction menu's play control.
    void BeginCountdown();
    void StartCountdown();
    void CountdownTimerReset(float delayInSeconds);
};

}  // namespace ZeltorKorvo::Dashlo
