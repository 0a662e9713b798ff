#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/physics/trigger_handler2d.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/games/tickrush/game_details.h"
#include "src/games/tickrush/germ_info.h"

namespace ZeltorKorvo::Tickrush {

class EnemyRadar;

// The target of the round: a creature with one problem that drifts from the top of the
// play field towards the ship. Tapped, it takes the keypad's keys; answered, the ship's
// lasers splat it for a point. It queues behind nearer germs, slows while the field is
// frozen and flies off when the round ends.
class Germ : public engine::Component, public engine::physics::TriggerHandler2D {
public:
    static constexpr std::size_t MAX_CHARS = 3;
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr float kOverlayDelay = 0.5f;
    static constexpr float FREEZE_RED = 0.0f;
    static constexpr float FREEZE_GREEN = 191.0f;
    static constexpr float FREEZE_BLUE = 255.0f;
    // The components are used on the 0..1 scale as they stand, so the freeze colour's
    // green and blue lie far above 1 (the drawing clamps them).
    static inline const engine::Color COLOR_DEFAULT{1.0f, 1.0f, 1.0f, 1.0f};
    static inline const engine::Color COLOR_FREEZE{FREEZE_RED, FREEZE_GREEN, FREEZE_BLUE, 1.0f};
    static constexpr float materialFreezeColorIntensity = 0.01f;

    // --- Problem ---
    const OperationType* operationType = &OperationType::DEFAULT;
    float operandOne = 0.0f;
    float operandTwo = 0.0f;
    float result = 0.0f;
    std::string operandOneString;
    std::string operandTwoString;
    std::string resultString;

    // --- Kind and state ---
    GermType germType = GermType::BACTERIA;
    GermState currentGermState = GermState::NUM_STATES;
    bool hasBeenScored = false;
    bool isGermSelected = false;
    bool isVisible = false;

    // --- Movement ---
    float MOVE_SPEED_X = 0.0f;
    float MOVE_SPEED_Y = 0.0f;
    float normalSpeed = 1.0f;
    float frozenSpeed = 0.5f;
    float currentSpeed = 1.0f;
    float acceleration = 0.1f;
    bool moving = true;
    int germsAhead = 0;
    // The germs counted in germsAhead, so that each is uncounted when it leaves.
    std::vector<engine::Ref<Germ>> blockers;

    // --- Colours ---
    float transitionFreezeTimer = 0.0f;
    std::vector<engine::Ref<engine::ui::Image>> germMaterials;

    // --- Set in the template (cut-offs on a 0..99 scale, rising in this order) ---
    unsigned PROBABILITY_BACTERIA_CUTOFF = 39;
    unsigned PROBABILITY_VIRUS_CUTOFF = 79;
    unsigned PROBABILITY_PANDEMIA_CUTOFF = 89;
    unsigned PROBABILITY_MULTIPLY_CUTOFF = 99;
    unsigned damage = 1;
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

    // --- Links ---
    engine::Ref<engine::GameObject> ship;
    engine::Ref<EnemyRadar> radarPoint;

    const OperationType* Operation() const { return operationType; }
    bool HasBeenScored() const { return hasBeenScored; }
    bool splatted() const { return splatted_; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::physics::Collider2D* other) override;
    void OnTriggerExit2D(engine::physics::Collider2D* other) override;

    void Reset();
    void OnClick();
    void GermSelection(Germ* germ);
    void AddSolutionValue(const std::string& text);
    void OnGameChange();
    void Nuked();
    void Splat(bool scoreable);
    void FinishedGermDestructionAnimation() { Splat(true); }
    void StopMoving() { moving = false; }
    void Move() { moving = true; }
    unsigned Damage() const { return damage; }
    float GetDistanceToShip() const;

    // The kind for a draw r of 0..99 under the cut-offs; false when r lies above them all.
    static GermType KindFor(unsigned r, unsigned bacteria, unsigned virus, unsigned pandemia, unsigned multiply,
                            bool* valid);
    // The answer entry after one key: "x" deletes, a full entry is replaced, a leading
    // "0" is dropped.
    static std::string EnterKey(const std::string& entry, const std::string& key);

private:
    void ChooseKind();
    void ChangeState(GermState state, bool start = false);
    void ShowOverlay();
    void MoveTowardsShip(float direction);
    void FreezingStep();
    void ThawingStep();
    void FadeGermImage(float alpha);
    void SetImageRgb(const engine::Color& colour);
    void DestroyRadar();
    void DropRadarWhenInView();
    bool splatted_ = false;
    bool leaving_ = false;
    float fadeFrom_ = 1.0f;
    float fadeTo_ = 1.0f;
    float fadeElapsed_ = kFadeSeconds;
};

}  // namespace ZeltorKorvo::Tickrush
