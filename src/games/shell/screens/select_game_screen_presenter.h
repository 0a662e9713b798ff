#pragma once

#include <memory>

#include "src/data/game_id.h"

class IAssignmentServices;
class INetworkService;
class IPersistance;

namespace ZeltorKorvoGames::UI::Popups {
class ConfirmationPopup;
}

namespace ZeltorKorvoGames::UI::Screens {

class ISelectGameScreenView;

// The screen UI's game picker: every tap is saved as the user's game; Tickrush, which has
// no resource list, asks first and then starts.
class SelectGameScreenPresenter {
public:
    SelectGameScreenPresenter(ISelectGameScreenView* view, std::shared_ptr<IAssignmentServices> assignmentServices,
                              std::shared_ptr<IPersistance> persistance);

    ISelectGameScreenView* view;
    std::shared_ptr<IPersistance> persistance;
    std::shared_ptr<IAssignmentServices> assignmentServices;
    std::shared_ptr<INetworkService> network;
    // The saved game when the picker last opened.
    GameID gameSelected = GameID::noGame;
    Popups::ConfirmationPopup* PopUp = nullptr;

    void OnInitialize();
    // The back button only once a game with a list was chosen; badges only online.
    void OnOpen();
    void OnSelectGame(GameID game);
    // Back to the saved game's list; nothing without one. Tickrush has no list: Back never
    // asks to start it.
    void GoBack();
    // Whether GoBack has a list to go back to.
    bool HasGameToGoBackTo() const;

private:
    std::shared_ptr<SelectGameScreenPresenter*> self_;
};

}  // namespace ZeltorKorvoGames::UI::Screens
