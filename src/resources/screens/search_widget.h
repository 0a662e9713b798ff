#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "src/data/game_id.h"
#include "src/data/game_type_converter.h"
#include "src/data/grade_converter.h"
#include "src/data/screen_resource.h"
#include "src/data/screen_search_filter.h"

namespace engine::ui {
class Dropdown;
class InputField;
class Text;
}  // namespace engine::ui

namespace ZeltorKorvoGames::UI::Screens {

// The query bar above the resource list: category, grade and game dropdowns and a keyword
// box. It edits its own filter and hands it to onSearchFilter; showing a filter set by
// the list (UpdateFilter) moves the controls without a search. Choosing the timed
// arithmetic game asks first and starts it directly, as it has no resource list.
class SearchWidget : public engine::Component {
public:
    static constexpr float kTickrushDelaySeconds = 0.5f;

    std::function<void(const SearchFilter&)> onSearchFilter;
    engine::Ref<engine::ui::Text> gradeText;
    engine::Ref<engine::ui::Text> currentSearchText;
    engine::Ref<engine::ui::Dropdown> gradesDropdown;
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

    // Fills the dropdowns; run again on a language change and by Reset.
    void Initialize();
    void UpdateFilter(const SearchFilter& shown);
    void Reset();
    void OnCategoryChange(int index);
    void OnGradeChange(int index);
    void OnGameChangeDropdown(int index);
    void OnKeywordChange(const std::string& text);
    void OnSearchProcess();
    void OnAssign();
    void OnOffline();
    void GotoTickrush();

private:
    void SetSearchText(const SearchFilter& shown);
    void SetSearchBox(const SearchFilter& shown);
    void StartTickrush();
};

}  // namespace ZeltorKorvoGames::UI::Screens
