/*
 * Connects the game picker's buttons to a presenter that decides what a choice leads to. A click
 * goes to OnSelectGame, and the presenter answers through the view methods, such as
 * GotoResourceList or GotoTickrush. Initialize has to run first, since it creates the presenter
 * that Open, a game choice and Back use without a check. Guests are handled apart: their way back
 * is worked out here from the screen manager and does not pass through the presenter.
 */
#include "src/games/shell/screens/game_selection_screen.h"

#include "engine/core/log.h"
#include "engine/routine/wait.h"
#include "src/core/localization_manger.h"
#include "src/core/zeltor_analytics.h"
#include "src/data/i_persistance.h"
#include "src/data/i_resource_service.h"
#include "src/data/screen_resource.h"
#include "src/games/shell/screens/game_selection_button.h"
#include "src/ui/confirmation_popup.h"
#include "src/ui/loading_popup.h"
#include "src/ui/screen_manager.h"

namespace ZeltorKorvoGames::UI::Screens {

void GameSelectionScreen::Initialize() {
    ZeltorScreen::Initialize();
    presenter_ = std::make_unique<SelectGameScreenPresenter>(this, services_.assignmentBadgeService,
                                                             services_.persistance);
    // The network service is set before OnInitialize, so the presenter has it from its first call
    // on.
    presenter_->network = services_.networkService;
    presenter_->OnInitialize();
    presenter_->PopUp = comfirmPopup.Get();
}

void GameSelectionScreen::Open() {
    ZeltorScreen::Open();
    // Handed over again at each opening, so that a popup assigned after Initialize still reaches
    // the presenter.
    presenter_->PopUp = comfirmPopup.Get();
    presenter_->OnOpen();
    // Runs after OnOpen, so for a guest this has the last word on whether the back button shows.
    ShowWayBack();
    ZeltorAnalytics::Instance().ScreenVisit("game_selection");
}

bool GameSelectionScreen::Guest() const {
    return services_.persistance && services_.persistance->GetUser().isGuest;
}

std::string GameSelectionScreen::GuestWayBack() const {
    if (!Guest() || !screenManager) return "";
    // The guest came in by the menu's first screen, whatever was shown since.
    const std::string& target = screenManager->defaultScreen;
    ZeltorScreen* screen = screenManager->GetScreenByName(target);
    // A first screen that is not registered, or that is this very screen, gives no way back, and
    // ShowWayBack then hides the button.
    return screen != nullptr && screen != this ? target : "";
}

void GameSelectionScreen::ShowWayBack() {
    if (Guest()) ShowBackButton(!GuestWayBack().empty());
}

void GameSelectionScreen::ResetScreen() {
    ZeltorScreen::ResetScreen();
    if (!ButtonsParent) return;
    for (auto* child : ButtonsParent->transform()->children()) {
        // Only direct children of ButtonsParent are looked at, so a button nested deeper would
        // keep its badge.
        if (auto* button = child->GetComponent<GameSelectionButton>()) button->CleanBadged();
    }
}

void GameSelectionScreen::OnGameButtonClicked(GameID gameID) {
    currentGameID = gameID;
    presenter_->OnSelectGame(gameID);
}

void GameSelectionScreen::OnBack() {
    if (Guest()) {
        const std::string target = GuestWayBack();
        if (!target.empty()) screenManager->ChangeTo(target);
        return;
    }
    presenter_->GoBack();
}

bool GameSelectionScreen::GoBack() {
    // A hidden or disabled button makes the key do nothing, so ShowBackButton governs both. The
    // result is true in either case.
    if (auto* button = backButton.Get(); button != nullptr && button->isActiveAndEnabled()) OnBack();
    return true;
}

void GameSelectionScreen::GotoResourceList(GameID) {
    ScreenManager* manager = screenManager.Get();
    ZeltorScreen* list = manager != nullptr ? manager->GetScreenByName(kResourceList) : nullptr;
    if (list == nullptr) {
        engine::Log::Warning(std::string("No screen ") + kResourceList + " in this menu");
        return;
    }
    // The list is prepared before the change of screen, so it opens in the right mode.
    if (prepareResourceList) prepareResourceList(*list);
    manager->ChangeTo(kResourceList);
}

void GameSelectionScreen::ShowAssigmentBadges() {
    if (!ButtonsParent) return;
    for (auto* child : ButtonsParent->transform()->children()) {
        // Compares the object's name, which the builder takes from the game's title. A new title
        // there needs the same change here.
        if (child->gameObject()->name == "Tickrush") continue;
        if (auto* button = child->GetComponent<GameSelectionButton>()) button->Refresh();
    }
}

void GameSelectionScreen::ShowBackButton(bool value) {
    if (auto* button = backButton.Get()) button->gameObject()->SetActive(value);
}

void GameSelectionScreen::GotoTickrush() {
    if (auto* loading = LoadingPopup::instance.Get()) {
        loading->ShowLoadingPopup(LocalizationManger::Localize("loading_tickrush"));
    }
    // The loading popup goes up first, and the routine then waits kTickrushDelay before it asks
    // for the game.
    StartRoutine(PlayTickrush());
}

engine::Routine GameSelectionScreen::PlayTickrush() {
    co_await engine::Wait::Seconds(kTickrushDelay);
    Core::Resource resource;
    // Tickrush has no resource list, so the resource passed on has just its game set.
    resource.gameID = GameID::tickrush;
    if (services_.resourceService) services_.resourceService->OnPlay(resource);
}

}  // namespace ZeltorKorvoGames::UI::Screens
