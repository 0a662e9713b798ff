/*
 * Declares the component that holds the panels, buttons and texts of the set-up menus, with the
 * current step in mode. A clicked OperatorButton reports through RefreshOperatorButtons and
 * UpdateOperand and takes its on and off sprites from here. PauseMenu reads mode to decide what
 * Escape does, calls OnBack for the steps between start and tutorial, and takes a shown GamePanel
 * as a condition for being in a round. The easy, medium and hard handlers share AddDifficulty and
 * differ only in the level they pass.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "engine/media/sprite.h"
#include "engine/ui/text.h"

namespace ZeltorKorvo::Tickrush {

// Forward declarations are enough for the Refs below; operator_button.h does the same for
// InstructionController, so neither header needs to include the other.
class OperatorButton;
class SelectorButton;

// The set-up menus before a round: start, the operation, the difficulty (or custom
// numbers), the operands, and the tutorial question. Moving forward from the last step
// starts the game: the menus hide, the play field shows and the germs start coming.
class InstructionController : public engine::Component {
public:
    // NUM_TYPES is no step: coming last, it equals the number of steps, six, and mode holds it
    // until a step is set. A new step goes before it and needs a case in PauseMenu::OnEscape, or
    // Escape does nothing there.
    enum class InstructionMode { START = 0, OPERATOR_SELECT, DIFFICULTY_SELECT, CUSTOM_SELECT, TUTORIAL_PROMPT, TUTORIAL, NUM_TYPES };
    static constexpr float kPlayButtonOffDelay = 0.5f;
    static constexpr float kPanelOutSeconds = 0.25f;

    engine::Ref<engine::GameObject> StartPanel, Background, OperationPanel, DifficultySelectPanel, CustomSelectPanel,
        NumberPanel, GameplayInfoPanel, TutorialPrompt, TutorialPanel, GamePanel, GermGenerator;
    engine::Ref<engine::GameObject> OperatorNextButton, DifficultyNextButton, PlayButton, AllOperand1, AllOperand2,
        ClearOperand1, ClearOperand2;
    engine::Ref<engine::anim::Animator> PlayButtonAnimator;
    std::shared_ptr<engine::media::Sprite> TextureButtonOn, TextureButtonOff, modeSelected, modeDeselected;
    engine::Ref<engine::ui::Text> operatorText, operand1Text, operand2Text, TapToView1, TapToView2, SelectOperand1,
        SelectOperand2;
    std::vector<engine::Ref<OperatorButton>> OperatorButtons;
    // The difficulty toggles (easy, medium, hard, custom) and which one is on.
    std::vector<engine::Ref<engine::ui::Image>> ModeButtons;
    std::vector<bool> modeOn;
    std::vector<engine::Ref<SelectorButton>> Operand1Buttons;
    std::vector<engine::Ref<SelectorButton>> Operand2Buttons;

    InstructionMode mode = InstructionMode::NUM_TYPES;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnNext();
    void OnBack();
    void OnPlay();
    void StartGame();
    void OnTutorialYes();
    void OnTutorialNo();
    void AddEasyNumbers() { AddDifficulty(0); }
    void AddMediumNumbers() { AddDifficulty(1); }
    void AddHardNumbers() { AddDifficulty(2); }
    void OnCustom();
    void ActivateCustomSelect(engine::GameObject* panel);
    void DeactivateCustomSelect(engine::GameObject* panel);
    void CheckListsBeforePlaying();
    void ShowScreen(const engine::Ref<engine::GameObject>& panel);
    void ShowBackground();
    void RefreshOperatorButtons();
    // OperatorButton passes its Value here, such as "division", after operationList already holds
    // the new operation.
    void UpdateOperand(const std::string& operand);

    void ForwardStep();
    void BackStep();
    void OnGameStart();
    void OnGameOver();

    static std::string ModeName(InstructionMode mode);

private:
    void AddDifficulty(int level);
    void RefreshModeImages();
    void SetNumberButtonsOff();
    engine::Routine PlayButtonOffLater();
    engine::Routine PanelOffLater(engine::Ref<engine::GameObject> panel);
    bool playButtonOffPending_ = false;
};

}  // namespace ZeltorKorvo::Tickrush
