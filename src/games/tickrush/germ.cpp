/*
 * Runs one enemy germ from its set-up to its splat. Reset gives it a kind and a problem, and
 * Update then moves it towards the ship, holding it while a nearer germ blocks the way. A click
 * raises a selection event that the listening germs answer by changing state; keys then build up
 * resultString until Update finds that it matches the result, fires the laser and stops the germ.
 * Splat scores and announces the end. The shared game state picks the branch in Update, and
 * OnGameChange must run on each change of it so that the colour transitions start from zero.
 */
#include "src/games/tickrush/germ.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "src/games/tickrush/canvas_utility.h"
#include "src/games/tickrush/enemy_radar.h"
#include "src/games/tickrush/game_controller.h"
#include "src/games/tickrush/game_events.h"
#include "src/games/tickrush/game_ui.h"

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

// Emptied first, so a germ that is reset does not go on tinting the images of its previous model.
void ModelImages(const engine::Ref<engine::GameObject>& model, std::vector<engine::Ref<engine::ui::Image>>& out) {
    out.clear();
    if (!model) return;
    for (auto* image : model->GetComponentsInChildren<engine::ui::Image>(true)) out.emplace_back(image);
}

}  // namespace

// The cutoffs are cumulative, inclusive and expected in ascending order. With 40, 70, 85 and 100,
// a draw of 40 is BACTERIA, 41 is VIRUS and 85 is PANDEMIA. A draw above the last cutoff returns
// BACTERIA with *valid false; valid may be null.
GermType Germ::KindFor(unsigned r, unsigned bacteria, unsigned virus, unsigned pandemia, unsigned multiply,
                       bool* valid) {
    if (valid != nullptr) *valid = true;
    if (r <= bacteria) return GermType::BACTERIA;
    if (r <= virus) return GermType::VIRUS;
    if (r <= pandemia) return GermType::PANDEMIA;
    if (r <= multiply) return GermType::MULTIPLY;
    if (valid != nullptr) *valid = false;
    return GermType::BACTERIA;
}

// Returns the entry after one key. "x" turns "12" into "1" and leaves an empty entry empty. A
// leading zero is replaced, so "0" and "7" give "7" and not "07". An entry already at MAX_CHARS
// starts over with the new key.
std::string Germ::EnterKey(const std::string& entry, const std::string& key) {
    std::string lower = key;
    // The parameter is unsigned char because std::tolower is undefined for negative char values
    // other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "x") {
        std::string shorter = entry;
        if (!shorter.empty()) shorter.pop_back();
        return shorter;
    }
    if (entry.size() >= MAX_CHARS) return key;
    if (!entry.empty() && entry.front() == '0') return entry.substr(1) + key;
    return entry + key;
}

// Listening is tied to being enabled, so a disabled germ reacts neither to selections nor to a
// nuke.
void Germ::OnEnable() {
    GameEvents::OnGermSelection.Add(this, &Germ::GermSelection);
    GameEvents::OnNuke.Add(this, &Germ::Nuked);
}

void Germ::OnDisable() {
    GameEvents::OnGermSelection.Remove(this, &Germ::GermSelection);
    GameEvents::OnNuke.Remove(this, &Germ::Nuked);
}

void Germ::Start() {
    if (auto* found = engine::GameObject::FindWithTag(GameController::TAG_SHIP)) ship = engine::Ref<engine::GameObject>(found);
    currentSpeed = normalSpeed;
}

void Germ::OnDestroy() { DestroyRadar(); }

// Clearing the reference makes further calls do nothing, which matters because Update, the view
// check and OnDestroy can each get here.
void Germ::DestroyRadar() {
    if (radarPoint) engine::Object::Destroy(radarPoint->gameObject());
    radarPoint = {};
}

