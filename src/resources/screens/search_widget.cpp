/*
 * Keeps the query bar's controls and its filter in step and reports searches through
 * onSearchFilter. A category, grade or game change edits the filter and goes through
 * OnSearchProcess. In the other direction UpdateFilter copies a filter into the controls, with
 * isSettingFilter raised so that the same handlers report nothing. The assignment and offline
 * shortcuts build a separate filter and report it directly. Initialize has to run before
 * UpdateFilter, since rows are found by their index in gradesList and gameList, which it loads.
 * Tickrush leaves this path: it is confirmed, then started after a delay.
 */
#include "src/resources/screens/search_widget.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "src/core/i_localization.h"
#include "src/data/i_network_service.h"
#include "src/data/i_persistance.h"
#include "src/core/assignment_request_manager.h"
#include "src/data/i_resource_service.h"
#include "src/ui/custom_dropdown.h"
#include "src/ui/confirmation_popup.h"
#include "src/ui/loading_popup.h"
#include "src/ui/popups.h"

namespace ZeltorKorvoGames::UI::Screens {

namespace {

// Without a service the key itself comes back; GradeShown relies on that to notice a missing text
// and use the English name.
std::string Localized(ILocalization* localization, const std::string& key) {
    return localization != nullptr ? localization->GetText(key) : key;
}

// A grade's name on the bar in the user's language; its English name without a text for it.
std::string GradeShown(ILocalization* localization, std::int32_t id) {
    const std::string key = GradeConverter::GetGradeKeyByID2(id);
    const std::string text = Localized(localization, key);
    return text.empty() || text == key ? GradeConverter::GetGradeNameByID2(id) : text;
}

}  // namespace

// gradesList has to be loaded before FillGrades, which reads it. Running this again works because
// the option lists are cleared before they are filled and the reload callback is replaced.
void SearchWidget::Initialize() {
    gradesList = GradeConverter::GetListOfGrades();
    FillGrades();
    FillCategories();
    gameList = GameTypeConverter::GetListOfGames();
    if (auto* games = gamesDropdown.Get()) {
        std::vector<std::string> texts;
        for (const auto& row : gameList) {
            // Only the label is coloured; the change handler recognises the row by its id in
            // gameList, so the markup does not reach it.
            texts.push_back(row.id == GameID::tickrush ? "<color=purple>Tickrush</color>" : row.gameName);
        }
        games->ClearOptions();
        games->AddOptions(texts);
        NameUnlistedGame();
    }
    // The hub may not exist yet; OnGameChangeDropdown looks it up again when the popup is still
    // unset.
    if (auto* hub = ZeltorKorvoGames::UI::Popups::Popups::instance.Get()) comfirmPopup = hub->confirmationPopup;
    // The callbacks are held outside the widget and may run after it is gone, so they go through a
    // Ref and check it instead of using a bare pointer.
    engine::Ref<SearchWidget> self(this);
    AssignmentRequestManager::instance().onAllBadgetReloaded = [self] {
        if (auto* widget = self.Get()) widget->SetActionOnReload();
    };
    if (services_.localization) {
        // The category names and the "all grades" row are the dropdowns' own options: built
        // again in the new language.
        services_.localization->OnAddChangeListener(this, [self] {
            if (auto* widget = self.Get()) {
                widget->FillGrades();
                widget->FillCategories();
                widget->SetSearchText(widget->filter);
            }
        });
    }
}

void SearchWidget::NameUnlistedGame() {
    auto* games = gamesDropdown.Get();
    if (games == nullptr || !games->captionText) return;
    // A listed game keeps the caption the dropdown gave it; only a game without a row is written
    // over it, and only when it has a name.
    for (const auto& row : gameList) {
        if (row.id == selectedGameID) return;
    }
    // A game the dropdown has no row for (the tube runner) is named as it is, not as the
    // first row's game.
    const std::string name = GameTypeConverter::GetGameNameByGameID(selectedGameID);
    if (!name.empty()) games->captionText->SetText(name);
}

void SearchWidget::FillGrades() {
    if (auto* grades = gradesDropdown.Get()) {
        // The chosen row is read before the options are cleared and put back without an event, so
        // a change of language rebuilds the texts without starting a search.
        const int shown = grades->value();
        std::vector<std::string> texts;
        for (const auto& row : gradesList) {
            texts.push_back(row.old_id < 0 ? Localized(services_.localization.get(), "all_grade_bar")
                                           : GradeShown(services_.localization.get(), row.old_id));
        }
        grades->ClearOptions();
        grades->AddOptions(texts);
        grades->SetValueWithoutNotify(shown);
        grades->RefreshShownValue();
    }
    if (auto* header = customDropdown.Get()) {
        header->grades = {Localized(services_.localization.get(), "all_grade_bar"), "pK", "k"};
        for (const std::int32_t grade :
             {GradeID::Grade_1st, GradeID::Grade_2nd, GradeID::Grade_3rd, GradeID::Grade_4th, GradeID::Grade_5th,
              GradeID::Grade_6th, GradeID::Grade_7th, GradeID::Grade_8th, GradeID::Grade_9th, GradeID::Grade_10th,
              GradeID::Grade_11th, GradeID::Grade_12th}) {
            header->grades.push_back(GradeShown(services_.localization.get(), grade));
        }
        header->UpdateHeader();
    }
}

void SearchWidget::FillCategories() {
    auto* categories = categoryDropdown.Get();
    if (categories == nullptr) return;
    const int shown = categories->value();
    categories->ClearOptions();
    // The row order is shared: 0 all, 1 mine, 2 assigned, 3 favorites, 4 offline. OnCategoryChange
    // and UpdateFilter use the same numbers, so a moved row has to move in all three.
    categories->AddOptions({Localized(services_.localization.get(), "all_games"), Localized(services_.localization.get(), "my_games"), Localized(services_.localization.get(), "assigned"), Localized(services_.localization.get(), "favorites"),
                            Localized(services_.localization.get(), "offline")});
    categories->SetValueWithoutNotify(shown);
    categories->RefreshShownValue();
}

void SearchWidget::OnEnable() {
    SetActionOnReload();
    nameGameOnLateUpdate_ = true;
}

// The dropdown shows its row as it starts, after this widget was given its filter: an
// unlisted game is named again once the frame's starts have run.
void SearchWidget::LateUpdate() {
    if (!nameGameOnLateUpdate_) return;
    nameGameOnLateUpdate_ = false;
    NameUnlistedGame();
}

void SearchWidget::Reset() {
    // The last user's game is theirs: the box names none of it.
    selectedGameID = GameID::noGame;
    filter = SearchFilter();
    for (auto* box : {categoryDropdown.Get(), gradesDropdown.Get(), gamesDropdown.Get()}) {
        if (box == nullptr) continue;
        box->SetValueWithoutNotify(0);
        box->RefreshShownValue();
    }
    lastGameDropdownValue = 0;
    if (searchBox) searchBox->SetTextWithoutNotify("");
    SetToggles(SearchFilterBy::searchAllResources);
    if (anyAssignmentBadged) anyAssignmentBadged->SetActive(false);
    // Runs after selectedGameID is cleared, because it names that game when the dropdown has no
    // row for it; with the old value the caption would show the former game.
    Initialize();
}

// For a category other than these two, both toggles go off.
void SearchWidget::SetToggles(SearchFilterBy by) {
    if (assignButton) assignButton->SetIsOnWithoutNotify(by == SearchFilterBy::searchMyAssignments);
    if (offlineButton) offlineButton->SetIsOnWithoutNotify(by == SearchFilterBy::searchOfflineResources);
}

void SearchWidget::SetActionOnReload() {
    if (anyAssignmentBadged) anyAssignmentBadged->SetActive(AssignmentRequestManager::instance().HasAssignments());
}

void SearchWidget::SetSearchText(const SearchFilter& shown) {
    if (gradeText) gradeText->SetText(GradeConverter::GetGradeNameByID2(shown.gradeId));
    if (!currentSearchText) return;
    // The spark search leaves the text as it was.
    if (shown.searchBy() != SearchFilterBy::searchMySpark) {
        currentSearchText->SetText(CategoryTitle(shown.searchBy(), services_.localization.get()));
    }
}

std::string SearchWidget::CategoryTitle(SearchFilterBy by, ILocalization* localization) {
    const char* key = "";
    const char* english = "";
    // There is no default case: a new category needs its own line, otherwise both strings stay
    // empty.
    switch (by) {
        case SearchFilterBy::searchOfflineResources: key = "list_offline_resources", english = "Offline Resources"; break;
        case SearchFilterBy::searchAllResources: key = "list_all_games", english = "All Games"; break;
        case SearchFilterBy::searchMyAssignments: key = "list_my_assignments", english = "My Assignments"; break;
        case SearchFilterBy::searchMyResources: key = "list_my_games", english = "My Games"; break;
        case SearchFilterBy::searchMyReviews: key = "list_my_reviews", english = "My Reviews"; break;
        case SearchFilterBy::searchMyFavorites: key = "list_favorites", english = "Favorites"; break;
        case SearchFilterBy::searchMySpark: return "";
    }
    return localization != nullptr ? localization->GetText(key) : english;
}

void SearchWidget::SetSearchBox(const SearchFilter& shown) {
    SetActionOnReload();
    if (!searchBox) return;
    const SearchFilterBy by = shown.searchBy();
    // The keyword box is locked for the offline and assignment lists; its text stays.
    searchBox->SetInteractable(by != SearchFilterBy::searchOfflineResources && by != SearchFilterBy::searchMyAssignments);
}

void SearchWidget::UpdateFilter(const SearchFilter& shown) {
    // Stays raised across the SetValue calls below: their change events reach the handlers, and
    // OnSearchProcess returns early while it is set. Lowering it sooner would let a shown filter
    // start a new search.
    isSettingFilter = true;
    filter = shown;
    selectedGameID = shown.gameID;
    SetSearchText(shown);
    int gradeRow = 0;
    for (std::size_t i = 0; i < gradesList.size(); ++i) {
        if (gradesList[i].old_id == shown.gradeId) {
            gradeRow = static_cast<int>(i);
            break;
        }
    }
    if (gradesDropdown) gradesDropdown->SetValue(gradeRow);
    int categoryRow = 0;
    // Favorites, for example, give row 3, where FillCategories put them. A category with no row of
    // its own, such as the reviews, shows row 0.
    switch (shown.searchBy()) {
        case SearchFilterBy::searchOfflineResources: categoryRow = 4; break;
        case SearchFilterBy::searchMyAssignments: categoryRow = 2; break;
        case SearchFilterBy::searchMyResources: categoryRow = 1; break;
        case SearchFilterBy::searchMyFavorites: categoryRow = 3; break;
        default: categoryRow = 0; break;
    }
    if (categoryDropdown) categoryDropdown->SetValue(categoryRow);
    int gameRow = 0;
    for (std::size_t i = 0; i < gameList.size(); ++i) {
        if (gameList[i].id == shown.gameID) {
            gameRow = static_cast<int>(i);
            break;
        }
    }
    if (gamesDropdown) {
        gamesDropdown->SetValue(gameRow);
        // The caption may still name an unlisted game shown before on the same row.
        gamesDropdown->RefreshShownValue();
    }
    // Has to follow the refresh, which puts the row's own text back into the caption.
    NameUnlistedGame();
    lastGameDropdownValue = gameRow;
    if (searchBox) searchBox->SetTextWithoutNotify(filter.keyword);
    isSettingFilter = false;
    SetToggles(filter.searchBy());
    SetSearchBox(filter);
}

void SearchWidget::OnCategoryChange(int index) {
    switch (index) {
        case 0: filter.setSearchBy(SearchFilterBy::searchAllResources); break;
        case 1: filter.setSearchBy(SearchFilterBy::searchMyResources); break;
        case 2: filter.setSearchBy(SearchFilterBy::searchMyAssignments); break;
        case 3: filter.setSearchBy(SearchFilterBy::searchMyFavorites); break;
        case 4: filter.setSearchBy(SearchFilterBy::searchOfflineResources); break;
        // An unknown row leaves the category alone but still runs the search.
        default: break;
    }
    SetSearchBox(filter);
    OnSearchProcess();
}

void SearchWidget::OnGradeChange(int index) {
    if (index < 0 || index >= static_cast<int>(gradesList.size())) return;
    filter.gradeId = gradesList[static_cast<std::size_t>(index)].old_id;
    // Another grade starts again on the first page.
    if (!isSettingFilter) filter.page = 1;
    OnSearchProcess();
}

void SearchWidget::OnGameChangeDropdown(int index) {
    // takeBack, below, lowers this flag so that the event of its own SetValue is swallowed once
    // instead of being handled as a choice.
    if (!shouldReload) {
        shouldReload = true;
        return;
    }
    if (index < 0 || index >= static_cast<int>(gameList.size())) return;
    const GameTypeConverter::GameList& row = gameList[static_cast<std::size_t>(index)];
    if (row.id == GameID::tickrush) {
        if (isSettingFilter) return;
        if (!comfirmPopup) {
            if (auto* hub = ZeltorKorvoGames::UI::Popups::Popups::instance.Get()) comfirmPopup = hub->confirmationPopup;
        }
        ZeltorKorvoGames::UI::Popups::ConfirmationPopup* confirm = comfirmPopup.Get();
        engine::Ref<SearchWidget> self(this);
        // Puts back the last accepted row. With row 3 chosen before, No calls SetValue(3), and the
        // event ends at the shouldReload check, so the filter stays as it was and no search runs.
        auto takeBack = [self] {
            SearchWidget* widget = self.Get();
            if (widget == nullptr) return;
            widget->shouldReload = false;
            if (widget->gamesDropdown) widget->gamesDropdown->SetValue(widget->lastGameDropdownValue);
            // No change event when the value was already there.
            widget->shouldReload = true;
        };
        // With no popup to ask, the choice counts as refused.
        if (confirm == nullptr) {
            takeBack();
            return;
        }
        confirm->onNo = takeBack;
        confirm->onYes = [self] {
            if (auto* widget = self.Get()) widget->GotoTickrush();
        };
        ILocalization* localization = services_.localization.get();
        confirm->Show(Localized(localization, "opening_tickrush_title"),
                      Localized(localization, "opening_tickrush_question"), Localized(localization, "yes"),
                      Localized(localization, "no"));
        return;
    }
    filter.page = 1;
    filter.gameID = row.id;
    const bool online = services_.networkService && services_.networkService->IsOnline();
    if (online && !isSettingFilter) {
        // Looked up only when online and when no filter is being shown. With a loader count of 2
        // the filter turns to the game's assignments; with 0 or no loader it keeps its category.
        const auto loader = AssignmentRequestManager::instance().GetLoaderBy(GameTypeConverter::GetGameIDs(row.id));
        // A game with open assignments opens on them.
        if (loader && loader->count > 0) filter.setSearchBy(SearchFilterBy::searchMyAssignments);
    }
    // Recorded after the Tickrush branch has returned, so a Tickrush row chosen here is not what
    // takeBack goes back to.
    if (gamesDropdown) lastGameDropdownValue = gamesDropdown->value();
    OnSearchProcess();
}

void SearchWidget::OnKeywordChange(const std::string& text) { filter.keyword = text; }

void SearchWidget::OnSearch() {
    if (services_.persistance) selectedGameID = services_.persistance->GetSavedGame();
}

void SearchWidget::TestFilters() {
    filter.gameID = static_cast<GameID>(static_cast<int>(filter.gameID) + 1);
    filter.gradeId = 14;
    UpdateFilter(filter);
}

void SearchWidget::OnAssignToggle(bool on) {
    if (on) OnAssign();
    // Switched off, it still says what the list shows.
    else SetToggles(filter.searchBy());
}

void SearchWidget::OnOfflineToggle(bool on) {
    if (on) OnOffline();
    else SetToggles(filter.searchBy());
}

void SearchWidget::OnSearchProcess() {
    if (isSettingFilter) return;
    SetSearchText(filter);
    if (onSearchFilter) onSearchFilter(filter);
}

void SearchWidget::OnAssign() {
    if (currentSearchText) currentSearchText->SetText(Localized(services_.localization.get(), "list_search"));
    // A new filter leaves out the bar's keyword and takes over just game and grade. The game is
    // selectedGameID, set by UpdateFilter, OnSearch and Reset, not the row the dropdown was last
    // moved to. The bar's own filter is not changed here.
    SearchFilter assigned;
    assigned.setSearchBy(SearchFilterBy::searchMyAssignments);
    assigned.gameID = selectedGameID;
    assigned.gradeId = filter.gradeId;
    if (onSearchFilter) onSearchFilter(assigned);
}

void SearchWidget::OnOffline() {
    if (currentSearchText) currentSearchText->SetText(Localized(services_.localization.get(), "list_search"));
    // Works like OnAssign but starts from OfflineFilter, so what that presets stays, apart from
    // the game and grade set here.
    SearchFilter offline = SearchFilter::OfflineFilter();
    offline.gameID = selectedGameID;
    offline.gradeId = filter.gradeId;
    if (onSearchFilter) onSearchFilter(offline);
}

void SearchWidget::GotoTickrush() {
    if (auto* loading = LoadingPopup::instance.Get()) {
        loading->ShowLoadingPopup(Localized(services_.localization.get(), "loading_tickrush"));
    }
    // Kept in a member because the delayed StartTickrush takes no arguments; a new Resource clears
    // what an earlier start left.
    tickrushResource = Core::Resource();
    tickrushResource.gameID = GameID::tickrush;
    // A second yes within the delay cancels the pending start, so the game is started once, half a
    // second after the last yes.
    CancelInvoke(&SearchWidget::StartTickrush);
    Invoke(&SearchWidget::StartTickrush, kTickrushDelaySeconds);
}

void SearchWidget::StartTickrush() {
    if (services_.resourceService) services_.resourceService->OnPlay(tickrushResource);
}

}  // namespace ZeltorKorvoGames::UI::Screens
