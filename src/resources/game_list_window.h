#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "src/ui/home_list_request.h"
#include "src/ui/window.h"

namespace ZeltorKorvo {
class SearchController;
class ResourceListPanel;
class Drawer;
class Persistence;
class User;
struct ResourceWindowServices;
}  // namespace ZeltorKorvo
namespace ZeltorKorvo::Web {
class AppSettings;
class WebAPI;
}  // namespace ZeltorKorvo::Web

namespace ZeltorKorvo::Panels {

// The window UI's home window of the selected game: the search bar (tabs, grades,
// keyword, badges) on its own object, the resource list below it, and the buttons to
// create a game, open the side menu and go back to the game picker. Showing it again for
// the same game, language and guest state keeps the list, tab and scroll position.
class GameListWindow : public Window {
public:
    // The next Initialize opens the My games tab, then clears the flag (set by the create
    // window once the question editor has saved the resource it handed over).
    static inline bool& initWithMyGames = UI::HomeListRequest::openOnMyGames;

    // --- Set by the scene builder ---
    engine::Ref<engine::ui::Image> selectedGameImage;
    engine::Ref<SearchController> searchController;
    engine::Ref<ResourceListPanel> resourceListPanel;
    // Shown only to parents and teachers.
    std::vector<engine::Ref<engine::GameObject>> approvalSpecificGameObjects;
    engine::Ref<engine::ui::Button> createGameButton;
    engine::Signal<> onCreateGameButtonClick;
    engine::Ref<Drawer> drawer;
    // --- Set by the scene builder (SetServices), with the window's uiDatabase,
    // windowManager and popupManager ---
    // The hub's record of the signed-in user; without one the window is not a guest's.
    const User* user = nullptr;
    engine::Ref<Web::WebAPI> webAPI;
    // The language of the run's store.
    Persistence* store = nullptr;
    // The selected game, whose list the window shows.
    Web::AppSettings* appSettings = nullptr;

    // --- What the list was last built for ---
    std::uint32_t selectedID = 0;
    std::string currentLanguage;
    bool lastIsGuest = false;

    void SetServices(const ResourceWindowServices& services);
    void Initialize() override;
    void AddEventListeners() override;
    // None of the side menu's entries is marked while the game list shows.
    void OnEnable() override;
    void OnDestroy() override;

    void OnCreateGameButtonClicked();
    void OnHamburgerButtonClicked();
    void gotoGameSelect();
    // The web client's offline event: while shown, the list switches to the stored resources.
    void OnIsOffline();
    void RefreshSelectedGameIcon();
    bool IsGuestStateNotChanged() const;

private:
    void RaiseCreateGame();
    std::uint32_t SelectedGame() const;
    std::string Language() const;
    bool UserIsGuest() const;
};

}  // namespace ZeltorKorvo::Panels