void Germ::Reset() {
    // At least 1 is used for each side, so a screen reporting a height of 0 does not cause a
    // division by zero.
    const float w = static_cast<float>(std::max(1, engine::Screen::width()));
    const float h = static_cast<float>(std::max(1, engine::Screen::height()));
    // The view is taken as 720 units high and as wide as the screen's proportions make it, and the
    // speed covers half of that in ten seconds. A 1440 x 720 screen gives 72 units per second
    // across and 36 down, before currentSpeed is applied.
    MOVE_SPEED_X = std::ceil(720.0f / h * w) * 0.5f / 10.0f;
    MOVE_SPEED_Y = std::ceil(720.0f / h * h) * 0.5f / 10.0f;
    ChooseKind();
    Problem problem;
    problem.operation = operationType;
    problem.operandOne = operandOne;
    problem.operandTwo = operandTwo;
    problem.result = result;
    // When nothing can be drawn, the germ keeps the problem it already has, and the texts below
    // are built from that.
    if (GameDetails::DrawProblem(problem)) {
        operationType = problem.operation;
        operandOne = problem.operandOne;
        operandTwo = problem.operandTwo;
        result = problem.result;
    }
    operandOneString = GameDetails::NumberText(operandOne);
    operandTwoString = GameDetails::NumberText(operandTwo);
    if (operandOneText) operandOneText->SetText(operandOneString);
    if (operandTwoText) operandTwoText->SetText(operandTwoString);
    if (operationSprite) operationSprite->SetSprite(GameUI::SpriteFor(*operationType));
    // Has to follow ChooseKind, which collects the images to tint. A germ reset while the game is
    // FROZEN takes on the frozen colour here at once.
    OnGameChange();
    ChangeState(GermState::NOT_SOLVING, true);
}

void Germ::ChooseKind() {
    const auto r = static_cast<unsigned>(engine::Random::Range(0, 100));
    bool valid = true;
    germType = KindFor(r, PROBABILITY_BACTERIA_CUTOFF, PROBABILITY_VIRUS_CUTOFF, PROBABILITY_PANDEMIA_CUTOFF,
                       PROBABILITY_MULTIPLY_CUTOFF, &valid);
    // All models are hidden first, because a germ that is reset may still show the one from its
    // previous kind.
    SetActive(germModelBacteria, false);
    SetActive(germModelVirus, false);
    SetActive(germModelPandemia, false);
    SetActive(germModelMultiply, false);
    SetActive(starburst, false);
    // This branch shows the plain bacteria sprite and no model, so the list of model images is
    // emptied too.
    if (!valid) {
        engine::Log::Warning("invalid germ type! Defaulting to bacteria!");
        if (germSprite) germSprite->SetSprite(GameUI::Sprite("SPRITE_GERMBACTERIA"));
        germMaterials.clear();
        return;
    }
    engine::Ref<engine::GameObject> model;
    switch (germType) {
        case GermType::BACTERIA: model = germModelBacteria; break;
        case GermType::VIRUS: model = germModelVirus; break;
        case GermType::PANDEMIA: model = germModelPandemia; break;
        default: model = germModelMultiply; break;
    }
    SetActive(model, true);
    // The starburst marks the two kinds with a side effect when splatted: PANDEMIA can start a
    // freeze and MULTIPLY sets off a nuke.
    if (germType == GermType::PANDEMIA || germType == GermType::MULTIPLY) SetActive(starburst, true);
    ModelImages(model, germMaterials);
}

void Germ::ShowOverlay() { SetActive(OverlayContainer, true); }

// Sets the state and the look that goes with it. With start true, the problem overlay is hidden
// and shown again after kOverlayDelay, and no fade is begun. Asking for the current state only
// logs a warning, so callers test the state first where a repeat is likely.
void Germ::ChangeState(GermState state, bool start) {
    if (state == currentGermState) {
        engine::Log::Warning("Trying to set germ state to same thing!");
        return;
    }
    currentGermState = state;
    if (start) {
        SetActive(OverlayContainer, false);
        SetActive(SolutionContainer, false);
        SetAlpha(crosshairSprite, 0.0f);
        Invoke(&Germ::ShowOverlay, kOverlayDelay);
        return;
    }
    switch (state) {
        case GermState::NOT_SOLVING:
            FadeGermImage(1.0f);
            SetActive(SolutionContainer, false);
            SetAlpha(crosshairSprite, 0.0f);
            break;
        case GermState::SOLVING:
            FadeGermImage(0.2f);
            SetActive(SolutionContainer, true);
            SetAlpha(crosshairSprite, 1.0f);
            break;
        // STOPPED changes nothing on screen, so the germ keeps the look of the state before it.
        case GermState::STOPPED: break;
        default: engine::Log::Warning("Trying to change germ state to invalid!"); break;
    }
}

