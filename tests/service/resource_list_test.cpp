/*
 * Compares the service's resource lists with a second, simple implementation of the same filters.
 * The fixture fills the store, Rows reads it back unfiltered, Expected picks the matching ids in
 * plain C++, and ExpectEveryFilterListsWhatMatches asks the service for the same lists page by
 * page. Several tests first change the store, by SQL or through the service, and then run that
 * comparison again, which shows that the counts kept in resource_tallies still agree with the
 * rows. The last test looks at the query plans instead of the results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "service/api_service.h"
#include "service/database.h"
#include "service/game_catalog.h"
#include "service/resource_list_query.h"
#include "service/schema.h"
#include "tests/service/service_fixture.h"

namespace zeltor::service::testing {
namespace {

// One resource as stored. Rows fills it by position, so the order of the fields must stay that of
// the columns in its SELECT.
struct Row {
    int64_t id = 0, owner = 0, game = 0, language = 0, grade = 0, status = 0, deleted = 0;
    std::string title, description;
    bool favourite = false;  // the teacher gave it a high five
};

// The seeded store and, beside it, resources in every status, language, grade, owner and
// deleted state, some with the same words in their titles or descriptions.
class ResourceListTest : public ServiceTest {
protected:
    // Adds 48 resources to the seeded ones: 2 games, 2 languages, 2 grades, 3 statuses and 2
    // deleted states. The counter n deals out the rest. For example n = 12 is game 3, language 2,
    // grade 7, status 4, not deleted; 12 % 3 is 0, so it belongs to other, 12 % 5 is 2, so it is
    // titled "50% off sums", and 12 % 4 is 0, so its description is "a volcano trip". Reordering
    // the loops changes which rows the filters find.
    void SetUp() override {
        ServiceTest::SetUp();
        teacher = server->seeded().teacherId;
        other = server->seeded().parentId;
        server->api().WithStore([&](Database& db, MediaStore&) {
            const char* titles[] = {"Volcano facts", "Rivers", "50% off sums", "Volcano quiz", "Maps"};
            int n = 0;
            for (int64_t game : {kQuiz, kOther}) {
                for (int64_t language : {1, 2}) {
                    for (int64_t grade : {7, 8}) {
                        for (int64_t status : {4, 1, 2}) {
                            for (int64_t deleted : {0, 1}) {
                                const int64_t owner = n % 3 == 0 ? other : teacher;
                                const std::string description = n % 4 == 0 ? "a volcano trip" : "plain";
                                db.Run("INSERT INTO resources(owner_id, title, description, game, language, grade_id, "
                                       "status, deleted, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, '', '')",
                                       owner, titles[n % 5], description, game, language, grade, status, deleted);
                                // The teacher favours every fifth row. n = 6 is one of them, and
                                // as a published, undeleted row of game 3 in language 1 it is
                                // there for the favourites filter to find.
                                if (n % 5 == 1) {
                                    // The new id is taken before this insert runs, so it is still
                                    // that of the resource just added.
                                    db.Run("INSERT INTO high_fives(user_id, resource_id) VALUES (?, ?)", teacher,
                                           db.LastInsertId());
                                }
                                ++n;
                            }
                        }
                    }
                }
            }
        });
    }

    // Every resource of the store, read again.
    std::vector<Row> Rows() {
        std::vector<Row> rows;
        server->api().WithStore([&](Database& db, MediaStore&) {
            // There is no WHERE on status or deleted: hidden rows must reach Expected, which
            // decides for itself what a list leaves out. ?1 is the teacher, so a high five from
            // somebody else does not make a row a favourite.
            Statement st = db.Prepare(
                "SELECT id, owner_id, game, language, grade_id, status, deleted, title, description, EXISTS (SELECT 1 "
                "FROM high_fives h WHERE h.resource_id = r.id AND h.user_id = ?1) FROM resources r");
            st.BindAll(teacher);
            while (st.Step()) {
                rows.push_back({st.Int(0), st.Int(1), st.Int(2), st.Int(3), st.Int(4), st.Int(5), st.Int(6), st.Text(7),
                                st.Text(8), st.Int(9) != 0});
            }
        });
        return rows;
    }

    // Each filter's pages and count in the service's replies, against the store's rows.
    void ExpectEveryFilterListsWhatMatches();

    static constexpr int64_t kQuiz = 3;
    static constexpr int64_t kOther = 2;
    int64_t teacher = 0;
    int64_t other = 0;
};

// A plain substring test that ignores case. A percent sign stands for itself here, so "50%"
// matches only text with those three characters, and a service that let it act as a LIKE wildcard
// could list more than this allows.
bool Contains(const std::string& text, const std::string& needle) {
    auto lower = [](std::string s) {
        // tolower is undefined for negative values, which a plain char can hold for bytes above
        // 127; hence the unsigned char.
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return s;
    };
    return lower(text).find(lower(needle)) != std::string::npos;
}

// What the list holds, worked out row by row: the ids newest first.
std::vector<int64_t> Expected(const std::vector<Row>& rows, const ResourceListFilter& f) {
    std::vector<int64_t> ids;
    for (const Row& r : rows) {
        if (r.deleted != 0) continue;
        // The user's own list shows every status but only that owner, while any other list shows
        // every owner but only status 4.
        if (f.mine ? r.owner != f.userId : r.status != 4) continue;
        // A zero in game, language or grade means that the filter does not limit that field.
        if (f.game != 0 && r.game != f.game) continue;
        if (f.language != 0 && r.language != f.language) continue;
        if (f.grade != 0 && r.grade != f.grade) continue;
        if (f.favourites && !r.favourite) continue;
        if (!f.keywords.empty() && !Contains(r.title, f.keywords) && !Contains(r.description, f.keywords)) continue;
        ids.push_back(r.id);
    }
    // Sorting through reverse iterators puts the largest id first, which is what newest first
    // means here.
    std::sort(ids.rbegin(), ids.rend());
    return ids;
}

// Game 0 stands for any game and is sent as an empty app_name. Other ids must be in the catalogue,
// since the result of GameById is dereferenced unchecked.
std::string GameName(int64_t id) { return id == 0 ? "" : GameById(id)->name; }

// The filters the app sends: a game's list in a language, by grade, the teacher's own (no
// language), the favourites, a search by words (one of them holding a LIKE wildcard).
std::vector<ResourceListFilter> Filters(int64_t teacher) {
    auto make = [teacher](int64_t game, int64_t language, int64_t grade, bool mine, bool favourites,
                          std::string keywords) {
        ResourceListFilter f;
        f.game = game;
        f.language = language;
        f.grade = grade;
        f.mine = mine;
        f.favourites = favourites;
        f.userId = teacher;
        f.keywords = std::move(keywords);
        return f;
    };
    // The order matters to other tests: the first entry has to stay the published list of game 3
    // in language 1, and the two entries that name neither game nor language have to stay last,
    // because the query plan test cuts them off.
    return {make(3, 1, 0, false, false, ""),        make(3, 2, 8, false, false, ""),
            make(2, 0, 0, true, false, ""),         make(2, 0, 7, true, false, ""),
            make(3, 1, 0, false, true, ""),         make(3, 1, 0, false, false, "volcano"),
            make(3, 2, 0, false, false, "50%"),     make(0, 1, 0, false, false, ""),
            make(0, 1, 0, false, false, "Volcano"), make(0, 0, 0, false, false, ""),
            make(0, 0, 7, false, false, "")};
}

// Reads the rows when called, so a test can change the store first and then call this. Every
// filter is checked on three pages, both for the ids in order and for the total count.
void ResourceListTest::ExpectEveryFilterListsWhatMatches() {
    const Headers auth = As("teacher");
    const std::vector<Row> rows = Rows();
    for (const ResourceListFilter& f : Filters(teacher)) {
        const std::vector<int64_t> expected = Expected(rows, f);
        SCOPED_TRACE("game " + std::to_string(f.game) + ", lid " + std::to_string(f.language) + ", gid " +
                     std::to_string(f.grade) + (f.mine ? ", mine" : "") + (f.favourites ? ", favourites" : "") +
                     ", keywords \"" + f.keywords + "\"");
        // An empty expectation would let a service that lists nothing pass. Data or changes added
        // to these tests must leave every filter at least one match.
        ASSERT_FALSE(expected.empty());
        // Page 40 begins at offset 117. Where fewer rows match, the page must be empty while the
        // count still gives the full total.
        for (int page : {1, 2, 40}) {
            Fields form = {{"lang", "en"},
                           {"app_name", GameName(f.game)},
                           {"my_games", f.mine ? "True" : "False"},
                           {"keywords", f.keywords},
                           {"page_number", std::to_string(page)},
                           {"number_per_page", "3"}};
            // Zero and false are expressed by leaving the field out, so the service's own defaults
            // are tested as well.
            if (f.language != 0) form.push_back({"lid", std::to_string(f.language)});
            if (f.grade != 0) form.push_back({"gid", std::to_string(f.grade)});
            if (f.favourites) form.push_back({"favorites", "True"});
            Reply r = client->PostForm("api/get_resources/", form, auth);
            ASSERT_EQ(r.status, 200) << r.body;
            const auto json = r.Json();
            // A reply without a count yields -1, which no size can equal, so it fails as a
            // mismatch.
            EXPECT_EQ(json.value("count", int64_t{-1}), static_cast<int64_t>(expected.size()));
            std::vector<int64_t> listed;
            for (const auto& resource : json.at("Resources")) listed.push_back(resource.value("id", int64_t{0}));
            // With 4 expected ids and 3 per page, page 2 runs from 3 to min(4, 6) = 4 and holds
            // one id. Clamping from as well keeps the iterators inside the vector on a page past
            // the end.
            const std::size_t from = std::min(expected.size(), static_cast<std::size_t>(page - 1) * 3);
            const std::size_t to = std::min(expected.size(), from + 3);
            EXPECT_EQ(listed, std::vector<int64_t>(expected.begin() + from, expected.begin() + to)) << "page " << page;
        }
    }
}

TEST_F(ResourceListTest, EveryFilterListsWhatMatchesNewestFirstWithItsCount) { ExpectEveryFilterListsWhatMatches(); }

// Published, withdrawn, deleted, moved to another game, language or grade, removed, added:
// the counts follow every change, whichever statement made it.
TEST_F(ResourceListTest, TheCountsFollowEveryChangeOfAResource) {
    server->api().WithStore([&](Database& db, MediaStore&) {
        // Finds the newest matching id at the moment of the call. Each statement below therefore
        // sees the changes made by those before it, and their order decides which rows are
        // touched.
        auto first = [&db](const std::string& where) {
            return db.QueryInt("SELECT id FROM resources WHERE " + where + " ORDER BY id DESC LIMIT 1").value_or(0);
        };
        db.Run("UPDATE resources SET status = 4 WHERE id = ?", first("status = 1 AND deleted = 0 AND game = 3"));
        // Keeps the withdrawal and the move away from rows with a high five, so that the
        // favourites filter still has something to list in the final comparison.
        const std::string noHighFive = " AND id NOT IN (SELECT resource_id FROM high_fives)";
        db.Run("UPDATE resources SET status = 2 WHERE id = ?", first("status = 4 AND deleted = 0 AND game = 3" + noHighFive));
        db.Run("UPDATE resources SET deleted = 1 WHERE id = ?", first("status = 4 AND deleted = 0 AND language = 2"));
        db.Run("UPDATE resources SET deleted = 0 WHERE id = ?", first("status = 4 AND deleted = 1 AND grade_id = 8"));
        db.Run("UPDATE resources SET game = 2, language = 2, grade_id = 7 WHERE id = ?",
               first("status = 4 AND deleted = 0 AND game = 3 AND language = 1" + noHighFive));
        // Updates every published row without changing a column that decides which list it belongs
        // to, so the counts must stay as they are.
        db.Run("UPDATE resources SET views = views + 1 WHERE status = 4");
        // The row to remove is one that no high five, question, reflection, score or assignment
        // refers to, so the delete leaves no reference to a missing resource.
        db.Run("DELETE FROM resources WHERE id = ?",
               first("status = 4 AND deleted = 0 AND id NOT IN (SELECT resource_id FROM high_fives) AND id NOT IN "
                     "(SELECT resource_id FROM questions) AND id NOT IN (SELECT resource_id FROM reflections) AND id "
                     "NOT IN (SELECT resource_id FROM scores) AND id NOT IN (SELECT resource_id FROM assignments)"));
        // description and deleted are left out, so the new row takes the defaults of those
        // columns.
        db.Run("INSERT INTO resources(owner_id, title, game, language, grade_id, status, created_at, updated_at) "
               "VALUES (?, 'Volcano news', 3, 1, 8, 4, '', '')",
               teacher);
    });
    ExpectEveryFilterListsWhatMatches();
}

// The teacher deletes a published resource of its own through the service: its list counts
// one fewer at once.
TEST_F(ResourceListTest, AResourceDeletedThroughTheServiceLeavesItsListAndItsCount) {
    const Headers auth = As("teacher");
    ResourceListFilter quizEnglish = Filters(teacher).front();
    const std::vector<int64_t> before = Expected(Rows(), quizEnglish);
    int64_t own = 0;
    for (const Row& r : Rows()) {
        // Among the rows added in SetUp, a published and undeleted one has n divisible by 6 and so
        // belongs to other. The row found here therefore comes from the seeded store.
        if (r.owner == teacher && r.game == kQuiz && r.language == 1 && r.status == 4 && r.deleted == 0) own = r.id;
    }
    ASSERT_NE(own, 0);
    Reply deleted = client->PostForm("api/delete_resource/" + std::to_string(own) + "/", {}, auth);
    ASSERT_EQ(deleted.status, 200) << deleted.body;
    Reply list = client->PostForm("api/get_resources/",
                                  {{"app_name", GameName(kQuiz)}, {"lid", "1"}, {"page_number", "1"}, {"number_per_page", "3"}},
                                  auth);
    // The count is compared with the one worked out before the deletion, and the full comparison
    // then covers the remaining filters.
    EXPECT_EQ(list.Json().value("count", int64_t{-1}), static_cast<int64_t>(before.size()) - 1);
    ExpectEveryFilterListsWhatMatches();
}

// A store whose tallies are missing or wrong (written before they were kept) starts right.
TEST_F(ResourceListTest, TheCountsAreWorkedOutAgainWhenTheStoreOpens) {
    server->api().WithStore([](Database& db, MediaStore&) {
        // One game loses its tallies and the other gets counts that are too high, so both adding
        // missing rows and correcting wrong ones are needed. The resources themselves are not
        // touched.
        db.Run("DELETE FROM resource_tallies WHERE game = 3");
        db.Run("UPDATE resource_tallies SET n = n + 5 WHERE game = 2");
        // Runs again on a store that already has its tables: it has to leave the resources alone
        // and work out the tallies anew.
        CreateSchema(db);
    });
    ExpectEveryFilterListsWhatMatches();
}

// The lists the app asks for are served by an index in id order: no table scan, no sort of
// every matching row, so a page costs the same however many resources the store holds.
TEST_F(ResourceListTest, TheAppsListsNeitherScanTheResourcesNorSortThem) {
    std::vector<ResourceListFilter> filters = Filters(teacher);
    filters.resize(filters.size() - 2);  // the last two name no game and no language
    server->api().WithStore([&](Database& db, MediaStore&) {
        for (const ResourceListFilter& f : filters) {
            // Plan gives one line of text for each step SQLite would take, with the steps of the
            // count query marked "count: ". No list is fetched here.
            const std::vector<std::string> plan = ResourceListQuery(f).Plan(db);
            ASSERT_FALSE(plan.empty());
            for (const std::string& step : plan) {
                // r is the alias of the resources table in these plans, and SQLite reports a
                // separate sorting step as a TEMP B-TREE.
                EXPECT_EQ(step.find(": SCAN r"), std::string::npos) << step;
                EXPECT_EQ(step.find("TEMP B-TREE"), std::string::npos) << step;
            }
            // A published list's count reads the tallies (a row per game, language and grade).
            if (!f.mine && !f.favourites && f.keywords.empty()) {
                // The count has to be the first step of the plan. Scanning t is accepted because
                // it is the small tally table; reading the resources to count them is not.
                const std::string& count = plan.front();
                EXPECT_TRUE(count == "count: SCAN t" || count.rfind("count: SEARCH t ", 0) == 0) << count;
            }
        }
    });
}

}  // namespace
}  // namespace zeltor::service::testing
