#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "src/data/game_id.h"
#include "src/data/screen_search_filter.h"
#include "src/resources/screens/resource_screen_services.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Dropdown;
class InputField;
class Toggle;
class ToggleGroup;
}  // namespace engine::ui

namespace ZeltorKorvoGames::UI::Screens {

// The older search panel of the screen UI: category toggles, game and grade dropdowns
// and a keyword box, raising onSearchFilter with the query it built. It stays in the menu
// scene, hidden; the popup hub hides it with the other overlays, and nothing opens it.
class SearchPanel : public engine::Component {
public:
    explicit SearchPanel(ResourceScreenServices services) : services_(std::move(services)) {}
    const ResourceScreenServices& services() const { return services_; }

    engine::Ref<engine::ui::Dropdown> gamesDropdown;
    engine::Ref<engine::ui::Dropdown> gradesDropdown;
    engine::Ref<engine::GameObject> mainPanel;
    std::function<void(const SearchFilter&)> onSearchFilter;
    SearchFilter currentFilter;
    engine::Ref<engine::ui::ToggleGroup> categorytoggleGroup;
    engine::Ref<engine::ui::InputField> searchInputField;
    engine::Ref<engine::ui::Toggle> allGamesToggle;
    engine::Ref<engine::ui::Toggle> myGamesToggle;
    engine::Ref<engine::ui::Toggle> favoriteToggle;
    // The games the dropdown offers, in its order.
    std::vector<GameID> gameIDs{GameID::Kartlane,  GameID::Gulpfin, GameID::peekaroo,   GameID::noosle,
                                GameID::quizmore,  GameID::burstly, GameID::wobbler,    GameID::letterhive,
                                GameID::scribblet, GameID::dashlo};

    // Fills the game dropdown; it wakes at its first opening, before the game is chosen.
    void Awake() override;
    void Open();
    void Close();
    void OnSearch();
    void OnKeywordChange(const std::string& text);
    void OnClear();
    void OnAssignedClicked();
    void OnOfflineClicked();
    void ResetParameters();

private:
    // The chosen game and grade into the current filter.
    void TakeGameAndGrade();
    void Raise();

    ResourceScreenServices services_;
};

}  // namespace ZeltorKorvoGames::UI::Screens