// Only records the fade; Update carries it out. Starting from the current alpha lets a new fade
// take over from an unfinished one without a jump.
void Germ::FadeGermImage(float alpha) {
    fadeFrom_ = germSprite ? germSprite->color().a : alpha;
    fadeTo_ = alpha;
    fadeElapsed_ = 0.0f;
}

// Raises the event instead of changing state directly, so the germ selected before hears of it and
// steps back.
void Germ::OnClick() {
    if (GameController::sCurrentGameState == GameState::FINISHED) return;
    GameEvents::GermSelection(this);
}

// Handles three cases: null deselects, this germ starts solving, and another germ makes this one
// give way. None of them touches resultString, so a half-typed answer is still there when the germ
// is tapped again.
void Germ::GermSelection(Germ* germ) {
    if (germ == nullptr) {
        if (currentGermState != GermState::NOT_SOLVING) ChangeState(GermState::NOT_SOLVING);
        return;
    }
    if (germ == this) {
        if (currentGermState == GermState::SOLVING) {
            engine::Log::Info("Clicked on a germ that we're solving");
            return;
        }
        ChangeState(GermState::SOLVING);
        isGermSelected = true;
        return;
    }
    if (currentGermState != GermState::NOT_SOLVING) ChangeState(GermState::NOT_SOLVING);
    isGermSelected = false;
}

void Germ::AddSolutionValue(const std::string& text) {
    if (currentGermState == GermState::STOPPED) return;
    resultString = EnterKey(resultString, text);
    if (resultText) resultText->SetText(resultString);
}

// Keeps the current alpha, which belongs to the fade in Update, so tinting and fading can run at
// the same time.
void Germ::SetImageRgb(const engine::Color& colour) {
    if (!germSprite) return;
    germSprite->SetColor(engine::Color(colour.r, colour.g, colour.b, germSprite->color().a));
}

// Restarts the colour timer on each change of game state. FROZEN and NORMAL set their final
// colours directly, while the two transition states are left to FreezingStep and ThawingStep.
void Germ::OnGameChange() {
    transitionFreezeTimer = 0.0f;
    const GameState state = GameController::sCurrentGameState;
    if (state == GameState::FROZEN) {
        SetImageRgb(COLOR_FREEZE);
        const engine::Color m = engine::Color::LerpUnclamped(COLOR_DEFAULT, COLOR_FREEZE, materialFreezeColorIntensity);
        for (auto& material : germMaterials) {
            if (material) material->SetColor(m);
        }
    } else if (state == GameState::NORMAL) {
        SetImageRgb(COLOR_DEFAULT);
        const float alpha = germSprite ? germSprite->color().a : 1.0f;
        for (auto& material : germMaterials) {
            if (material) material->SetColor(engine::Color(1.0f, 1.0f, 1.0f, alpha));
        }
    }
}

void Germ::FreezingStep() {
    if (germSprite && germSprite->color() == COLOR_FREEZE) {
        engine::Log::Info("Still trying to freeze germ after frozen!");
        return;
    }
    // The timer counts the fraction done, not seconds: a 0.1 s frame of a 2 s transition adds
    // 0.05.
    transitionFreezeTimer += engine::Time::deltaTime() / GameController::FREEZE_TRANSITION_TIME;
    const float t = std::clamp(transitionFreezeTimer, 0.0f, 1.0f);
    SetImageRgb(engine::Color::LerpUnclamped(COLOR_DEFAULT, COLOR_FREEZE, t));
    // Model images go only part of the way to the frozen colour. With an intensity of 0.5 they end
    // halfway, which is the same blend OnGameChange sets for FROZEN.
    const float tm = std::clamp(transitionFreezeTimer * materialFreezeColorIntensity, 0.0f, 1.0f);
    for (auto& material : germMaterials) {
        if (material) material->SetColor(engine::Color::LerpUnclamped(COLOR_DEFAULT, COLOR_FREEZE, tm));
    }
}

