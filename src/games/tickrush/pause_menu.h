#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace ZeltorKorvo::Tickrush {

class GameController;
class InstructionController;
class TutorialMenu;

// The round's pause: its button stops the clock and the germs and shows the pause panel,
// whose controls resume the round or leave the game. It also takes the desktop's Escape
// on every screen of the scene: in the round it pauses and resumes, in the tutorial it
// asks whether to skip it, on a set-up menu it goes back one menu and on the title it
// leaves the game.
class PauseMenu : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> pauseButton;
    engine::Ref<GameController> controller;
    engine::Ref<InstructionController> menus;
    engine::Ref<TutorialMenu> tutorial;

    void Update() override;
    void OnDestroy() override;

    // Bound: the pause button, and the panel's resume and exit controls.
    void Pause();
    void Resume();
    void Exit();
    bool paused() const { return paused_; }

private:
    // Whether the round is on screen and still running.
    bool InRound() const;
    void OnEscape();
    bool paused_ = false;
    float normalTimeScale_ = 1.0f;
};

}  // namespace ZeltorKorvo::Tickrush
