/*
 * Turns the panel's controls into one SearchFilter and hands it to onSearchFilter. Open starts a
 * new filter; the keyword is written into it as it changes, while category, game and grade are
 * read when a search is asked for. The search, assigned and offline buttons each set the category,
 * call TakeGameAndGrade and end in Raise, which reports and closes. Dropdown rows stand for games
 * by their index in gameIDs, so options and list must keep the same order.
 */
#include "src/resources/screens/search_panel.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "src/data/game_type_converter.h"
#include "src/data/grade_converter.h"
#include "src/data/i_persistance.h"

namespace ZeltorKorvoGames::UI::Screens {

void SearchPanel::Awake() {
    auto* games = gamesDropdown.Get();
    if (games == nullptr) return;
    std::vector<std::string> names;
    for (GameID id : gameIDs) names.push_back(GameTypeConverter::GetGameNameByGameID(id));
    games->ClearOptions();
    games->AddOptions(names);
}

void SearchPanel::Open() {
    currentFilter = SearchFilter();
    gameObject()->SetActive(true);
    if (mainPanel) mainPanel->SetActive(true);
    if (!gamesDropdown) return;
    GameID saved = GameID::noGame;
    if (services_.persistance) saved = services_.persistance->GetSavedGame();
    const auto found = std::find(gameIDs.begin(), gameIDs.end(), saved);
    // A saved game missing from gameIDs falls back to row 0; with the default list a saved
    // quizmore gives row 4.
    gamesDropdown->SetValue(found == gameIDs.end() ? 0 : static_cast<int>(found - gameIDs.begin()));
}

void SearchPanel::Close() {
    if (mainPanel) mainPanel->SetActive(false);
    gameObject()->SetActive(false);
}

void SearchPanel::TakeGameAndGrade() {
    if (auto* games = gamesDropdown.Get()) {
        const int row = games->value();
        if (row >= 0 && static_cast<std::size_t>(row) < gameIDs.size()) currentFilter.gameID = gameIDs[static_cast<std::size_t>(row)];
    }
    if (auto* grades = gradesDropdown.Get()) {
        const int row = grades->value();
        std::string label;
        // The grade is found by the row's text, not its index, so the labels must be names
        // GradeConverter can read.
        if (row >= 0 && static_cast<std::size_t>(row) < grades->options.size()) {
            label = grades->options[static_cast<std::size_t>(row)]->text;
        }
        currentFilter.gradeId = GradeConverter::GetGradeIDByName(label);
    }
}

void SearchPanel::Raise() {
    if (onSearchFilter) onSearchFilter(currentFilter);
    Close();
}

void SearchPanel::OnSearch() {
    if (auto* group = categorytoggleGroup.Get()) {
        for (engine::ui::Toggle* toggle : group->ActiveToggles()) {
            // The toggle objects' names decide the category and must match the ones
            // SearchPanelBuilder gives them; with no match the filter keeps its category.
            const std::string& name = toggle->gameObject()->name;
            if (name == "AllGames") currentFilter.setSearchBy(SearchFilterBy::searchAllResources);
            else if (name == "MyGames") currentFilter.setSearchBy(SearchFilterBy::searchMyResources);
            else if (name == "Favorites") currentFilter.setSearchBy(SearchFilterBy::searchMyFavorites);
        }
    }
    TakeGameAndGrade();
    Raise();
}

void SearchPanel::OnKeywordChange(const std::string& text) { currentFilter.keyword = text; }

void SearchPanel::OnClear() {
    if (allGamesToggle) allGamesToggle->SetIsOn(true);
    if (myGamesToggle) myGamesToggle->SetIsOn(false);
    if (favoriteToggle) favoriteToggle->SetIsOn(false);
    if (searchInputField) searchInputField->SetText("");
}

void SearchPanel::OnAssignedClicked() {
    OnClear();
    // This category has no toggle, so it is set directly. The game and grade rows survive OnClear
    // and still narrow the search.
    currentFilter.setSearchBy(SearchFilterBy::searchMyAssignments);
    TakeGameAndGrade();
    Raise();
}

void SearchPanel::OnOfflineClicked() {
    OnClear();
    currentFilter.setSearchBy(SearchFilterBy::searchOfflineResources);
    TakeGameAndGrade();
    Raise();
}

void SearchPanel::ResetParameters() {
    if (gamesDropdown) gamesDropdown->SetValue(1);
    if (gradesDropdown) gradesDropdown->SetValue(0);
    OnClear();
}

}  // namespace ZeltorKorvoGames::UI::Screens
