/*
 * Leads the player through the tutorial step by step and keeps the tutorial's own freeze state.
 * StepTable lists the steps, BuildStates joins them to scene objects, and UpdateState shows the
 * current one by raising its objects above the dimmer. A step advances by event: the first tap on
 * a germ moves on to the keypad, and a right answer runs ShootingEnemy, which moves on again after
 * a pause. The freeze runs beside this as a cycle of timed calls, each checking that the state is
 * still the one it expects. Tutorial germs read that shared state to tint themselves.
 */
#include "src/games/tickrush/tutorial_menu.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/routine/wait.h"
#include "engine/ui/rect_transform.h"
#include "src/core/localization_manger.h"
#include "src/games/tickrush/game_events.h"
#include "src/games/tickrush/ship.h"
#include "src/games/tickrush/tutorial_germ.h"

namespace ZeltorKorvo::Tickrush {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void ToTop(const engine::Ref<engine::GameObject>& object) {
    if (object) object->transform()->SetAsLastSibling();
}

}  // namespace

// The number in each row picks the object to focus on in BuildStates, with 0 for none; the vector
// is the help panel's offset from that object. The germ steps alternate with keypad steps, so that
// each tap is followed by typing.
const std::vector<TutorialMenu::StepRow>& TutorialMenu::StepTable() {
    static const std::vector<StepRow> rows = {
        {"tick_rush_tutorial_1", 0, {0.0f, 0.0f, 0.0f}},       {"tick_rush_tutorial_2", 1, {-180.0f, 0.0f, -35.0f}},
        {"tick_rush_tutorial_3", 2, {-200.0f, 125.0f, -35.0f}}, {"tick_rush_tutorial_4", 3, {180.0f, 0.0f, -35.0f}},
        {"tick_rush_tutorial_5", 2, {-200.0f, 125.0f, -35.0f}}, {"tick_rush_tutorial_6", 4, {0.0f, -125.0f, -35.0f}},
        {"tick_rush_tutorial_7", 2, {-200.0f, 125.0f, -35.0f}}, {"tick_rush_tutorial_8", 5, {180.0f, 0.0f, -35.0f}},
        {"tick_rush_tutorial_9", 2, {-200.0f, 125.0f, -35.0f}}, {"tick_rush_tutorial_10", 6, {0.0f, 0.0f, 0.0f}},
    };
    return rows;
}

// The references are taken as they stand at this moment, so the scene must have assigned the focus
// objects before Start runs. The help texts are localized here too, once for the whole run.
void TutorialMenu::BuildStates() {
    stateList.clear();
    for (const auto& row : StepTable()) {
        TutorialState step;
        step.helpText = LocalizationManger::Localize(row.key);
        step.helpOffset = row.offset;
        switch (row.focus) {
            case 1: step.objToFocus = Pink1; break;
            case 2: step.objToFocus = NumberList; break;
            case 3: step.objToFocus = Green; break;
            case 4: step.objToFocus = Freeze; break;
            case 5: step.objToFocus = Explode; break;
            case 6: step.objToFocus = GoToGame; break;
            default: break;
        }
        stateList.push_back(step);
    }
}

void TutorialMenu::Start() {
    // The state is static and outlives a single menu, so it is set back before anything reads it.
    sCurrentGameState = GameState::NORMAL;
    BuildStates();
    currentState = 0;
    // Remembered before any fade has changed it, because DimmerFadeIn uses it as its target.
    if (dimmer) originalAlpha = dimmer->color().a;
    UpdateState();
    GameEvents::OnTutorialGermSelection.Add(this, &TutorialMenu::GermSelection);
    GameEvents::OnNextTutorialState.Add(this, &TutorialMenu::OnNextState);
    GameEvents::OnSpecialKeyboardPress.Add(this, &TutorialMenu::AppendToSolution);
    GameEvents::OnFreeze.Add(this, &TutorialMenu::BeginFreeze);
    GameEvents::OnThaw.Add(this, &TutorialMenu::BeginThaw);
}

// OnPlay and OnConfirmYes may have removed the freeze handlers already, so Remove has to cope with
// a handler that is no longer there.
void TutorialMenu::OnDestroy() {
    RemoveHandlers();
    GameEvents::OnFreeze.Remove(this, &TutorialMenu::BeginFreeze);
    GameEvents::OnThaw.Remove(this, &TutorialMenu::BeginThaw);
}

