#pragma once

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/media/sprite.h"
#include "engine/ui/text.h"
#include "src/data/api_game_ids.h"
#include "src/games/shell/game_select_data.h"
#include "src/games/shell/game_selection_window_services.h"
#include "src/ui/window.h"

namespace ZeltorKorvo::UI {

// The window UI's game picker: one toggle per game, the highlighted game's title,
// description and picture, and the launch button. The choice is stored only when a game
// is launched; closing goes back to the game list of the game chosen before.
class GameSelectionWindow : public Panels::Window {
public:
    // The logo the game picker of `db`'s scene shows for a game id, or none when there is
    // no database, picker or game.
    static std::shared_ptr<engine::media::Sprite> LogoOf(const UIDatabase* db, int gameId);

    // --- Set in the scene ---
    GameSelectionWindowServices services;
    // Highlighted when no game was saved.
    APIGameIDs defaultGame = APIGameIDs::kartlane;
    std::vector<GameSelectData> gameDataList;
    // Raised with the entry whose toggle turned on; the scene binds SelectGame.
    engine::Signal<const GameSelectData&> onAnyGameSelectButtonClick;
    engine::Ref<engine::ui::Button> launchGameButton;
    // Raised by the launch button; the scene binds LaunchGame.
    engine::Signal<> onLaunchGameButtonClick;
    std::shared_ptr<engine::media::Sprite> highlightButtonGraphic;
    std::shared_ptr<engine::media::Sprite> unselectedButtonGraphic;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::ui::Text> gameTitle;
    engine::Ref<engine::ui::Text> gameDescription;
    engine::Ref<engine::ui::Image> featureGraphic;
    engine::Ref<engine::ui::Image> gameLogo;
    // The object the event system had selected when a game was last highlighted.
    engine::Ref<engine::GameObject> currentlySelected;

    // The game highlighted now.
    APIGameIDs selectedGameID = static_cast<APIGameIDs>(0);

    // Run by the window manager on every showing, in place of the base window's steps.
    void Initialize() override;
    // Highlights the game (the toggles' event).
    void SelectGame(const GameSelectData& entry);
    // Stores the highlighted game and hands it to the life cycle.
    void LaunchGame();
    // Back to the game list window.
    void Close();

    // The entry of a game, or null.
    const GameSelectData* Find(APIGameIDs id) const;

private:
    void UpdateCloseButton(APIGameIDs gameId);
    void OnToggleChanged(std::size_t index, bool isOn);
    void RaiseLaunch();
    bool soundsAdded_ = false;
};

}  // namespace ZeltorKorvo::UI
