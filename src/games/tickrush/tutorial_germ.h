#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/games/tickrush/game_details.h"
#include "src/games/tickrush/germ_info.h"
#include "src/games/tickrush/operation_type.h"

namespace ZeltorKorvo::Tickrush {

class EnemyRadar;

// A prepared germ of the tutorial: a fixed kind, a fixed sum (set in the scene, 0 + 0
// unless it sets another), and no movement. Tapped the first time it moves the tutorial
// on; answered right it is shot.
class TutorialGerm : public engine::Component {
public:
    GermType theGermType = GermType::BACTERIA;
    // The sum the germ carries, set in the scene.
    int tutorialOperandOne = 0;
    int tutorialOperandTwo = 0;
    GermType germType = GermType::BACTERIA;
    GermState currentGermState = GermState::NUM_STATES;
    bool isSelected = false;
    const OperationType* operationType = &OperationType::ADDITION;
    float operandOne = 0.0f;
    float operandTwo = 0.0f;
    float result = 0.0f;
    std::string resultString;
    // The answer that shoots the germ, as typed.
    std::string AnswerText() const { return GameDetails::NumberText(result); }
    float transitionFreezeTimer = 0.0f;
    std::vector<engine::Ref<engine::ui::Image>> germMaterials;

    engine::Ref<engine::ui::Image> germSprite;
    engine::Ref<engine::GameObject> OverlayContainer;
    engine::Ref<engine::GameObject> SolutionContainer;
    engine::Ref<engine::ui::Image> crosshairSprite;
    engine::Ref<engine::ui::Image> operationSprite;
    engine::Ref<engine::GameObject> germModelBacteria;
    engine::Ref<engine::GameObject> germModelVirus;
    engine::Ref<engine::GameObject> germModelPandemia;
    engine::Ref<engine::GameObject> germModelMultiply;
    engine::Ref<engine::ui::Text> operandOneText;
    engine::Ref<engine::ui::Text> operandTwoText;
    engine::Ref<engine::ui::Text> resultText;
    engine::Ref<engine::GameObject> starburst;
    engine::Ref<engine::GameObject> ship;
    engine::Ref<EnemyRadar> radarPoint;

    bool splatted() const { return splatted_; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Reset();
    void OnClick();
    void GermSelection(TutorialGerm* germ);
    void AddSolutionValue(const std::string& text);
    void Nuked() { Splat(true); }
    void Splat(bool scoreable);
    void FinishedGermDestructionAnimation() { Splat(true); }

private:
    void ChangeState(GermState state, bool start = false);
    void ShowOverlay();
    void SetImageRgb(const engine::Color& colour);
    bool splatted_ = false;
};

}  // namespace ZeltorKorvo::Tickrush
