#pragma once

#include <cstdint>
#include <string>

#include "src/data/game_id.h"

namespace ZeltorKorvoGames::UI::Screens {

enum class SearchFilterBy : std::int32_t {
    searchOfflineResources = 0,
    searchAllResources = 1,
    searchMyAssignments = 2,
    searchMyResources = 3,
    searchMyReviews = 4,
    searchMyFavorites = 5,
    searchMySpark = 6,
};

// The screen UI's resource query: the category, the game and grade, the page and the
// keyword. A new category starts again on page 1.
struct SearchFilter {
    SearchFilterBy searchBy() const { return _searchBy; }
    void setSearchBy(SearchFilterBy value) {
        if (value != _searchBy) page = 1;
        _searchBy = value;
    }

    static SearchFilter DefaultFilter() {
        SearchFilter filter;
        filter._searchBy = SearchFilterBy::searchAllResources;
        return filter;
    }
    static SearchFilter OfflineFilter() { return SearchFilter(); }

    SearchFilterBy _searchBy = SearchFilterBy::searchOfflineResources;
    int page = 1;
    int resourcesPerPage = 8;
    GameID gameID = GameID::noGame;
    // Server grade id: 5 pre-kindergarten, 6 kindergarten, 7..11 grades 1 to 5, 13..19
    // grades 6 to 12, -1 all grades.
    int gradeId = 5;
    std::string keyword;
    std::string language;
};

}  // namespace ZeltorKorvoGames::UI::Screens
