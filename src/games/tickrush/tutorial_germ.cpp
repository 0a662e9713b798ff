/*
 * Runs one prepared germ of the tutorial, from being tapped to being splatted. A tap goes out as
 * an event that reaches the germs and the tutorial menu, so one germ starts solving while the
 * others fall back. Typed keys arrive through the menu and build up the result string, which
 * Update compares with the answer before it fires the laser. Splat ends the germ's life and sets
 * off the effect of its kind. The colour follows the freeze state held by TutorialMenu, while the
 * alpha shows whether the germ is being solved.
 */
#include "src/games/tickrush/tutorial_germ.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "src/games/tickrush/enemy_radar.h"
#include "src/games/tickrush/game_controller.h"
#include "src/games/tickrush/game_details.h"
#include "src/games/tickrush/game_events.h"
#include "src/games/tickrush/game_ui.h"
#include "src/games/tickrush/germ.h"
#include "src/games/tickrush/tutorial_menu.h"

namespace ZeltorKorvo::Tickrush {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetAlpha(const engine::Ref<engine::ui::Image>& image, float alpha) {
    if (!image) return;
    engine::Color c = image->color();
    c.a = alpha;
    image->SetColor(c);
}

}  // namespace

// Listening is tied to being enabled, so an inactive germ reacts neither to selections nor to a
// nuke.
void TutorialGerm::OnEnable() {
    GameEvents::OnTutorialGermSelection.Add(this, &TutorialGerm::GermSelection);
    GameEvents::OnNuke.Add(this, &TutorialGerm::Nuked);
}

void TutorialGerm::OnDisable() {
    GameEvents::OnTutorialGermSelection.Remove(this, &TutorialGerm::GermSelection);
    GameEvents::OnNuke.Remove(this, &TutorialGerm::Nuked);
}

void TutorialGerm::Start() {
    // When no object carries the tag, a ship already assigned is kept.
    if (auto* found = engine::GameObject::FindWithTag(GameController::TAG_SHIP)) ship = engine::Ref<engine::GameObject>(found);
    Reset();
}

void TutorialGerm::OnDestroy() {
    // The radar point has a game object of its own, which has to go together with the germ.
    if (radarPoint) engine::Object::Destroy(radarPoint->gameObject());
}

void TutorialGerm::Reset() {
    // All the models are hidden first, so that a repeated reset with another kind leaves just the
    // chosen one showing.
    SetActive(germModelBacteria, false);
    SetActive(germModelVirus, false);
    SetActive(germModelPandemia, false);
    SetActive(germModelMultiply, false);
    SetActive(starburst, false);
    engine::Ref<engine::GameObject> model;
    germType = theGermType;
    switch (theGermType) {
        case GermType::BACTERIA: model = germModelBacteria; break;
        case GermType::VIRUS: model = germModelVirus; break;
        case GermType::PANDEMIA: model = germModelPandemia; break;
        case GermType::MULTIPLY: model = germModelMultiply; break;
        default:
            engine::Log::Warning("invalid germ type! Defaulting to bacteria!");
            // germType, which the later rules read, falls back to bacteria, while theGermType
            // keeps the value it was given.
            germType = GermType::BACTERIA;
            if (germSprite) germSprite->SetSprite(GameUI::Sprite("SPRITE_GERMBACTERIA"));
            break;
    }
    SetActive(model, true);
    if (germType == GermType::PANDEMIA || germType == GermType::MULTIPLY) SetActive(starburst, true);
    germMaterials.clear();
    if (model) {
        for (auto* image : model->GetComponentsInChildren<engine::ui::Image>(true)) germMaterials.emplace_back(image);
    }
    operationType = &OperationType::ADDITION;
    GameDetails::GenerateSets(OperationType::ADDITION);
    operandOne = static_cast<float>(tutorialOperandOne);
    operandTwo = static_cast<float>(tutorialOperandTwo);
    // The result is what AnswerText turns into the string to be typed: operands 3 and 4 give 7.
    result = operandOne + operandTwo;
    if (operandOneText) operandOneText->SetText(std::to_string(tutorialOperandOne));
    if (operandTwoText) operandTwoText->SetText(std::to_string(tutorialOperandTwo));
    if (operationSprite) operationSprite->SetSprite(GameUI::Sprite("SPRITE_ADD"));
    transitionFreezeTimer = 0.0f;
    SetImageRgb(GameController::sCurrentGameState == GameState::FROZEN ? Germ::COLOR_FREEZE : Germ::COLOR_DEFAULT);
    // Clearing the state first gets the call below past the check for an unchanged state, even if
    // the germ was already NOT_SOLVING.
    currentGermState = GermState::NUM_STATES;
    ChangeState(GermState::NOT_SOLVING, true);
}

void TutorialGerm::ShowOverlay() { SetActive(OverlayContainer, true); }

