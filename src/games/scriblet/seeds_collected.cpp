/*
 * Follows one letter from its first seed to the change to the next letter. It listens to the event
 * bus while enabled, counts seeds down and starts the closing routine at zero.
 */
#include "src/games/scriblet/seeds_collected.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/routine/wait.h"
#include "src/games/scriblet/fade_object.h"
#include "src/games/scriblet/game_ui.h"
#include "src/games/scriblet/seed2_flower.h"
#include "src/games/shell/game_events.h"

namespace ZeltorKorvo::Scriblet {

namespace {
// Returns null both without a parent and without a FadeObject on it, so callers check the result.
FadeObject* ParentFade(const engine::Component& component) {
    engine::Transform* parent = component.transform()->parent();
    return parent != nullptr ? parent->gameObject()->GetComponent<FadeObject>() : nullptr;
}
}  // namespace

void SeedsCollected::OnEnable() {
    GameEvents::OnPointsScored.Add(this, &SeedsCollected::PointsScored);
    GameEvents::OnSeedCollected.Add(this, &SeedsCollected::SeedCollected);
}

void SeedsCollected::OnDisable() {
    GameEvents::OnPointsScored.Remove(this, &SeedsCollected::PointsScored);
    GameEvents::OnSeedCollected.Remove(this, &SeedsCollected::SeedCollected);
}

void SeedsCollected::Start() {
    if (auto* fade = ParentFade(*this)) fade->SetAlpha(1.0f);
    // Seeds must already be in place when this runs, as later ones are not counted.
    maxScore = static_cast<int>(gameObject()->GetComponentsInChildren<Seed2Flower>(false).size());
    if (!gameUI) gameUI = engine::Object::FindObjectOfType<GameUI>();
}

void SeedsCollected::SeedCollected() {
    --maxScore;
    // Three seeds count 2, 1, 0, and the routine starts on reaching 0.
    if (maxScore == 0) StartRoutine(LetterComplete());
}

void SeedsCollected::PointsScored(int points) {
    score += points;
    // The raised point comes back through this handler: a sum of -2 raises one point, then
    // another, and stops at 0.
    if (score < 0) GameEvents::PointsScored(1);
}

engine::Routine SeedsCollected::LetterComplete() {
    GameEvents::PlayCorrectSound();
    GameEvents::BeeHappy();
    co_await engine::Wait::Seconds(2.0f);
    FadeObject* fade = ParentFade(*this);
    if (fade != nullptr) fade->FadeOut(1.0f);
    if (gameUI) gameUI->DisplayCongrats(false, 1.0f);
    co_await engine::Wait::Seconds(fade != nullptr ? fade->duration : 1.0f);
    // Destruction is delayed, so the routine still gets to raise NextLetter.
    engine::Object::Destroy(gameObject(), autoDestroyTimer);
    GameEvents::NextLetter();
}

}  // namespace ZeltorKorvo::Scriblet
