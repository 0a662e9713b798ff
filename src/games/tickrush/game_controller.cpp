/*
 * Runs a Tickrush round from its start event to the leaderboard. The start event adds the round's
 * handlers and starts a countdown routine that ticks the UI's timer and raises GameOver at zero. A
 * freeze stops that routine and steps through timed states until EndThaw starts a new one. EndGame
 * drops the handlers, keeps the score in GameDetails and, after a delay, DisplayLeaderboard
 * reports it through the session. The static state is shared with germs and UI, which are told of
 * changes made through ChangeState.
 */
#include "src/games/tickrush/game_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/routine/wait.h"
#include "src/core/localization_manger.h"
#include "src/core/zeltor_lib_life_cycle.h"
#include "src/data/persistence.h"
#include "src/games/tickrush/app_details.h"
#include "src/games/tickrush/game_details.h"
#include "src/games/tickrush/game_events.h"
#include "src/games/tickrush/game_ui.h"
#include "src/games/tickrush/germ.h"
#include "src/games/tickrush/ship.h"
#include "src/ui/zeltor_lib_ui.h"

namespace ZeltorKorvo::Tickrush {

namespace {

// The controller's own widget comes first, then the library's; callers check the result for null.
ZeltorKorvo::UI::LoadingWidget* Loading(const engine::Ref<ZeltorKorvo::UI::LoadingWidget>& own) {
    if (own) return own.Get();
    return ZeltorLibUI::LoadingWidget();
}

bool Contains(const OperationType& operation) {
    // Compares addresses, so the list must point at the shared OperationType objects themselves;
    // an equal copy is not found.
    const auto& list = GameDetails::operationList;
    return std::find(list.begin(), list.end(), &operation) != list.end();
}

}  // namespace

void GameController::Start() {
    // Added ahead of StartCountdown because the countdown can raise GameOver at its very first
    // check, and EndGame hears that only once AddEvents has run.
    GameEvents::OnGameStart.Add(this, &GameController::AddEvents);
    GameEvents::OnGameStart.Add(this, &GameController::StartCountdown);
    sCurrentGameState = GameState::NORMAL;
    if (auto* loading = Loading(loadingWidget)) loading->Hide();
}

void GameController::Update() { PointShip(); }

void GameController::OnDestroy() {
    GameEvents::OnGameStart.Remove(this, &GameController::AddEvents);
    RemoveRoundHandlers();
}

// Runs at the end of a round and again on destruction, so by the second time the handlers may
// already be gone. AddEvents is left in place here; only OnDestroy removes it.
void GameController::RemoveRoundHandlers() {
    GameEvents::OnGameStart.Remove(this, &GameController::StartCountdown);
    GameEvents::OnFreeze.Remove(this, &GameController::BeginFreeze);
    GameEvents::OnThaw.Remove(this, &GameController::BeginThaw);
    GameEvents::OnGameOver.Remove(this, &GameController::EndGame);
    GameEvents::OnGermSelection.Remove(this, &GameController::SelectGerm);
}

void GameController::AddEvents() {
    GameEvents::OnFreeze.Add(this, &GameController::BeginFreeze);
    GameEvents::OnThaw.Add(this, &GameController::BeginThaw);
    GameEvents::OnGameOver.Add(this, &GameController::EndGame);
    GameEvents::OnGermSelection.Add(this, &GameController::SelectGerm);
}

void GameController::StartCountdown() { StartRoutine(Countdown()); }

engine::Routine GameController::Countdown() {
    isFrozen = false;
    // Each tick falls due a whole second after the one before, measured from the start,
    // so that frame boundaries do not stretch the minute.
    float nextTick = engine::Time::time();
    while (true) {
        // Checked before the freeze, so a tick that was already under way when a freeze began and
        // takes the timer to 0 still ends the round.
        if (!UI || UI->Timer == 0) {
            GameEvents::GameOver();
            co_return;
        }
        if (isFrozen) co_return;
        nextTick += 1.0f;
        // With a start at 10.0 the ticks fall due at 11.0 and 12.0; a frame at 11.02 fires the
        // first and the second stays due at 12.0. The small margin lets a frame at 10.9996 count
        // as 11.0 in spite of float rounding.
        co_await engine::Wait::Until([&nextTick] { return engine::Time::time() + 0.0005f >= nextTick; });
        if (UI) UI->TickDown();
    }
}

void GameController::SelectGerm(Germ* germ) {
    // A null germ leaves the earlier selection in force.
    if (germ == nullptr) {
        engine::Log::Warning("Invalid germ!");
        return;
    }
    selectedGerm = engine::Ref<Germ>(germ);
    if (ship) {
        if (auto* s = ship->GetComponent<Ship>()) s->TargetAnimation();
    }
}

void GameController::BeginFreeze() {
    engine::Log::Info("begin freeze!");
    if (sCurrentGameState == GameState::FREEZE_TRANSITION || sCurrentGameState == GameState::FROZEN) {
        engine::Log::Warning("Trying to transition into freeze even though already frozen/transitioning!");
        return;
    }
    if (sCurrentGameState == GameState::THAW_TRANSITION) {
        engine::Log::Warning("Trying to transition into freeze during thaw transition!");
        return;
    }
    // Set at the start of the transition, not in Freeze, so that the countdown already stops while
    // the freeze is setting in.
    isFrozen = true;
    ChangeState(GameState::FREEZE_TRANSITION);
    Invoke(&GameController::Freeze, FREEZE_TRANSITION_TIME);
}

void GameController::Freeze() {
    // The call was scheduled earlier and the round may have ended since; the state then is
    // FINISHED and the freeze goes no further. EndThaw guards itself in the same way.
    if (sCurrentGameState != GameState::FREEZE_TRANSITION) {
        engine::Log::Warning("Trying to freeze even though state wasn't freeze transition");
        return;
    }
    ChangeState(GameState::FROZEN);
    Invoke(&GameController::Thaw, FREEZE_DURATION);
}

// Goes through the event, so that whatever else listens for the thaw hears it along with
// BeginThaw.
void GameController::Thaw() { GameEvents::Thaw(); }

void GameController::BeginThaw() {
    if (sCurrentGameState != GameState::FROZEN) {
        engine::Log::Warning("Trying to begin thaw even though state isn't frozen!");
        return;
    }
    ChangeState(GameState::THAW_TRANSITION);
    Invoke(&GameController::EndThaw, THAW_TRANSITION_TIME);
}

void GameController::EndThaw() {
    if (sCurrentGameState != GameState::THAW_TRANSITION) {
        engine::Log::Warning("Trying to thaw even though state wasn't thaw transition!");
        return;
    }
    // The earlier countdown returned when it saw `isFrozen`. The new one clears the flag and
    // counts from the present time, so frozen time is not charged, while the UI's timer carries on
    // from its old value.
    StartCountdown();
    ChangeState(GameState::NORMAL);
}

void GameController::ChangeState(GameState state) {
    if (state == sCurrentGameState) {
        engine::Log::Warning("Trying to set state to current one!");
        return;
    }
    // Set before the germs and the UI are told, since neither call passes the new state.
    sCurrentGameState = state;
    UpdateGermsState();
    if (UI) UI->TransitionState();
}

void GameController::UpdateGermsState() {
    for (auto* object : engine::GameObject::FindGameObjectsWithTag(TAG_ENEMY)) {
        // Tagged objects without a Germ component are passed over.
        if (auto* germ = object->GetComponent<Germ>()) germ->OnGameChange();
    }
}

void GameController::PointShip() {
    if (!selectedGerm) return;
    if (!ship) {
        engine::Log::Warning("Can't find ship to turn!");
        return;
    }
    const engine::Vector3 from = ship->transform()->position();
    const engine::Vector3 to = selectedGerm->transform()->position();
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    // At the same point there is no direction, and atan2 would give 0 and snap the ship upright.
    if (dx == 0.0f && dy == 0.0f) return;
    // The angle about the screen axis that turns the up axis onto the germ.
    const float degrees = std::atan2(-dx, dy) * 57.29578f;
    ship->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, degrees));
}

