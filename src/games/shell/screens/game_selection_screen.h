#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "src/data/game_id.h"
#include "src/games/shell/screens/i_select_game_screen_view.h"
#include "src/games/shell/screens/select_game_screen_presenter.h"
#include "src/ui/zeltor_screen.h"

class IAssignmentServices;
class INetworkService;
class IPersistance;
class IResourceService;

namespace ZeltorKorvoGames::UI::Popups {
class ConfirmationPopup;
}

namespace ZeltorKorvoGames::UI::Screens {

// The screen UI's game picker: one button per game with its open-assignment badge; a
// game opens its resource list, Tickrush starts after a confirmation. Back takes a guest
// out to the menu's first screen (the start screen, by which the guest came in, whatever
// lists were opened since), and anyone else back to the saved game's list.
class GameSelectionScreen : public ZeltorScreen, public ISelectGameScreenView {
public:
    // The name the resource list screen is registered under.
    static constexpr const char* kResourceList = "ResourceList";
    static constexpr float kTickrushDelay = 0.5f;

    // What the picker uses, handed in by its builder; an empty one leaves that part out
    // (no badges, no saved game, offline never asked, Tickrush not started).
    struct Services {
        std::shared_ptr<IAssignmentServices> assignmentBadgeService;
        std::shared_ptr<IPersistance> persistance;
        std::shared_ptr<INetworkService> networkService;
        std::shared_ptr<IResourceService> resourceService;
    };

    GameID currentGameID = GameID::noGame;
    engine::Ref<engine::ui::Button> backButton;
    engine::Ref<engine::GameObject> ButtonsParent;
    engine::Ref<Popups::ConfirmationPopup> comfirmPopup;
    // Puts the resource list into list mode (not entered from a dashboard) before it opens;
    // set by the scene that has one.
    std::function<void(ZeltorScreen& list)> prepareResourceList;

    explicit GameSelectionScreen(Services services) : services_(std::move(services)) {}

    void Initialize() override;
    void Open() override;
    void ResetScreen() override;

    void OnGameButtonClicked(GameID gameID);
    void OnBack();
    // Escape does what Back does, and nothing while Back is not offered.
    bool GoBack() override;

    void GotoResourceList(GameID selectedGame) override;
    void ShowAssigmentBadges() override;
    void ShowBackButton(bool value) override;
    void GotoTickrush() override;

    SelectGameScreenPresenter* presenter() { return presenter_.get(); }
    // The registered name of the screen a guest's Back goes to; empty for anyone else.
    std::string GuestWayBack() const;

private:
    bool Guest() const;
    void ShowWayBack();

    engine::Routine PlayTickrush();

    Services services_;
    std::unique_ptr<SelectGameScreenPresenter> presenter_;
};

}  // namespace ZeltorKorvoGames::UI::Screens