void TutorialMenu::RemoveHandlers() {
    GameEvents::OnTutorialGermSelection.Remove(this, &TutorialMenu::GermSelection);
    GameEvents::OnNextTutorialState.Remove(this, &TutorialMenu::OnNextState);
    GameEvents::OnSpecialKeyboardPress.Remove(this, &TutorialMenu::AppendToSolution);
}

void TutorialMenu::UpdateState() {
    if (currentState < 0 || currentState >= static_cast<int>(stateList.size())) return;
    const TutorialState& step = stateList[static_cast<std::size_t>(currentState)];
    SetActive(helpPanel, true);
    if (helpText) helpText->SetText(step.helpText);
    if (dimmer) {
        dimmer->gameObject()->SetActive(true);
        // The order of these calls is what makes the highlight: the dimmer goes over everything on
        // its level, and whatever is raised after it stays bright. Raising the dimmer later would
        // darken the help panel and the focused object as well.
        dimmer->transform()->SetAsLastSibling();
    }
    ToTop(helpPanel);
    ToTop(exitButton);
    // The way on is never left under the dimmer.
    ToTop(nextButton);
    ToTop(space);
    if (step.objToFocus) {
        ToTop(step.objToFocus);
        if (helpPanel) {
            // The panel is first put on the object in world space, which works whatever their
            // parents are, and then shifted in its own parent's units.
            helpPanel->transform()->SetPosition(step.objToFocus->transform()->position());
            helpPanel->transform()->SetLocalPosition(helpPanel->transform()->localPosition() + step.helpOffset);
            KeepBeside(step.objToFocus.Get(), step.helpOffset);
        }
        if (step.objToFocus != NumberList) {
            engine::Vector3 p = step.objToFocus->transform()->localPosition();
            p.z = zPosHighlight;
            step.objToFocus->transform()->SetLocalPosition(p);
        } else if (currentState > 0) {
            ToTop(stateList[static_cast<std::size_t>(currentState - 1)].objToFocus);
        }
    }
    const auto state = static_cast<State>(currentState);
    // From here on the player moves forward by tapping and solving germs, so the button is hidden,
    // and no later step in this method shows it again.
    if (state == State::ENEMY1) {
        SetActive(nextButton, false);
        SetActive(space, false);
    }
    if (state == State::FINISH) {
        // The last step puts the panel in the middle, overriding the placement worked out above.
        if (helpPanel) helpPanel->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
        SetActive(GoToGame, true);
        SetActive(space, false);
    }
}

// The help panel must not hide what it talks about: when it still covers the focused
// object it moves off it on the side the offset points to, and stays inside the screen.
void TutorialMenu::KeepBeside(engine::GameObject* focus, const engine::Vector3& offset) {
    auto* panel = engine::ui::RectTransform::Cast(helpPanel->transform());
    auto* target = engine::ui::RectTransform::Cast(focus->transform());
    auto* area = engine::ui::RectTransform::Cast(helpPanel->transform()->parent());
    // The local positions can only be compared when both rectangles share a parent; otherwise the
    // panel stays where the offset put it.
    if (panel == nullptr || target == nullptr || area == nullptr || target->parent() != panel->parent()) return;
    engine::Vector3 p = panel->localPosition();
    const engine::Vector3 f = target->localPosition();
    const engine::Rect pr = panel->rect();
    const engine::Rect fr = target->rect();
    const float gap = 12.0f;
    // Two boxes overlap on an axis when their centres are closer than half their summed sizes,
    // which assumes centred pivots. Edges that just touch do not count.
    const bool overlapX = std::fabs(p.x - f.x) < (pr.width + fr.width) / 2.0f;
    const bool overlapY = std::fabs(p.y - f.y) < (pr.height + fr.height) / 2.0f;
    if (overlapX && overlapY) {
        // For a panel 300 wide and a focus 100 wide at x 0, an offset of -180 leaves them
        // overlapping, as 180 is less than 200. The panel then moves to 0 - 200 - 12 = -212.
        if (offset.x < 0.0f) p.x = f.x - (pr.width + fr.width) / 2.0f - gap;
        if (offset.x > 0.0f) p.x = f.x + (pr.width + fr.width) / 2.0f + gap;
        // Without a sideways offset the panel moves vertically: below the object for a negative y,
        // otherwise above it.
        if (offset.x == 0.0f) p.y = offset.y < 0.0f ? f.y - (pr.height + fr.height) / 2.0f - gap : f.y + (pr.height + fr.height) / 2.0f + gap;
    }
    const engine::Rect ar = area->rect();
    // The clamp needs a panel no larger than the area, or its lower bound would exceed the upper
    // one. It comes last, so staying on screen wins over staying clear of the object.
    p.x = std::clamp(p.x, ar.x + pr.width / 2.0f, ar.x + ar.width - pr.width / 2.0f);
    p.y = std::clamp(p.y, ar.y + pr.height / 2.0f, ar.y + ar.height - pr.height / 2.0f);
    panel->SetLocalPosition(p);
}

