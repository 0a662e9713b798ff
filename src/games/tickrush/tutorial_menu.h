#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/games/tickrush/game_controller.h"

namespace ZeltorKorvo::Tickrush {

class TutorialGerm;
class GameUI;

// The ten-step tutorial over a dimmed screen: each step shows a help text beside the
// object it is about and lifts that object above the dimmer. The player taps four
// prepared germs and answers each; a freeze and a nuke play for real with short times.
class TutorialMenu : public engine::Component {
public:
    enum class State { INTRO = 0, ENEMY1, SHOOT1, ENEMY2, SHOOT2, FREEZE3, SHOOT3, EXPLODE4, SHOOT4, FINISH };
    static constexpr int kSteps = 10;

    // One step: its text, the help panel's offset from the focused object, the object.
    struct TutorialState {
        std::string helpText;
        engine::Vector3 helpOffset;
        engine::Ref<engine::GameObject> objToFocus;
        TutorialState() = default;
    };

    // The tutorial's own freeze, apart from the round's.
    static inline GameState sCurrentGameState = GameState::NORMAL;
    static constexpr float FREEZE_TRANSITION_TIME = 1.0f;
    static constexpr float FREEZE_DURATION = 1.0f;
    static constexpr float THAW_TRANSITION_TIME = 1.0f;

    std::vector<TutorialState> stateList;
    int currentState = 0;

    engine::Ref<engine::ui::Image> dimmer;
    float originalAlpha = 0.75f;
    float desiredAlpha = 0.25f;
    float fadeRate = 5.0f;
    float timeToWait = 1.0f;
    float zPosHighlight = -50.0f;

    engine::Ref<engine::GameObject> Pink1;
    engine::Ref<engine::GameObject> Green;
    engine::Ref<engine::GameObject> Freeze;
    engine::Ref<engine::GameObject> Explode;
    engine::Ref<engine::GameObject> NumberList;
    engine::Ref<engine::GameObject> helpPanel;
    engine::Ref<engine::ui::Text> helpText;
    engine::Ref<engine::GameObject> confirmationPanel;
    engine::Ref<engine::GameObject> exitButton;
    engine::Ref<engine::GameObject> GoToGame;
    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<engine::GameObject> space;
    engine::Ref<engine::ui::Image> BGFrozenOverlay;
    engine::Ref<engine::GameObject> ship;
    engine::Ref<GameUI> UI;

    engine::Ref<TutorialGerm> selectedGerm;
    float transitionTimer = 0.0f;

    // The step table: text key, focus slot (0 none, 1 Pink1, 2 keypad, 3 Green, 4 Freeze,
    // 5 Explode, 6 the play button) and help offset.
    struct StepRow {
        const char* key;
        int focus;
        engine::Vector3 offset;
    };
    static const std::vector<StepRow>& StepTable();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void BuildStates();
    void UpdateState();
    void OnNextState();
    void OnPlay();
    void OnExitPress();
    void OnConfirmYes();
    void OnConfirmNo();
    void TurnOffHelp();
    void ShootEnemy();
    void GermSelection(TutorialGerm* germ);
    void AppendToSolution(std::string value);
    void BeginFreeze();
    void FreezeThings();
    void Thaw();
    void BeginThaw();
    void EndThaw();
    engine::Routine DimmerFadeIn();
    engine::Routine DimmerFadeOut();
    engine::Routine ShootingEnemy();

private:
    void ChangeState(GameState state);
    void KeepBeside(engine::GameObject* focus, const engine::Vector3& offset);
    void RemoveHandlers();
    engine::Ref<TutorialGerm> lastShot_;
};

}  // namespace ZeltorKorvo::Tickrush
