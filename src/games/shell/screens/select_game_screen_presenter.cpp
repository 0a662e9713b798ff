/*
 * Drives the game picker: it reads the saved game when the screen opens, saves each choice and
 * tells the view where to go next. OnOpen fills `gameSelected`, which GoBack and HasGameToGoBackTo
 * then rely on, so they answer for the last opening and not for later taps. Callbacks given to the
 * network and the popup hold a weak handle on the presenter and do nothing once it is gone.
 */
#include "src/games/shell/screens/select_game_screen_presenter.h"

#include "src/core/localization_manger.h"
#include "src/core/localize_or.h"
#include "src/data/i_assignment_services.h"
#include "src/data/i_network_service.h"
#include "src/data/i_persistance.h"
#include "src/games/shell/screens/i_select_game_screen_view.h"
#include "src/ui/confirmation_popup.h"

namespace ZeltorKorvoGames::UI::Screens {

SelectGameScreenPresenter::SelectGameScreenPresenter(ISelectGameScreenView* v,
                                                     std::shared_ptr<IAssignmentServices> assignments,
                                                     std::shared_ptr<IPersistance> store)
    : view(v),
      persistance(std::move(store)),
      assignmentServices(std::move(assignments)),
      self_(std::make_shared<SelectGameScreenPresenter*>(this)) {}

void SelectGameScreenPresenter::OnInitialize() {
    if (assignmentServices) assignmentServices->RefreshAssignmentsBadgets();
}

void SelectGameScreenPresenter::OnOpen() {
    gameSelected = persistance ? persistance->GetSavedGame() : GameID::noGame;
    // Must follow the read of `gameSelected`, which decides whether Back is shown.
    if (view != nullptr) view->ShowBackButton(HasGameToGoBackTo());
    if (!network) return;
    // The answer may come after the presenter is destroyed; `self_` dies with it, so the lock then
    // fails and the view is not touched.
    std::weak_ptr<SelectGameScreenPresenter*> weak = self_;
    network->CheckInternet(
        [weak] {
            if (auto self = weak.lock(); self && (*self)->view != nullptr) (*self)->view->ShowAssigmentBadges();
        },
        {});
}

void SelectGameScreenPresenter::OnSelectGame(GameID game) {
    // Saved before the Tickrush question, so after a No the saved game is still Tickrush and the
    // next opening hides Back.
    if (persistance) persistance->SaveGame(game);
    if (view == nullptr) return;
    if (game != GameID::tickrush) {
        view->GotoResourceList(game);
        return;
    }
    if (PopUp == nullptr) return;
    ISelectGameScreenView* target = view;
    std::weak_ptr<SelectGameScreenPresenter*> weak = self_;
    PopUp->onYes = [weak, target] {
        if (weak.lock()) target->GotoTickrush();
    };
    // Clears whatever an earlier user of the popup left here; a No needs no action.
    PopUp->onNo = {};
    PopUp->Show(LocalizeOr("opening_tickrush_title", "Opening Tickrush"),
                LocalizeOr("opening_tickrush_question", "Are you sure you want to play Tickrush?"), LocalizeOr("yes", "Yes"),
                LocalizeOr("no", "No"));
}

bool SelectGameScreenPresenter::HasGameToGoBackTo() const {
    return gameSelected != GameID::noGame && gameSelected != GameID::tickrush;
}

void SelectGameScreenPresenter::GoBack() {
    // Goes through OnSelectGame, so the game is saved again before its list opens.
    if (HasGameToGoBackTo()) OnSelectGame(gameSelected);
}

}  // namespace ZeltorKorvoGames::UI::Screens
