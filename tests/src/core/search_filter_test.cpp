/*
 * Checks how the search filter turns its state into the form posted to the service, and which
 * flags each category method sets or clears. The form tests set keyword, grade and page, pick a
 * category and compare the fields as an ordered list, so a missing, extra or moved field fails.
 * The flag tests run one category method at a time and compare all six flags at once.
 */
#include "src/core/search_filter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using ZeltorKorvo::SearchFilter;
using Fields = std::vector<std::pair<std::string, std::string>>;

// One category: the label printed on failure, the call that selects it, and the complete form it
// must give, in order.
struct FormCase {
    const char* kind;
    std::function<void(SearchFilter&)> select;
    Fields expected;
};

// Every kind with keyword "cat", server grade 9 (3rd grade), page 3, in English.
std::vector<FormCase> FormCases() {
    // Shared pairs leave only the differences visible in the rows. The 8 per page is the filter's
    // default, as the test never sets it.
    const std::pair<std::string, std::string> lang{"lang", "en"}, app{"app_name", "quizmore"}, lid{"lid", "1"},
        notMine{"my_games", "False"}, keywords{"keywords", "cat"}, gid{"gid", "9"}, page{"page_number", "3"},
        perPage{"number_per_page", "8"};
    // My games drops lid and sends my_games as True, favorites adds a field after gid, and review
    // puts a game field before the keywords. Assignments, sparks and offline give the same form as
    // all games, so only the flags tell those apart.
    return {
        {"all", [](SearchFilter& f) { f.SearchByAllGames(); }, {lang, app, lid, notMine, keywords, gid, page, perPage}},
        {"my games",
         [](SearchFilter& f) { f.SearchByMyGames(); },
         {lang, app, {"my_games", "True"}, keywords, gid, page, perPage}},
        {"assignments",
         [](SearchFilter& f) { f.SearchByMyAssignments(); },
         {lang, app, lid, notMine, keywords, gid, page, perPage}},
        {"sparks", [](SearchFilter& f) { f.SearchByMySparks(); }, {lang, app, lid, notMine, keywords, gid, page, perPage}},
        {"favorites",
         [](SearchFilter& f) { f.SearchByFavorites(); },
         {lang, app, lid, notMine, keywords, gid, {"favorites", "True"}, page, perPage}},
        {"review",
         [](SearchFilter& f) { f.SearchByReview(); },
         {lang, app, lid, notMine, {"game", "quizmore"}, keywords, gid, page, perPage}},
        {"offline",
         [](SearchFilter& f) { f.GetOfflineResources(); },
         {lang, app, lid, notMine, keywords, gid, page, perPage}},
    };
}

// Each row gets a new filter, so the flags of one category cannot leak into the next.
TEST(SearchFilter, FormFieldsAndOrderForEachKind) {
    for (const auto& c : FormCases()) {
        SearchFilter f;
        f.appName = "quizmore";
        f.SearchByKeyword("cat");
        f.SearchByGrade(9);
        f.pageNumber = 3;
        // Selected last, so the row also proves that choosing a category keeps the keyword, grade
        // and page set before it.
        c.select(f);
        EXPECT_EQ(f.GetPostData("en").fields(), c.expected) << c.kind;
    }
}

