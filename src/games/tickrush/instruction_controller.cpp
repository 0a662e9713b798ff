/*
 * Runs the menu that leads from the start screen through operator, difficulty and number choice
 * and the tutorial prompt into the round. The current step is held in mode: button handlers raise
 * GameEvents, the subscriptions made in Start bring these back to ForwardStep and BackStep, and
 * those change mode and swap the panel. Update polls GameDetails to decide whether Next and Play
 * are offered. AddDifficulty and OnCustom fill in the number choice and bring the number buttons,
 * labels and mode sprites into line with it.
 */
#include "src/games/tickrush/instruction_controller.h"

#include "engine/core/log.h"
#include "engine/routine/wait.h"
#include "src/core/localization_manger.h"
#include "src/games/tickrush/game_details.h"
#include "src/games/tickrush/game_events.h"
#include "src/games/tickrush/operator_button.h"
#include "src/games/tickrush/selector_button.h"

namespace ZeltorKorvo::Tickrush {

namespace {

// Skips an empty reference, so a panel or button that has not been assigned does not stop a screen
// change.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

// Any value outside the six steps, NUM_TYPES included, comes out as "NUM_TYPES".
std::string InstructionController::ModeName(InstructionMode mode) {
    switch (mode) {
        case InstructionMode::START: return "START";
        case InstructionMode::OPERATOR_SELECT: return "OPERATOR_SELECT";
        case InstructionMode::DIFFICULTY_SELECT: return "DIFFICULTY_SELECT";
        case InstructionMode::CUSTOM_SELECT: return "CUSTOM_SELECT";
        case InstructionMode::TUTORIAL_PROMPT: return "TUTORIAL_PROMPT";
        case InstructionMode::TUTORIAL: return "TUTORIAL";
        default: return "NUM_TYPES";
    }
}

void InstructionController::Awake() {
    // NUM_TYPES stands for no step yet; Update does nothing for it until Start puts the menu on
    // START.
    mode = InstructionMode::NUM_TYPES;
    GameDetails::ResetGameInfo();
}

void InstructionController::Start() {
    mode = InstructionMode::START;
    ShowScreen(StartPanel);
    SetActive(Background, false);
    // Next and Play share one handler, so what either does depends on mode alone. Each Add here
    // needs its matching Remove in OnDestroy, or an event could still call a destroyed controller.
    GameEvents::OnInstructionForwardClick.Add(this, &InstructionController::ForwardStep);
    GameEvents::OnPlayButtonClick.Add(this, &InstructionController::ForwardStep);
    GameEvents::OnInstructionBackClick.Add(this, &InstructionController::BackStep);
    GameEvents::OnGameStart.Add(this, &InstructionController::OnGameStart);
    GameEvents::OnGameOver.Add(this, &InstructionController::OnGameOver);
}

void InstructionController::OnDestroy() {
    GameEvents::OnInstructionForwardClick.Remove(this, &InstructionController::ForwardStep);
    GameEvents::OnPlayButtonClick.Remove(this, &InstructionController::ForwardStep);
    GameEvents::OnInstructionBackClick.Remove(this, &InstructionController::BackStep);
    GameEvents::OnGameStart.Remove(this, &InstructionController::OnGameStart);
    GameEvents::OnGameOver.Remove(this, &InstructionController::OnGameOver);
}

// Does not change mode itself: the second event comes back to ForwardStep through the subscription
// made in Start.
void InstructionController::OnNext() {
    GameEvents::ForwardButtonClick();
    GameEvents::InstructionForwardClick();
}

void InstructionController::OnBack() {
    GameEvents::BackButtonClick();
    GameEvents::InstructionBackClick();
}

void InstructionController::OnPlay() { GameEvents::PlayButtonClick(); }

void InstructionController::StartGame() { GameEvents::GameStart(); }

// Sets mode directly, because ForwardStep would start the game from TUTORIAL_PROMPT. Once in
// TUTORIAL, the next forward or play event starts it.
void InstructionController::OnTutorialYes() {
    mode = InstructionMode::TUTORIAL;
    ShowScreen(TutorialPanel);
}

// Declining counts as a Play click: with mode on TUTORIAL_PROMPT, ForwardStep answers it with
// GameStart.
void InstructionController::OnTutorialNo() { GameEvents::PlayButtonClick(); }

// Hides all nine panels and then shows the one asked for, which is itself among the nine, so the
// switch-on has to come last. Background and GermGenerator are outside the list and are switched
// separately.
void InstructionController::ShowScreen(const engine::Ref<engine::GameObject>& panel) {
    for (const auto* p : {&StartPanel, &DifficultySelectPanel, &CustomSelectPanel, &GamePanel, &OperationPanel,
                          &GameplayInfoPanel, &NumberPanel, &TutorialPrompt, &TutorialPanel}) {
        SetActive(*p, false);
    }
    SetActive(panel, true);
}

void InstructionController::ShowBackground() {
    SetActive(StartPanel, false);
    SetActive(Background, true);
}

// Advances one step per event, for example from CUSTOM_SELECT to TUTORIAL_PROMPT. The last two
// steps leave mode as it is and only raise GameStart. Whether a choice has been made is not
// checked here; that is left to Update, which controls the Next and Play buttons.
void InstructionController::ForwardStep() {
    switch (mode) {
        case InstructionMode::START:
            mode = InstructionMode::OPERATOR_SELECT;
            ShowBackground();
            ShowScreen(OperationPanel);
            break;
        case InstructionMode::OPERATOR_SELECT:
            mode = InstructionMode::DIFFICULTY_SELECT;
            ShowBackground();
            ShowScreen(DifficultySelectPanel);
            break;
        case InstructionMode::DIFFICULTY_SELECT:
            mode = InstructionMode::CUSTOM_SELECT;
            ShowScreen(CustomSelectPanel);
            break;
        case InstructionMode::CUSTOM_SELECT:
            mode = InstructionMode::TUTORIAL_PROMPT;
            ShowScreen(TutorialPrompt);
            break;
        case InstructionMode::TUTORIAL_PROMPT:
        case InstructionMode::TUTORIAL: GameEvents::GameStart(); break;
        default: engine::Log::Error("Trying to move forward with an invalid instruction mode!"); break;
    }
}

// Mirrors ForwardStep up to the tutorial prompt. Background goes off only on the return to START,
// since the steps in between share it. START and TUTORIAL have no step back: they are logged and
// mode stays.
void InstructionController::BackStep() {
    switch (mode) {
        case InstructionMode::OPERATOR_SELECT:
            mode = InstructionMode::START;
            ShowScreen(StartPanel);
            SetActive(Background, false);
            break;
        case InstructionMode::DIFFICULTY_SELECT:
            mode = InstructionMode::OPERATOR_SELECT;
            ShowScreen(OperationPanel);
            break;
        case InstructionMode::CUSTOM_SELECT:
            mode = InstructionMode::DIFFICULTY_SELECT;
            ShowScreen(DifficultySelectPanel);
            break;
        case InstructionMode::TUTORIAL_PROMPT:
            mode = InstructionMode::CUSTOM_SELECT;
            ShowScreen(CustomSelectPanel);
            break;
        default:
            engine::Log::Error("Trying to move backward with an invalid instruction mode! " + ModeName(mode));
            break;
    }
}

// Leaves mode untouched, so a later Play click in TUTORIAL_PROMPT or TUTORIAL raises GameStart
// again.
void InstructionController::OnGameStart() {
    ShowScreen(GamePanel);
    SetActive(GermGenerator, true);
}

void InstructionController::OnGameOver() { SetActive(GermGenerator, false); }

// Polling lets the buttons follow GameDetails whichever code changed it. Only the current step's
// controls are updated.
void InstructionController::Update() {
    switch (mode) {
        case InstructionMode::OPERATOR_SELECT: SetActive(OperatorNextButton, !GameDetails::operationList.empty()); break;
        case InstructionMode::DIFFICULTY_SELECT:
            SetActive(DifficultyNextButton, GameDetails::gameType != GameDetails::GameType::INVALID);
            break;
        case InstructionMode::CUSTOM_SELECT: {
            const bool firstEmpty = GameDetails::FirstSelectedOperands().empty();
            const bool secondEmpty = GameDetails::SecondSelectedOperands().empty();
            SetText(operand1Text, firstEmpty ? "?" : std::to_string(GameDetails::LargestFirstOperand));
            SetText(operand2Text, secondEmpty ? "?" : std::to_string(GameDetails::LargestSecondOperand));
            const bool ready = !GameDetails::operationList.empty() && !firstEmpty && !secondEmpty;
            if (ready) {
                // Clearing the flag makes a waiting PlayButtonOffLater return without hiding the
                // button, provided the flag is still clear when it wakes.
                playButtonOffPending_ = false;
                SetActive(PlayButton, true);
                if (PlayButtonAnimator) PlayButtonAnimator->SetBool("PlayButtonOn", true);
            } else {
                if (PlayButtonAnimator) PlayButtonAnimator->SetBool("PlayButtonOn", false);
                // One delayed switch-off per change to "not ready", not one per frame.
                if (!playButtonOffPending_ && PlayButton && PlayButton->activeSelf()) {
                    // The activeSelf test ends the cycle: once the routine has hidden the button,
                    // later frames that are still not ready start no new one.
                    playButtonOffPending_ = true;
                    StartRoutine(PlayButtonOffLater());
                }
            }
            break;
        }
        default: break;
    }
}

// Keeps the button active for kPlayButtonOffDelay while the animator responds to PlayButtonOn
// being false. The flag is read after the wait because the selection may have become complete
// again meanwhile.
engine::Routine InstructionController::PlayButtonOffLater() {
    co_await engine::Wait::Seconds(kPlayButtonOffDelay);
    if (!playButtonOffPending_) co_return;
    playButtonOffPending_ = false;
    SetActive(PlayButton, false);
}

void InstructionController::ActivateCustomSelect(engine::GameObject* panel) {
    if (panel == nullptr) return;
    panel->SetActive(true);
    // A panel without an Animator, or without this state, simply appears.
    if (auto* animator = panel->GetComponent<engine::anim::Animator>()) {
        if (animator->HasState("operandPanelIn")) animator->Play("operandPanelIn");
    }
}

// The panel stays active during its closing animation; PanelOffLater switches it off after
// kPanelOutSeconds, even when there was no animation to play.
void InstructionController::DeactivateCustomSelect(engine::GameObject* panel) {
    if (panel == nullptr) return;
    if (auto* animator = panel->GetComponent<engine::anim::Animator>()) {
        if (animator->HasState("operandPanelOut")) animator->Play("operandPanelOut");
    }
    StartRoutine(PanelOffLater(engine::Ref<engine::GameObject>(panel)));
}

// Takes the reference by value so that it lives in the coroutine's own frame across the wait; the
// temporary passed by DeactivateCustomSelect is gone by then.
engine::Routine InstructionController::PanelOffLater(engine::Ref<engine::GameObject> panel) {
    co_await engine::Wait::Seconds(kPanelOutSeconds);
    if (panel) panel->SetActive(false);
}

// Tests the same three lists as Update does for the Play button, but reports only the first one
// found empty. On success it sets mode itself, so Back then leads to CUSTOM_SELECT and Play starts
// the game, whatever step was current before.
void InstructionController::CheckListsBeforePlaying() {
    if (GameDetails::FirstSelectedOperands().empty()) {
        engine::Log::Error("no first operands");
    } else if (GameDetails::SecondSelectedOperands().empty()) {
        engine::Log::Error("no second operands");
    } else if (GameDetails::operationList.empty()) {
        engine::Log::Error("no operators");
    } else {
        mode = InstructionMode::TUTORIAL_PROMPT;
        ShowScreen(TutorialPrompt);
    }
}

void InstructionController::RefreshOperatorButtons() {
    for (auto& button : OperatorButtons) {
        if (button) button->Refresh();
    }
}

// Any name other than these four leaves the sign already shown.
void InstructionController::UpdateOperand(const std::string& operand) {
    if (!operatorText) return;
    if (operand == "addition") operatorText->SetText("+");
    if (operand == "subtraction") operatorText->SetText("-");
    if (operand == "multiplication") operatorText->SetText("x");
    if (operand == "division") operatorText->SetText("\xC3\xB7");
}

void InstructionController::RefreshModeImages() {
    for (std::size_t i = 0; i < ModeButtons.size(); ++i) {
        if (!ModeButtons[i]) continue;
        // The bounds test lets modeOn be shorter than ModeButtons: a button with no entry is drawn
        // as deselected.
        const bool on = i < modeOn.size() && modeOn[i];
        ModeButtons[i]->SetSprite(on ? modeSelected : modeDeselected);
    }
}

void InstructionController::SetNumberButtonsOff() {
    for (auto* list : {&Operand1Buttons, &Operand2Buttons}) {
        for (auto& button : *list) {
            if (!button) continue;
            button->bIsOn = false;
            button->SpriteCheck();
        }
    }
}

// Applies a preset. level indexes both tables without a check, so it must be 0 (easy), 1 (medium)
// or 2 (hard). The number buttons are cleared first, which keeps those of a larger preset from
// staying on after a switch to a smaller one.
void InstructionController::AddDifficulty(int level) {
    static const GameDetails::GameType kTypes[] = {GameDetails::GameType::EASY, GameDetails::GameType::MEDIUM,
                                                   GameDetails::GameType::HARD};
    static const std::int16_t kMax[] = {GameDetails::EasyNumberMax, GameDetails::MediumNumberMax, GameDetails::HardNumberMax};
    const auto l = static_cast<std::size_t>(level);
    GameDetails::gameType = kTypes[l];
    GameEvents::NumberClick();
    GameDetails::AddDifficultyNumbers(kMax[l]);
    SetNumberButtonsOff();
    for (auto* list : {&Operand1Buttons, &Operand2Buttons}) {
        // The limit is inclusive and also capped by the list: a maximum of 5 would turn on indexes
        // 0 to 5, six buttons, or fewer if the list is shorter.
        for (std::size_t i = 0; i < list->size() && i <= static_cast<std::size_t>(kMax[l]); ++i) {
            auto& button = (*list)[i];
            if (!button) continue;
            button->bIsOn = true;
            button->SpriteCheck();
        }
        // The selected buttons are disabled too, because a preset's numbers are fixed; OnCustom
        // enables them again.
        for (auto& button : *list) {
            if (button) button->DisableButton();
        }
    }
    for (const auto* b : {&AllOperand1, &AllOperand2, &ClearOperand1, &ClearOperand2}) SetActive(*b, false);
    SetText(TapToView1, LocalizationManger::Localize("tick_rush_tap_to_view"));
    SetText(TapToView2, LocalizationManger::Localize("tick_rush_tap_to_view"));
    SetText(SelectOperand1, LocalizationManger::Localize("tick_rush_selected_a"));
    SetText(SelectOperand2, LocalizationManger::Localize("tick_rush_selected_b"));
    // One flag per mode: 0 to 2 are the presets and 3 is custom. Resetting them all first leaves
    // exactly one on.
    modeOn.assign(4, false);
    modeOn[l] = true;
    RefreshModeImages();
}

// Counterpart of AddDifficulty: the number buttons start off but enabled, and the all and clear
// buttons that a preset hides come back.
void InstructionController::OnCustom() {
    GameDetails::gameType = GameDetails::GameType::CUSTOM;
    GameDetails::AddCustom();
    SetNumberButtonsOff();
    for (auto* list : {&Operand1Buttons, &Operand2Buttons}) {
        for (auto& button : *list) {
            if (button) button->EnableButton();
        }
    }
    for (const auto* b : {&AllOperand1, &AllOperand2, &ClearOperand1, &ClearOperand2}) SetActive(*b, true);
    SetText(TapToView1, LocalizationManger::Localize("tick_rush_tap_to_edit"));
    SetText(TapToView2, LocalizationManger::Localize("tick_rush_tap_to_edit"));
    SetText(SelectOperand1, LocalizationManger::Localize("tick_rush_select_a"));
    SetText(SelectOperand2, LocalizationManger::Localize("tick_rush_select_b"));
    modeOn.assign(4, false);
    modeOn[3] = true;
    RefreshModeImages();
}

}  // namespace ZeltorKorvo::Tickrush
