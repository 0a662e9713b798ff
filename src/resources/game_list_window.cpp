/*
 * Runs the home window that lists the selected game's resources. Initialize compares the game,
 * language and guest state with those of the last build and returns early if the list can stay;
 * otherwise it starts the search controller afresh, whose filters reach the list panel through a
 * callback. Going offline switches the search to offline games, by way of a subscription that
 * OnDestroy removes. The remaining handlers open the drawer or change to the create and picker
 * windows.
 */
#include "src/resources/game_list_window.h"

#include "engine/core/log.h"
#include "src/core/app_settings.h"
#include "src/data/persistence.h"
#include "src/data/user.h"
#include "src/games/shell/game_selection_window.h"
#include "src/resources/resource_list_panel.h"
#include "src/resources/resource_window_services.h"
#include "src/resources/search_controller.h"
#include "src/core/ui_database.h"
#include "src/ui/resource_editor.h"
#include "src/ui/drawer.h"
#include "src/ui/window_manager.h"
#include "src/web/web_api.h"

namespace ZeltorKorvo::Panels {

void GameListWindow::SetServices(const ResourceWindowServices& services) {
    uiDatabase = services.uiDatabase;
    windowManager = services.windowManager;
    popupManager = services.popups;
    user = services.user;
    webAPI = services.webAPI;
    store = services.store;
    appSettings = services.appSettings;
}

std::uint32_t GameListWindow::SelectedGame() const { return appSettings != nullptr ? appSettings->appID : 0; }

std::string GameListWindow::Language() const { return store != nullptr ? store->Language() : std::string(); }

bool GameListWindow::UserIsGuest() const { return user != nullptr && user->isGuest(); }

void GameListWindow::Initialize() {
    // Every condition must hold for the list to stay. An empty list is built again even for the
    // same game, and a switch from "en" to "fr" rebuilds a full one.
    if (SelectedGame() == selectedID && resourceListPanel && !resourceListPanel->ListIsEmpty() &&
        Language() == currentLanguage && !initWithMyGames && IsGuestStateNotChanged()) {
        return;
    }
    selectedID = SelectedGame();
    currentLanguage = Language();
    Window::Initialize();
    RefreshSelectedGameIcon();
    if (!searchController) return;
    searchController->Initialize();
    if (initWithMyGames) {
        // The flag is shared and outlives this call. Clearing it makes one request open My games
        // once and lets later calls return early again.
        initWithMyGames = false;
        searchController->FilterByMyGames();
    }
    engine::Ref<ResourceListPanel> panel = resourceListPanel;
    // The callback holds its own Ref to the panel and tests it at each call, so a filter without a
    // panel is dropped.
    searchController->OnFilterBy = [panel](SearchFilter& filter) {
        if (panel) panel->FilterBy(filter);
    };
    const bool parentOrTeacher = user != nullptr && user->isParentOrTeacher();
    for (const auto& object : approvalSpecificGameObjects) {
        if (object) object->SetActive(parentOrTeacher);
    }
    if (!UserIsGuest()) {
        searchController->RefreshAssignedCount();
        searchController->RefreshToReviewCount();
    }
    searchController->InitTabText();
    if (Web::WebAPI* api = webAPI.Get(); api != nullptr) {
        // The event may have been raised before this window subscribed, so a client that is
        // already offline is handled directly.
        if (api->isOffline) {
            OnIsOffline();
        } else {
            // Initialize runs many times. Without the removal each rebuild would add a
            // subscription, and one event would run the handler repeatedly.
            api->OnIsOffline.Remove(this, &GameListWindow::OnIsOffline);
            api->OnIsOffline.Add(this, &GameListWindow::OnIsOffline);
        }
    }
    const std::string grade = user != nullptr ? user->gradeButtonSelected : std::string();
    engine::Log::Info("SET GRADE: " + grade);
    if (searchController) searchController->SetGrade(grade);
    // A guest who signs in no longer matches this value, which forces a rebuild at the next
    // Initialize.
    lastIsGuest = UserIsGuest();
}

void GameListWindow::AddEventListeners() {
    if (!createGameButton) return;
    // Creating needs the create-game window: where the scene has none, it is not offered.
    const UI::UIDatabase* db = uiDatabase.get();
    createGameButton->gameObject()->SetActive(db != nullptr && db->CreateGameWindow);
    // Clearing first keeps a repeated call from making one click raise the signal twice.
    createGameButton->onClick.RemoveAllListeners();
    createGameButton->onClick.AddListener(this, &GameListWindow::RaiseCreateGame);
}

void GameListWindow::RaiseCreateGame() { onCreateGameButtonClick.Invoke(); }

void GameListWindow::OnDestroy() {
    // The subscription points at this window, so it must not outlast it.
    if (Web::WebAPI* api = webAPI.Get()) api->OnIsOffline.Remove(this, &GameListWindow::OnIsOffline);
}

void GameListWindow::OnCreateGameButtonClicked() {
    // The result is dropped: the window change goes ahead whatever the check returns.
    if (Web::WebAPI* api = webAPI.Get()) (void)api->CheckIsOffline();
    UI::UIDatabase* db = uiDatabase.get();
    if (db != nullptr && db->CreateGameWindow && windowManager != nullptr) {
        // A new resource starts from an empty form.
        if (auto* editor = db->CreateGameWindow->GetComponent<UI::ResourceEditor>()) editor->ResetUI();
        windowManager->ChangeTo(db->CreateGameWindow.Get());
    }
}

void GameListWindow::OnHamburgerButtonClicked() {
    if (drawer) drawer->Open();
}

void GameListWindow::OnEnable() {
    if (drawer && drawer->IsInitialized()) drawer->SetToggleOn(nullptr);
}

void GameListWindow::gotoGameSelect() {
    UI::UIDatabase* db = uiDatabase.get();
    if (db != nullptr && db->GameSelectionWindow && windowManager != nullptr) {
        windowManager->ChangeTo(db->GameSelectionWindow.Get());
    }
}

void GameListWindow::OnIsOffline() {
    if (gameObject()->activeInHierarchy() && searchController) searchController->OfflinePlayGames();
}

void GameListWindow::RefreshSelectedGameIcon() {
    if (!selectedGameImage) return;
    // Stays null when the picker or the game's entry is missing. It is set all the same, so the
    // previous game's logo does not linger.
    std::shared_ptr<engine::media::Sprite> logo;
    UI::UIDatabase* db = uiDatabase.get();
    if (db != nullptr && db->GameSelectionWindow) {
        if (auto* picker = db->GameSelectionWindow->GetComponent<UI::GameSelectionWindow>()) {
            if (const UI::GameSelectData* entry = picker->Find(static_cast<APIGameIDs>(SelectedGame()))) {
                logo = entry->gameLogoSprite;
            }
        }
    }
    selectedGameImage->SetSprite(std::move(logo));
}

bool GameListWindow::IsGuestStateNotChanged() const { return lastIsGuest == UserIsGuest(); }

}  // namespace ZeltorKorvo::Panels