// One filter is used throughout, so each step starts from the state the earlier ones left.
TEST(SearchFilter, LanguageKeywordGradeAndPageFields) {
    SearchFilter f;
    f.appName = "noosle";
    // Defaults: no keyword, all grades, page 1 of 8.
    EXPECT_EQ(f.GetPostData("es").fields(), (Fields{{"lang", "es"},
                                                    {"app_name", "noosle"},
                                                    {"lid", "2"},
                                                    {"my_games", "False"},
                                                    {"keywords", ""},
                                                    {"page_number", "1"},
                                                    {"number_per_page", "8"}}));
    // Grade 0 is a real id and is sent; -1 (all grades) is left out.
    f.SearchByGrade(0);
    EXPECT_EQ(f.GetPostData("en").GetField("gid"), "0");
    // Puts gradeId back to -1, which removes the gid field that the step before had sent as "0".
    f.SearchByAllGrades();
    EXPECT_FALSE(f.GetPostData("en").HasField("gid"));
    EXPECT_EQ(f.gradeId, -1);
    // The form must hold the text as typed: the space and the & come back unescaped from GetField.
    f.SearchByKeyword("two words & more");
    f.pageNumber = 12;
    f.resourcesPerPage = 20;
    const auto form = f.GetPostData("en");
    EXPECT_EQ(form.GetField("keywords"), "two words & more");
    EXPECT_EQ(form.GetField("page_number"), "12");
    EXPECT_EQ(form.GetField("number_per_page"), "20");
    // Any code but "en" is the second language.
    EXPECT_EQ(f.GetPostData("fr").GetField("lid"), "2");
}

TEST(SearchFilter, WithoutAHubTheFormIsInEnglish) {
    SearchFilter f;
    // With no language passed, the filter has to choose one itself; "en" then leads to lid 1.
    EXPECT_EQ(f.GetPostData().GetField("lang"), "en");
    EXPECT_EQ(f.GetPostData().GetField("lid"), "1");
}

// A snapshot of the filter's flags. The expected rows below are positional, so the member order is
// part of their meaning.
struct Flags {
    bool mine, assignments, reviews, favourites, offline, spark;
    bool operator==(const Flags&) const = default;
};

// Must list the flags in the order of the members of Flags. All are bool, so a swapped pair would
// still compile.
Flags FlagsOf(const SearchFilter& f) {
    return {f.searchMyresources, f.searchMyAssignments, f.searchMyReviews, f.searchMyFavorites,
            f.getOfflineResources, f.searchMySpark};
}

// Only GetOfflineResources clears the spark flag; the other methods leave it as they find it or
// set it. My sparks is my assignments plus that flag, so from the all-set start both end with the
// same six values.
TEST(SearchFilter, EachCategoryClearsTheOthers) {
    struct Case {
        const char* op;
        std::function<void(SearchFilter&)> run;
        Flags after;
    };
    // Starting from every flag set (spark included), so each clear shows.
    const std::vector<Case> cases = {
        {"SearchByAllGames", [](SearchFilter& f) { f.SearchByAllGames(); }, {false, false, false, false, false, true}},
        {"GetOfflineResources", [](SearchFilter& f) { f.GetOfflineResources(); }, {false, false, false, false, true, false}},
        {"SearchByMyGames", [](SearchFilter& f) { f.SearchByMyGames(); }, {true, false, false, false, false, true}},
        {"SearchByMyAssignments",
         [](SearchFilter& f) { f.SearchByMyAssignments(); },
         {false, true, false, false, false, true}},
        {"SearchByMySparks", [](SearchFilter& f) { f.SearchByMySparks(); }, {false, true, false, false, false, true}},
        {"SearchByReview", [](SearchFilter& f) { f.SearchByReview(); }, {false, false, true, false, false, true}},
        {"SearchByFavorites", [](SearchFilter& f) { f.SearchByFavorites(); }, {false, false, false, true, false, true}},
    };
    for (const auto& c : cases) {
        SearchFilter f;
        f.searchMyresources = f.searchMyAssignments = f.searchMyReviews = f.searchMyFavorites = f.getOfflineResources =
            f.searchMySpark = true;
        c.run(f);
        EXPECT_EQ(FlagsOf(f), c.after) << c.op;
    }
    // The spark flag comes only from the my-sparks operation.
    SearchFilter plain;
    // On a fresh filter the two differ: assignments leaves the spark flag false, and my sparks
    // then turns it on.
    plain.SearchByMyAssignments();
    EXPECT_FALSE(plain.searchMySpark);
    plain.SearchByMySparks();
    EXPECT_TRUE(plain.searchMySpark);
    EXPECT_EQ(plain.GetGradeID(13), 13);
}

}  // namespace
