/*
 * Shows the score, clock, frozen overlays and keypad of a round, and passes typed keys to the
 * selected germ. Awake fills the shared sprite table, and Start subscribes to the events and
 * resets the display. TickDown lowers the clock by one per call, so its pace is up to the caller.
 * TransitionState has to be called after the game state changes, because it sets the starting
 * value from which Update fades the overlays.
 */
#include "src/games/tickrush/game_ui.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "src/games/tickrush/fireworks_particle_system.h"
#include "src/games/tickrush/game_controller.h"
#include "src/games/tickrush/game_events.h"
#include "src/games/tickrush/germ.h"

namespace ZeltorKorvo::Tickrush {

namespace {

void Alpha(const engine::Ref<engine::ui::Image>& image, float alpha) {
    if (!image) return;
    engine::Color c = image->color();
    c.a = alpha;
    image->SetColor(c);
}

}  // namespace

const std::vector<std::string>& GameUI::SpriteNames() {
    static const std::vector<std::string> names = {
        "SPRITE_GERMBACTERIA", "SPRITE_GERMMULTIPLY", "SPRITE_GERMPANDEMIA", "SPRITE_GERMVIRUS",
        "SPRITE_ADD",          "SPRITE_SUBTRACT",     "SPRITE_MULTIPLY",     "SPRITE_DIVIDE",
        "SPRITE_SPLATBACTERIA", "SPRITE_SPLATMULTIPLY", "SPRITE_SPLATPANDEMIA", "SPRITE_SPLATVIRUS"};
    return names;
}

// Uses find so that looking up an unknown name returns null without adding an entry to the shared
// table.
std::shared_ptr<engine::media::Sprite> GameUI::Sprite(const std::string& name) {
    auto it = spriteDict.find(name);
    return it == spriteDict.end() ? nullptr : it->second;
}

// Operations are compared by address, and whatever is not one of the three tested gets the plus
// sprite, including OperationType::DEFAULT.
std::shared_ptr<engine::media::Sprite> GameUI::SpriteFor(const OperationType& operation) {
    if (&operation == &OperationType::SUBTRACTION) return Sprite("SPRITE_SUBTRACT");
    if (&operation == &OperationType::MULTIPLICATION) return Sprite("SPRITE_MULTIPLY");
    if (&operation == &OperationType::DIVISION) return Sprite("SPRITE_DIVIDE");
    return Sprite("SPRITE_ADD");
}

float GameUI::HandAngle(std::uint32_t timer) {
    return engine::Mathf::Lerp(-270.0f, 90.0f, static_cast<float>(timer) / static_cast<float>(START_TIMER));
}

// The table is static and outlives this component, so entries from an earlier scene are cleared
// first. A name with no sprite in the scene is stored as null.
void GameUI::Awake() {
    spriteDict.clear();
    for (const auto& name : SpriteNames()) {
        auto it = sprites.find(name);
        spriteDict[name] = it == sprites.end() ? nullptr : it->second;
    }
}

void GameUI::Start() {
    GameEvents::OnPointsScored.Add(this, &GameUI::IncreaseScore);
    GameEvents::OnGermSelection.Add(this, &GameUI::GermSelection);
    GameEvents::OnSpecialKeyboardPress.Add(this, &GameUI::AppendToSolution);
    Score = START_SCORE;
    if (scoreText) scoreText->SetText("0");
    Timer = START_TIMER;
    if (timerText) timerText->SetText("60");
    SetOverlayAlpha(0.0f);
    ShowNumbers(false);
    UpdateTimerHand();
    UpdateTapGermHint();
}

void GameUI::OnDestroy() {
    GameEvents::OnPointsScored.Remove(this, &GameUI::IncreaseScore);
    GameEvents::OnGermSelection.Remove(this, &GameUI::GermSelection);
    GameEvents::OnSpecialKeyboardPress.Remove(this, &GameUI::AppendToSolution);
}

void GameUI::SetOverlayAlpha(float alpha) {
    Alpha(BGFrozenOverlay, alpha);
    Alpha(ClockFrozenOverlay, alpha);
}

void GameUI::TickDown() {
    // Timer is unsigned, so going below 0 would wrap round to a huge number.
    if (Timer > 0) --Timer;
    if (timerText) timerText->SetText(std::to_string(Timer));
    UpdateTimerHand();
    if (!timerAnimator) return;
    // The triggers are set again on each tick and add up: 25 sets the first, 10 sets the first
    // two, and 0 sets all three.
    if (Timer <= 30) {
        timerAnimator->SetTrigger("StartPulseMid");
        if (Timer <= 10) {
            timerAnimator->SetTrigger("StartPulseEnd");
            if (Timer == 0) timerAnimator->SetTrigger("ResetTimer");
        }
    }
}

void GameUI::UpdateTimerHand() {
    if (timerHandTransform) timerHandTransform->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, HandAngle(Timer)));
    // The size check allows for a shorter list of faces; covering the whole clock takes 61 of
    // them, for 0 to 60.
    if (timerHandFace && Timer < handFaces.size() && handFaces[Timer]) timerHandFace->SetSprite(handFaces[Timer]);
}