void GameController::EndGame() {
    RemoveRoundHandlers();
    if (UI) UI->ShootFireworks();
    // Written directly, without ChangeState, so the germs and the UI get no state change for the
    // end of the round. Freeze steps still scheduled find this state and stop.
    sCurrentGameState = GameState::FINISHED;
    if (ship) ship->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 0.0f));
    // Kept here because RoundScore reads it only after the leaderboard delay.
    GameDetails::sScore = UI ? UI->Score : 0;
    engine::Log::Info("END GAME -- GO TO LEADERBOARD");
    Invoke(&GameController::DisplayLeaderboard, kLeaderboardDelay);
}

int GameController::LeaderboardResourceId() {
    // A custom round reports under its own id whatever its operations. Otherwise the first match
    // in this order decides: a round with division and subtraction goes under 22171.
    if (GameDetails::gameType == GameDetails::GameType::CUSTOM) return AppDetails::APPID_CUSTOM;
    if (Contains(OperationType::ADDITION)) return AppDetails::APPID_ADDITION;
    if (Contains(OperationType::SUBTRACTION)) return AppDetails::APPID_SUBTRACTION;
    if (Contains(OperationType::MULTIPLICATION)) return AppDetails::APPID_MULTIPLICATION;
    if (Contains(OperationType::DIVISION)) return AppDetails::APPID_DIVISION;
    return 0;
}

Models::GeneralScore GameController::RoundScore() {
    Models::GeneralScore score;
    score.score = static_cast<std::int32_t>(GameDetails::sScore);
    // Both counts are fixed at one, so rounds differ only in their score.
    score.number_of_questions = 1;
    score.number_of_correct_answers = 1;
    return score;
}

void GameController::DisplayLeaderboard() {
    // Keeps the session from being ended twice for one round.
    if (leaderboardShown_) return;
    const int id = LeaderboardResourceId();
    if (id == 0) {
        // No leaderboard belongs to this round: nothing is posted, and the player goes
        // back to the set-up menus.
        engine::Log::Error("Tickrush: the round has no operation to report under; no score is posted");
        RestartGame();
        return;
    }
    leaderboardShown_ = true;
    Models::Resource resource;
    resource.id = static_cast<std::uint32_t>(id);
    resource.game = 11;
    if (auto* store = session.services().store) store->resource = resource;
    engine::Log::Info("Resource ID: " + std::to_string(id));
    // The session may call back after the scene is gone, so each callback first checks that the
    // controller still exists.
    engine::Ref<GameController> self(this);
    auto replay = [self] {
        if (self) self->RestartGame();
    };
    auto exit = [self] {
        if (self) self->ExitGame();
    };
    session.End(RoundScore(), replay, exit);
}

void GameController::RestartGame() {
    // GameDetails is static and outlives the scene, so loading the scene again would not reset it.
    GameDetails::ResetGameInfo();
    engine::SceneManager::LoadScene(kSceneName);
}

void GameController::ExitGame() {
    if (auto* loading = Loading(loadingWidget)) loading->Show(LocalizationManger::Localize("exiting_game"), true);
    session.Exit();
}

}  // namespace ZeltorKorvo::Tickrush