void Germ::ThawingStep() {
    if (germSprite && germSprite->color() == COLOR_DEFAULT) {
        engine::Log::Info("Still trying to thaw germ after thaw!");
        return;
    }
    transitionFreezeTimer += engine::Time::deltaTime() / GameController::THAW_TRANSITION_TIME;
    const float t = std::clamp(transitionFreezeTimer, 0.0f, 1.0f);
    SetImageRgb(engine::Color::LerpUnclamped(COLOR_FREEZE, COLOR_DEFAULT, t));
    // The added 0.99 brings the model images almost to the default colour at the first step, while
    // the sprite takes the whole transition.
    const float tm = std::clamp(transitionFreezeTimer * materialFreezeColorIntensity + 0.99f, 0.0f, 1.0f);
    for (auto& material : germMaterials) {
        if (material) material->SetColor(engine::Color::LerpUnclamped(COLOR_FREEZE, COLOR_DEFAULT, tm));
    }
}

// Moves along the straight line to the ship; direction scales the step, and a negative value moves
// the germ away. With MOVE_SPEED_X 72, currentSpeed 1, the ship straight to the side and a 0.1 s
// frame, the step is 7.2 units. A germ waiting behind another does not move.
void Germ::MoveTowardsShip(float direction) {
    if (!ship) {
        engine::Log::Error("Can't find ship!");
        return;
    }
    if (!moving) return;
    const engine::Vector3 here = transform()->localPosition();
    const engine::Vector3 to = (ship->transform()->localPosition() - here).Normalized();
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 step(MOVE_SPEED_X * currentSpeed * to.x * dt, MOVE_SPEED_Y * currentSpeed * to.y * dt, 0.0f);
    transform()->SetLocalPosition(here + step * direction);
    DropRadarWhenInView();
}

void Germ::DropRadarWhenInView() {
    if (!radarPoint) return;
    const engine::Vector3 world = transform()->position();
    const engine::Rect& r = CanvasUtility::screenRect;
    // A width of 0 counts as no usable rectangle, so the marker stays. The edges of the rectangle
    // count as in view.
    if (r.width > 0.0f && world.x >= r.x && world.x <= r.x + r.width && world.y >= r.y && world.y <= r.y + r.height) DestroyRadar();
}

void Germ::Update() {
    const float dt = engine::Time::deltaTime();
    if (fadeElapsed_ < kFadeSeconds && germSprite) {
        fadeElapsed_ = std::min(kFadeSeconds, fadeElapsed_ + dt);
        SetAlpha(germSprite, fadeFrom_ + (fadeTo_ - fadeFrom_) * (fadeElapsed_ / kFadeSeconds));
    }
    // A germ held in place (queued or stopped) still drops its marker once in view.
    if (!moving || currentGermState == GermState::STOPPED) DropRadarWhenInView();
    const engine::Vector3 local = transform()->localPosition();
    // Update sets this flag and does not clear it, so a germ that has once come into view keeps
    // counting as visible.
    if (local.y <= 330.0f && std::fabs(local.x) <= 400.0f) isVisible = true;

    const GameState state = GameController::sCurrentGameState;
    const bool stopped = currentGermState == GermState::STOPPED;
    switch (state) {
        case GameState::NORMAL:
            if (!stopped) MoveTowardsShip(1.0f);
            break;
        case GameState::FREEZE_TRANSITION:
            FreezingStep();
            if (!stopped) MoveTowardsShip(1.0f);
            break;
        // Germs in view stand still during the freeze and the thaw, while those still outside go
        // on approaching until they come into view.
        case GameState::FROZEN:
            if (isVisible) {
                FreezingStep();
            } else {
                MoveTowardsShip(1.0f);
            }
            break;
        case GameState::THAW_TRANSITION:
            if (isVisible) {
                ThawingStep();
            } else {
                MoveTowardsShip(1.0f);
            }
            break;
        case GameState::FINISHED:
            // A factor of -5 drives the germ away from the ship at five times its current speed.
            MoveTowardsShip(-5.0f);
            DestroyRadar();
            // Update comes here each frame after the round, so the flag makes sure the delayed
            // destruction is requested once.
            if (!leaving_) {
                leaving_ = true;
                engine::Object::Destroy(gameObject(), 5.0f);
            }
            GameEvents::GermSelection(nullptr);
            break;
        default: break;
    }
    // The speed is ramped rather than switched, so a germ slows down through the freeze and picks
    // up again from the thaw on. The limit is tested before each step, so the last one may pass it
    // by up to acceleration * dt.
    if (state == GameState::NORMAL || state == GameState::THAW_TRANSITION) {
        if (currentSpeed < normalSpeed) currentSpeed += acceleration * dt;
    } else if (state == GameState::FREEZE_TRANSITION || state == GameState::FROZEN) {
        if (currentSpeed > frozenSpeed) currentSpeed -= acceleration * dt;
    }
    // The answer is compared as text, in the same format that shows the operands: a result of 12.0
    // is matched by "12". No confirming key is needed.
    if (currentGermState == GermState::SOLVING && resultString == GameDetails::NumberText(result)) {
        GameEvents::ShootLaser(gameObject());
        isGermSelected = false;
        GameEvents::GermSelection(nullptr);
        // Must come after the null selection, whose handler puts this germ back to NOT_SOLVING and
        // would undo STOPPED. Leaving SOLVING also keeps the laser from firing again on the next
        // frame.
        ChangeState(GermState::STOPPED);
    }
}