// Freezing fades up from 0 and thawing fades down from 1. Other states leave the value as it is.
void GameUI::TransitionState() {
    const GameState state = GameController::sCurrentGameState;
    if (state == GameState::FREEZE_TRANSITION) transitionTimer = 0.0f;
    if (state == GameState::THAW_TRANSITION) transitionTimer = 1.0f;
}

// Moves the overlay by this frame's share of the transition: a 0.1 s frame of a 2 s freeze adds
// 0.05. The clamp stops a long last frame from overshooting.
void GameUI::FadeAnimation(bool isFreezing) {
    const float dt = engine::Time::deltaTime();
    const float step = isFreezing ? dt / GameController::FREEZE_TRANSITION_TIME : -dt / GameController::THAW_TRANSITION_TIME;
    transitionTimer = std::clamp(transitionTimer + step, 0.0f, 1.0f);
    SetOverlayAlpha(transitionTimer);
}

void GameUI::Update() {
    // No fade runs while FROZEN, so the overlays keep the alpha they reached in the transition.
    const GameState state = GameController::sCurrentGameState;
    if (state == GameState::FREEZE_TRANSITION) FadeAnimation(true);
    if (state == GameState::THAW_TRANSITION) FadeAnimation(false);
    // The round's end comes without an event of its own, and a selected germ may be gone.
    UpdateTapGermHint();
}

void GameUI::ShootFireworks() {
    if (fireworks) fireworks->Play();
}

void GameUI::IncreaseScore(std::uint32_t amount) {
    Score += amount;
    if (scoreText) scoreText->SetText(std::to_string(Score));
    if (scoreAnimator) scoreAnimator->Play("ScorePulse");
}

void GameUI::GermSelection(Germ* germ) {
    selectedGerm = engine::Ref<Germ>(germ);
    ShowNumbers(germ != nullptr);
    UpdateTapGermHint();
}

void GameUI::UpdateTapGermHint() {
    if (!tapGermHint) return;
    const bool waiting = !selectedGerm && GameController::sCurrentGameState != GameState::FINISHED;
    // Called each frame from Update, so SetActive is used only when the visibility really changes.
    if (tapGermHint->activeSelf() != waiting) tapGermHint->SetActive(waiting);
}

void GameUI::ShowNumbers(bool visible) {
    for (auto& image : numbers) Alpha(image, visible ? 1.0f : 0.5f);
}

// Keys are dropped unless the selected germ is SOLVING, so an answer that has already fired the
// laser can no longer be edited.
void GameUI::AppendToSolution(std::string value) {
    if (!selectedGerm || selectedGerm->currentGermState != GermState::SOLVING ||
        GameController::sCurrentGameState == GameState::FINISHED) {
        return;
    }
    selectedGerm->AddSolutionValue(value);
}

}  // namespace ZeltorKorvo::Tickrush