void TutorialMenu::OnNextState() {
    // On the last step further events are ignored, so the index stays inside the list.
    if (currentState >= kSteps - 1) return;
    ++currentState;
    UpdateState();
}

// The freeze handlers are dropped and the tutorial is inactive before the play event goes out, so
// its listeners find it closed.
void TutorialMenu::OnPlay() {
    GameEvents::OnFreeze.Remove(this, &TutorialMenu::BeginFreeze);
    GameEvents::OnThaw.Remove(this, &TutorialMenu::BeginThaw);
    gameObject()->SetActive(false);
    GameEvents::PlayButtonClick();
}

void TutorialMenu::OnExitPress() {
    if (!confirmationPanel) return;
    confirmationPanel->SetActive(true);
    // Raised to the top because UpdateState has put the dimmer and the help panel above the other
    // siblings.
    confirmationPanel->transform()->SetAsLastSibling();
}

void TutorialMenu::OnConfirmYes() {
    SetActive(confirmationPanel, false);
    GameEvents::OnFreeze.Remove(this, &TutorialMenu::BeginFreeze);
    GameEvents::OnThaw.Remove(this, &TutorialMenu::BeginThaw);
    gameObject()->SetActive(false);
    GameEvents::PlayButtonClick();
}

void TutorialMenu::OnConfirmNo() { SetActive(confirmationPanel, false); }

void TutorialMenu::TurnOffHelp() {
    if (dimmer) dimmer->gameObject()->SetActive(false);
    SetActive(helpPanel, false);
}

void TutorialMenu::ShootEnemy() { StartRoutine(ShootingEnemy()); }

// The selected germ is where typed keys go and what Update turns the ship towards. A null germ
// clears the selection.
void TutorialMenu::GermSelection(TutorialGerm* germ) {
    selectedGerm = engine::Ref<TutorialGerm>(germ);
    if (ship) {
        if (auto* s = ship->GetComponent<Ship>()) s->TargetAnimation();
    }
}

// A key reaches the selected germ; the tutorial moves on once, when the key solves it.
// A wrong key leaves the step as it is, so the player can correct the answer.
void TutorialMenu::AppendToSolution(std::string value) {
    if (!selectedGerm || selectedGerm->currentGermState != GermState::SOLVING) return;
    selectedGerm->AddSolutionValue(value);
    // The germ fires its own laser in its next Update; this branch only moves the tutorial on.
    // Until that Update the germ still counts as SOLVING, so lastShot_ keeps another key from
    // starting the routine twice for it.
    if (selectedGerm->resultString == selectedGerm->AnswerText() && lastShot_ != selectedGerm) {
        lastShot_ = selectedGerm;
        ShootEnemy();
    }
}

void TutorialMenu::ChangeState(GameState state) {
    if (state == sCurrentGameState) {
        engine::Log::Warning("Trying to set state to current one!");
        return;
    }
    sCurrentGameState = state;
}

// A freeze starts only from NORMAL; the other three states are turned away with a warning. From
// here the timed calls lead through FREEZE_TRANSITION, FROZEN and THAW_TRANSITION back to NORMAL.
void TutorialMenu::BeginFreeze() {
    engine::Log::Info("begin freeze!");
    if (sCurrentGameState == GameState::FREEZE_TRANSITION || sCurrentGameState == GameState::FROZEN) {
        engine::Log::Warning("Trying to transition into freeze even though already frozen/transitioning!");
        return;
    }
    if (sCurrentGameState == GameState::THAW_TRANSITION) {
        engine::Log::Warning("Trying to transition into freeze during thaw transition!");
        return;
    }
    ChangeState(GameState::FREEZE_TRANSITION);
    transitionTimer = 0.0f;
    Invoke(&TutorialMenu::FreezeThings, FREEZE_TRANSITION_TIME);
}