float Germ::GetDistanceToShip() const {
    // With no ship all distances are 0, so in OnTriggerEnter2D no germ counts as nearer and none
    // is made to wait.
    if (!ship) return 0.0f;
    return engine::Vector3::Distance(ship->transform()->localPosition(), transform()->localPosition());
}

// Makes the farther of two touching germs wait. If this one is 300 units from the ship and the
// other 200, this one stops, while the other sees a farther germ and moves on. At equal distances
// neither stops.
void Germ::OnTriggerEnter2D(engine::physics::Collider2D* other) {
    if (other == nullptr || !other->gameObject()->CompareTag(GameController::TAG_ENEMY)) return;
    auto* ahead = other->gameObject()->GetComponent<Germ>();
    if (ahead == nullptr || ahead->GetDistanceToShip() >= GetDistanceToShip()) return;
    moving = false;
    ++germsAhead;
    // Remembered so that the exit handler uncounts only germs that were counted here; the list and
    // germsAhead must change together.
    blockers.emplace_back(ahead);
}

// A germ that stopped this one is uncounted when it leaves, wherever it went: had it
// moved farther from the ship than this one, this germ would otherwise wait forever.
void Germ::OnTriggerExit2D(engine::physics::Collider2D* other) {
    if (other == nullptr || !other->gameObject()->CompareTag(GameController::TAG_ENEMY)) return;
    auto* ahead = other->gameObject()->GetComponent<Germ>();
    auto it = std::find_if(blockers.begin(), blockers.end(), [ahead](const engine::Ref<Germ>& g) { return g.Get() == ahead; });
    if (ahead != nullptr && it != blockers.end()) {
        blockers.erase(it);
        if (germsAhead > 0) --germsAhead;
    }
    if (germsAhead == 0) moving = true;
}

// A nuked germ counts as scored, so it gives its point and can set off its own freeze or nuke.
void Germ::Nuked() { Splat(true); }

void Germ::Splat(bool scoreable) {
    // One splat can lead to another call on the same germ, for instance through a nuke, and the
    // flag keeps it from scoring twice.
    if (splatted_) return;
    splatted_ = true;
    // Unsubscribing before any event is raised keeps the nuke and the deselection below from
    // coming back to this germ.
    GameEvents::OnGermSelection.Remove(this, &Germ::GermSelection);
    GameEvents::OnNuke.Remove(this, &Germ::Nuked);
    if (scoreable) {
        hasBeenScored = true;
        GameEvents::PointsScored(1);
        // Limited to the NORMAL state, so a PANDEMIA germ splatted during a freeze or thaw does
        // not start the cycle again.
        if (germType == GermType::PANDEMIA && GameController::sCurrentGameState == GameState::NORMAL) GameEvents::Freeze();
        if (germType == GermType::MULTIPLY) GameEvents::Nuke();
    }
    // The lines below still read this germ, so they rely on Destroy not removing it at once.
    engine::Object::Destroy(gameObject());
    // This germ no longer listens, so the event is for the others, such as GameUI, which drops its
    // reference and dims the keypad.
    if (isGermSelected) GameEvents::GermSelection(nullptr);
    GameEvents::Splat(GermInfo{germType, transform()->localPosition()});
}

}  // namespace ZeltorKorvo::Tickrush
