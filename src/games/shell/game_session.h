#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "src/data/resource.h"
#include "src/data/score_records.h"
#include "src/games/shell/game_door.h"
#include "src/games/shell/pop_up_message.h"
#include "src/ui/loading_widget.h"

namespace ZeltorKorvo::Games {

// One run of a game against the app: the start step (the wait, the chosen resource, the
// check that there is something to play) and the end step (leaderboard, replay, exit).
// A game's controller holds one, made from the door its scene was built with; the game
// keeps only its scene and its rules.
class GameSession {
public:
    GameSession() = default;
    // `game` names the game in the log.
    GameSession(std::string game, GameDoor door);

    const GameDoor& door() const { return door_; }
    GameDoor& door() { return door_; }
    // The door's services, taken when the session was made (with its scene).
    const GameServices& services() const { return services_; }
    const std::string& game() const { return game_; }

    // The app's choice of resource for the next game, kept for the rest of the run; the
    // hub's door reads it.
    static void Choose(int resourceId);
    // The last choice, else the one kept in the stored preferences (an older run's).
    static int Chosen();
    // The door's resource, else the one kept in the session's store.
    int ResourceId() const;

    // True when the resource has no question; says in the log how many it has.
    static bool IsEmpty(const Models::Resource& resource);

    // The wait over the scene: `own` when the scene made one, else the hub's.
    static void ShowWait(const engine::Ref<UI::LoadingWidget>& own, const std::string& key, bool exitGame);
    static void HideWait(const engine::Ref<UI::LoadingWidget>& own);

    // The start step: shows the wait (`waitKey`, localized) and asks for the chosen resource. A resource that
    // `playable` refuses shows "Resource is Empty" (its button exits) and hides the wait;
    // any other goes to `ready`, which hides the wait when its screen is up. `ready` runs
    // on whichever frame the resource arrives; it must check its own controller is alive.
    // False when no loader is wired (logged), so nothing will arrive.
    bool Start(const engine::Ref<UI::LoadingWidget>& loading, const engine::Ref<PopUpMessage>& popUp,
               std::function<bool(const Models::Resource&)> playable,
               std::function<void(const Models::Resource&)> ready,
               const std::string& waitKey = "loading_game") const;

    // The end step: the door's leaderboard with the replay and exit actions (logged when the
    // door has none).
    void End(const Models::GeneralScore& score, std::function<void()> replay, std::function<void()> exit) const;
    // The way out: the door's exit, else nothing.
    void Exit() const;

private:
    std::string game_;
    GameDoor door_;
    GameServices services_;
};

}  // namespace ZeltorKorvo::Games
