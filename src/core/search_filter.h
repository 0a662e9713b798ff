#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "src/data/post_data.h"

namespace ZeltorKorvo {

// The window UI's resource query. One record is owned by the search controller and
// shared by reference with the list panel (which moves pageNumber); the screen UI's
// resources adapter builds its own copies. Setting one of the five category flags
// (searchMyresources, searchMyAssignments, searchMyReviews, searchMyFavorites,
// getOfflineResources) clears the other four.
struct SearchFilter {
    bool searchMyresources = false;
    bool searchMyAssignments = false;
    bool searchMyReviews = false;
    bool searchMyFavorites = false;
    // Server grade id; -1 means all grades.
    int gradeId = -1;
    std::string keyword;
    // Carried only; the form takes the language from the persisted setting.
    std::optional<std::string> language;
    // The selected game's app name; the search controller sets it before each search.
    std::string appName;
    // From 1.
    int pageNumber = 1;
    int resourcesPerPage = 8;
    // Set by the my-sparks operation, cleared by the offline one; nothing reads it.
    bool searchMySpark = false;
    bool getOfflineResources = false;

    SearchFilter() = default;

    // Clears the five category flags; searchMySpark stays.
    void SearchByAllGames();
    // Clears searchMySpark as well.
    void GetOfflineResources();
    void SearchByMyGames();
    void SearchByMyAssignments();
    // As SearchByMyAssignments, with searchMySpark set.
    void SearchByMySparks();
    void SearchByReview();
    void SearchByFavorites();
    void SearchByKeyword(const std::string& value);
    void SearchByGrade(int value);
    void SearchByAllGrades();
    // The grade buttons already carry the server id.
    int GetGradeID(int buttonID) const { return buttonID; }

    // The body of the resource search (POST api/get_resources/), in the service's field
    // order; `language` is the persisted language code ("en", "es", ...).
    Web::PostData GetPostData(const std::string& language) const;
    // The same in English, the service's first language.
    Web::PostData GetPostData() const;

    bool operator==(const SearchFilter&) const = default;
};

std::string ToString(const SearchFilter& filter);
void PrintTo(const SearchFilter& filter, std::ostream* os);

}  // namespace ZeltorKorvo