void TutorialMenu::FreezeThings() {
    if (sCurrentGameState != GameState::FREEZE_TRANSITION) {
        engine::Log::Warning("Trying to freeze even though state wasn't freeze transition");
        return;
    }
    ChangeState(GameState::FROZEN);
    Invoke(&TutorialMenu::Thaw, FREEZE_DURATION);
}

// The thaw is raised as an event instead of calling BeginThaw directly, so other listeners hear it
// too; this menu receives it through its own subscription.
void TutorialMenu::Thaw() { GameEvents::Thaw(); }

void TutorialMenu::BeginThaw() {
    if (sCurrentGameState != GameState::FROZEN) {
        engine::Log::Warning("Trying to begin thaw even though state isn't frozen!");
        return;
    }
    ChangeState(GameState::THAW_TRANSITION);
    Invoke(&TutorialMenu::EndThaw, THAW_TRANSITION_TIME);
}

void TutorialMenu::EndThaw() {
    if (sCurrentGameState != GameState::THAW_TRANSITION) {
        engine::Log::Warning("Trying to thaw even though state wasn't thaw transition!");
        return;
    }
    ChangeState(GameState::NORMAL);
}

void TutorialMenu::Update() {
    const float dt = engine::Time::deltaTime();
    // The timer is the share of the transition that has passed, used directly as the overlay's
    // alpha: it climbs during the freeze, holds while frozen and falls during the thaw. The length
    // of each state is set by the delays in BeginFreeze and BeginThaw, so those must match the
    // GameController times used here for the fade to end with the state.
    if (sCurrentGameState == GameState::FREEZE_TRANSITION) transitionTimer += dt / GameController::FREEZE_TRANSITION_TIME;
    if (sCurrentGameState == GameState::THAW_TRANSITION) transitionTimer -= dt / GameController::THAW_TRANSITION_TIME;
    if (transitionTimer < 0.0f) transitionTimer = 0.0f;
    if (BGFrozenOverlay) {
        engine::Color c = BGFrozenOverlay->color();
        c.a = transitionTimer;
        BGFrozenOverlay->SetColor(c);
    }
    if (!selectedGerm) return;
    if (!ship) {
        engine::Log::Warning("Can't find ship to turn!");
        return;
    }
    const engine::Vector3 from = ship->transform()->position();
    const engine::Vector3 to = selectedGerm->transform()->position();
    // Two equal positions give no direction, so the ship keeps its heading instead of snapping
    // upright.
    if (from.x == to.x && from.y == to.y) return;
    // The angle is measured from straight up and converted from radians to degrees. A germ
    // directly above gives 0, one level with the ship on the right gives -90, and one on the left
    // gives 90.
    ship->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, std::atan2(from.x - to.x, to.y - from.y) * 57.29578f));
}

// Raises the alpha by fadeRate per second and lands exactly on the original value, so the rate
// must be positive for the loop to end.
engine::Routine TutorialMenu::DimmerFadeIn() {
    if (!dimmer) co_return;
    engine::Color c = dimmer->color();
    while (true) {
        c.a += fadeRate * engine::Time::deltaTime();
        if (c.a >= originalAlpha) {
            c.a = originalAlpha;
            dimmer->SetColor(c);
            co_return;
        }
        dimmer->SetColor(c);
        co_await engine::Wait::Frame();
        // The dimmer may have been destroyed during the wait, so it is checked again before the
        // next write.
        if (!dimmer) co_return;
    }
}

engine::Routine TutorialMenu::DimmerFadeOut() {
    if (!dimmer) co_return;
    engine::Color c = dimmer->color();
    while (c.a > desiredAlpha) {
        c.a -= engine::Time::deltaTime() * fadeRate;
        dimmer->SetColor(c);
        co_await engine::Wait::Frame();
        if (!dimmer) co_return;
    }
    // The last step can overshoot the target, so the exact value is written at the end.
    c.a = desiredAlpha;
    dimmer->SetColor(c);
}

engine::Routine TutorialMenu::ShootingEnemy() {
    SetActive(helpPanel, false);
    StartRoutine(DimmerFadeOut());
    // The fade-out runs alongside this wait. The wait should outlast it, or both fades would write
    // the dimmer's alpha at once: going from 0.6 to 0 at a rate of 2 takes 0.3 seconds.
    co_await engine::Wait::Seconds(timeToWait);
    StartRoutine(DimmerFadeIn());
    // UpdateState, reached through this call, shows the help panel hidden at the start.
    OnNextState();
}

}  // namespace ZeltorKorvo::Tickrush
