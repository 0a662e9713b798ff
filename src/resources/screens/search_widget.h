#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "src/data/game_id.h"
#include "src/data/game_type_converter.h"
#include "src/data/grade_converter.h"
#include "src/data/screen_resource.h"
#include "src/data/screen_search_filter.h"
#include "src/resources/screens/resource_screen_services.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Dropdown;
class InputField;
class Text;
class Toggle;
}  // namespace engine::ui
class CustomDropdown;
namespace ZeltorKorvoGames::UI::Popups {
class ConfirmationPopup;
}

namespace ZeltorKorvoGames::UI::Screens {

// The query bar above the resource list: category, grade and game dropdowns and a keyword
// box. It edits its own filter and hands it to onSearchFilter; showing a filter set by
// the list (UpdateFilter) moves the controls without a search. Choosing the timed
// arithmetic game asks first and starts it directly, as it has no resource list.
class SearchWidget : public engine::Component {
public:
    explicit SearchWidget(ResourceScreenServices services) : services_(std::move(services)) {}
    const ResourceScreenServices& services() const { return services_; }

    static constexpr float kTickrushDelaySeconds = 0.5f;

    std::function<void(const SearchFilter&)> onSearchFilter;
    engine::Ref<engine::ui::Text> gradeText;
    engine::Ref<engine::ui::Text> currentSearchText;
    engine::Ref<engine::ui::Dropdown> gradesDropdown;
    // The grade dropdown's header: the short grade names.
    engine::Ref<CustomDropdown> customDropdown;
    // The two shortcuts: my assignments, and the games kept on the device. Each is on
    // exactly while its category is shown.
    engine::Ref<engine::ui::Toggle> assignButton;
    engine::Ref<engine::ui::Toggle> offlineButton;
    // Shown while any game has open assignments.
    engine::Ref<engine::GameObject> anyAssignmentBadged;
    // The menu's yes/no question; taken from the popup hub when the widget is set up.
    engine::Ref<Popups::ConfirmationPopup> comfirmPopup;
    engine::Ref<engine::ui::Dropdown> categoryDropdown;
    engine::Ref<engine::ui::Dropdown> gamesDropdown;
    engine::Ref<engine::ui::InputField> searchBox;
    int lastGameDropdownValue = 0;
    GameID selectedGameID = GameID::noGame;
    SearchFilter filter;
    std::vector<GradeConverter::GradeList> gradesList;
    std::vector<GameTypeConverter::GameList> gameList;
    bool isSettingFilter = false;
    bool shouldReload = true;
    Core::Resource tickrushResource;

    void OnEnable() override;
    void LateUpdate() override;
    // Fills the dropdowns and the grade header, takes the question from the popup hub and
    // follows the assignment badges and the language; run again by Reset.
    void Initialize();
    void UpdateFilter(const SearchFilter& shown);
    // The category's name as the list's header shows it, in the user's language (English
    // without a localization service); empty for the spark search.
    static std::string CategoryTitle(SearchFilterBy by, ILocalization* localization);
    void Reset();
    void OnCategoryChange(int index);
    void OnGradeChange(int index);
    void OnGameChangeDropdown(int index);
    void OnKeywordChange(const std::string& text);
    void OnSearchProcess();
    void OnAssign();
    void OnOffline();
    // The toggles' handlers: only switching one on searches.
    void OnAssignToggle(bool on);
    void OnOfflineToggle(bool on);
    // The saved game becomes the one the shortcuts search; no search.
    void OnSearch();
    void GotoTickrush();
    // The badge follows whether any game has open assignments.
    void SetActionOnReload();
    // A check control: the next game, grade 7th, shown.
    void TestFilters();

private:
    void NameUnlistedGame();
    void FillGrades();
    void FillCategories();
    // The toggles as the shown category says, without a search.
    void SetToggles(SearchFilterBy by);
    void SetSearchText(const SearchFilter& shown);
    void SetSearchBox(const SearchFilter& shown);
    void StartTickrush();

    bool nameGameOnLateUpdate_ = false;

    ResourceScreenServices services_;
};

}  // namespace ZeltorKorvoGames::UI::Screens
