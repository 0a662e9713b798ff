#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "src/data/score_records.h"
#include "src/games/shell/game_session.h"
#include "src/ui/loading_widget.h"

namespace ZeltorKorvo::Tickrush {

class GameUI;
class Germ;
class ObjectSpawner;
class Ship;

enum class GameState { NORMAL = 0, FREEZE_TRANSITION = 1, FROZEN = 2, THAW_TRANSITION = 3, NUM_STATES = 4, FINISHED = 5 };

// Runs one sixty-second round: the countdown from the game start, the freeze cycle
// (2 s in, 5 s frozen, 2 s out, the clock stopped meanwhile), the ship turned towards
// the germ being solved, and at zero the fireworks and, five seconds later, the
// leaderboard under the operation's fixed resource id.
class GameController : public engine::Component {
public:
    static constexpr const char* kSceneName = "Tickrush_Game";
    static constexpr const char* TAG_SHIP = "ship";
    static constexpr const char* TAG_ENEMY = "enemy";
    static constexpr float FREEZE_TRANSITION_TIME = 2.0f;
    static constexpr float FREEZE_DURATION = 5.0f;
    static constexpr float THAW_TRANSITION_TIME = 2.0f;
    static constexpr float kLeaderboardDelay = 5.0f;

    static inline GameState sCurrentGameState = GameState::NORMAL;

    // --- Set in the scene ---
    engine::Ref<GameUI> UI;
    engine::Ref<ObjectSpawner> Spawner;
    engine::Ref<engine::GameObject> ship;
    engine::Ref<ZeltorKorvo::UI::LoadingWidget> loadingWidget;

    // The app's door (empty: the hub) and the end step; a round needs no resource.
    Games::GameSession session;

    engine::Ref<Germ> selectedGerm;
    bool isFrozen = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void AddEvents();
    void StartCountdown();
    void StopCountdown() { isFrozen = true; }
    void SelectGerm(Germ* germ);
    void BeginFreeze();
    void Freeze();
    void Thaw();
    void BeginThaw();
    void EndThaw();
    void ChangeState(GameState state);
    void UpdateGermsState();
    void PointShip();
    void EndGame();
    void DisplayLeaderboard();
    void RestartGame();
    void ExitGame();

    // The leaderboard's resource id for the current choice; 0 when none fits.
    static int LeaderboardResourceId();
    // The score handed to the end-of-game path.
    static Models::GeneralScore RoundScore();

private:
    engine::Routine Countdown();
    void RemoveRoundHandlers();
    bool leaderboardShown_ = false;
};

}  // namespace ZeltorKorvo::Tickrush
