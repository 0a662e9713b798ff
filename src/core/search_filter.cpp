/*
 * Holds the category switches of a resource query and turns the query into the form fields of the
 * search request. The category setters clear all five flags before raising their own, so at most
 * one is up as long as only they write the flags. Keyword, grade and paging are independent of the
 * category and survive a switch, so a caller that wants page 1 again has to set it.
 */
#include "src/core/search_filter.h"

#include <sstream>


namespace ZeltorKorvo {

namespace {

void ClearCategories(SearchFilter& f) {
    f.searchMyresources = false;
    f.searchMyAssignments = false;
    f.searchMyReviews = false;
    f.searchMyFavorites = false;
    f.getOfflineResources = false;
}

const char* Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

void SearchFilter::SearchByAllGames() { ClearCategories(*this); }

void SearchFilter::GetOfflineResources() {
    ClearCategories(*this);
    searchMySpark = false;
    getOfflineResources = true;
}

void SearchFilter::SearchByMyGames() {
    ClearCategories(*this);
    searchMyresources = true;
}

void SearchFilter::SearchByMyAssignments() {
    ClearCategories(*this);
    searchMyAssignments = true;
}

void SearchFilter::SearchByMySparks() {
    SearchByMyAssignments();
    searchMySpark = true;
}

void SearchFilter::SearchByReview() {
    ClearCategories(*this);
    searchMyReviews = true;
}

void SearchFilter::SearchByFavorites() {
    ClearCategories(*this);
    searchMyFavorites = true;
}

void SearchFilter::SearchByKeyword(const std::string& value) { keyword = value; }

void SearchFilter::SearchByGrade(int value) { gradeId = value; }

void SearchFilter::SearchByAllGrades() { gradeId = -1; }

// Assignments, offline and sparks leave no trace in the form: with one of them set it equals the
// all-games form. For favorites, grade 3 and "es" it carries lid=2, my_games=False, gid=3 and
// favorites=True besides the keyword and paging fields.
Web::PostData SearchFilter::GetPostData(const std::string& lang) const {
    Web::PostData form;
    form.AddField("lang", lang);
    form.AddField("app_name", appName);
    form.AddField("lid", lang == "en" ? "1" : "2");
    // The field was added just above; a my-games search goes without it but still sends lang.
    if (searchMyresources) form.RemoveField("lid");
    form.AddField("my_games", Flag(searchMyresources));
    if (searchMyReviews) form.AddField("game", appName);
    form.AddField("keywords", keyword);
    // Grade 0 is a real id and is sent; a negative one leaves the field out, which asks for all
    // grades.
    if (gradeId >= 0) form.AddField("gid", std::to_string(gradeId));
    if (searchMyFavorites) form.AddField("favorites", "True");
    form.AddField("page_number", std::to_string(pageNumber));
    form.AddField("number_per_page", std::to_string(resourcesPerPage));
    return form;
}

Web::PostData SearchFilter::GetPostData() const {
    return GetPostData("en");
}

std::string ToString(const SearchFilter& f) {
    std::ostringstream os;
    os << "SearchFilter{";
    if (f.getOfflineResources) os << "offline ";
    if (f.searchMyresources) os << "myGames ";
    if (f.searchMyAssignments) os << "assignments ";
    if (f.searchMyReviews) os << "reviews ";
    if (f.searchMyFavorites) os << "favorites ";
    if (f.searchMySpark) os << "sparks ";
    // The page part reads "page/size": page=1/8 is page 1 with 8 resources per page, not page 1 of
    // 8.
    os << "grade=" << f.gradeId << " keyword=\"" << f.keyword << "\" app=\"" << f.appName << "\" page=" << f.pageNumber
       << "/" << f.resourcesPerPage << "}";
    return os.str();
}

void PrintTo(const SearchFilter& filter, std::ostream* os) { *os << ToString(filter); }

}  // namespace ZeltorKorvo