void TutorialGerm::ChangeState(GermState state, bool start) {
    if (state == currentGermState) {
        engine::Log::Warning("Trying to set germ state to same thing!");
        return;
    }
    currentGermState = state;
    // A start hides the overlay with the sum and brings it back after a delay. It returns early,
    // so the sprite's alpha is left as it is.
    if (start) {
        SetActive(OverlayContainer, false);
        SetActive(SolutionContainer, false);
        SetAlpha(crosshairSprite, 0.0f);
        Invoke(&TutorialGerm::ShowOverlay, Germ::kOverlayDelay);
        return;
    }
    // STOPPED has no branch here, so a germ that has been answered keeps the look it had while
    // being solved.
    if (state == GermState::NOT_SOLVING) {
        SetAlpha(germSprite, 1.0f);
        SetActive(SolutionContainer, false);
        SetAlpha(crosshairSprite, 0.0f);
    } else if (state == GermState::SOLVING) {
        SetAlpha(germSprite, 0.2f);
        SetActive(SolutionContainer, true);
        SetAlpha(crosshairSprite, 1.0f);
    }
}

void TutorialGerm::OnClick() {
    // The selection goes out before the step changes, so the germ is already being solved when the
    // tutorial moves on. Later taps select the germ again but do not advance the tutorial, because
    // isSelected stays set.
    GameEvents::TutorialGermSelection(this);
    if (!isSelected) GameEvents::NextTutorialState();
    isSelected = true;
}

// Each listening germ receives the same event. The one that was tapped begins solving and the
// others go back to NOT_SOLVING; a null germ matches none and so deselects them all.
void TutorialGerm::GermSelection(TutorialGerm* germ) {
    if (germ == this) {
        if (currentGermState == GermState::SOLVING) {
            engine::Log::Info("Clicked on a germ that we're solving");
            return;
        }
        ChangeState(GermState::SOLVING);
        return;
    }
    if (currentGermState != GermState::NOT_SOLVING) ChangeState(GermState::NOT_SOLVING);
}

void TutorialGerm::AddSolutionValue(const std::string& text) {
    if (currentGermState == GermState::STOPPED) return;
    resultString = Germ::EnterKey(resultString, text);
    if (resultText) resultText->SetText(resultString);
}

void TutorialGerm::SetImageRgb(const engine::Color& colour) {
    if (!germSprite) return;
    // The alpha is carried over, since ChangeState uses it to dim the germ during solving.
    germSprite->SetColor(engine::Color(colour.r, colour.g, colour.b, germSprite->color().a));
}

void TutorialGerm::Update() {
    const GameState state = TutorialMenu::sCurrentGameState;
    const float dt = engine::Time::deltaTime();
    if (state == GameState::THAW_TRANSITION && germSprite && germSprite->color() != Germ::COLOR_DEFAULT) {
        transitionFreezeTimer += dt / GameController::THAW_TRANSITION_TIME;
        SetImageRgb(engine::Color::Lerp(Germ::COLOR_FREEZE, Germ::COLOR_DEFAULT, transitionFreezeTimer));
    } else if (state == GameState::FREEZE_TRANSITION && germSprite && germSprite->color() != Germ::COLOR_FREEZE) {
        transitionFreezeTimer += dt / GameController::FREEZE_TRANSITION_TIME;
        SetImageRgb(engine::Color::LerpUnclamped(Germ::COLOR_DEFAULT, Germ::COLOR_FREEZE, std::clamp(transitionFreezeTimer, 0.0f, 1.0f)));
    }
    // The answer is checked every frame, not on the key press. STOPPED ends the check after one
    // shot and makes AddSolutionValue ignore further keys.
    if (currentGermState == GermState::SOLVING && resultString == AnswerText()) {
        GameEvents::ShootTutorialLaser(gameObject());
        GameEvents::GermSelection(nullptr);
        ChangeState(GermState::STOPPED);
    }
}

void TutorialGerm::Splat(bool scoreable) {
    // A MULTIPLY germ raises the nuke event from inside this method, and the germs that hear it
    // splat in turn. The flag and the removed handlers keep a germ from being splatted twice or
    // from answering its own nuke.
    if (splatted_) return;
    splatted_ = true;
    GameEvents::OnTutorialGermSelection.Remove(this, &TutorialGerm::GermSelection);
    GameEvents::OnNuke.Remove(this, &TutorialGerm::Nuked);
    if (scoreable) {
        if (germType == GermType::PANDEMIA && GameController::sCurrentGameState == GameState::NORMAL) GameEvents::Freeze();
        if (germType == GermType::MULTIPLY) GameEvents::Nuke();
    }
    // The transform is still read below, so this relies on Destroy leaving the object usable until
    // the method is done.
    engine::Object::Destroy(gameObject());
    GameEvents::GermSelection(nullptr);
    GameEvents::TutorialSplat(GermInfo{germType, transform()->localPosition()});
}

}  // namespace ZeltorKorvo::Tickrush
