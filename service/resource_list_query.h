#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace zeltor::service {

class Database;

// What the resource list asks for; 0 and empty mean "any".
struct ResourceListFilter {
    int64_t game = 0;
    int64_t language = 0;
    int64_t grade = 0;
    // The caller's own resources, in every status, instead of the published ones.
    bool mine = false;
    // Only those the caller gave a high five.
    bool favourites = false;
    int64_t userId = 0;
    std::string keywords;
};

// The resource list's SQL for one filter. Only the conditions asked for are written, so that
// the listed-resource indexes serve the page in id order, and a published list's count comes
// from the resource tallies (see the schema): the cost follows the page, not the table.
class ResourceListQuery {
public:
    explicit ResourceListQuery(const ResourceListFilter& filter);

    // How many resources match.
    int64_t Count(Database& db) const;
    // The ids of one page, newest first.
    std::vector<int64_t> Page(Database& db, int64_t perPage, int64_t offset) const;
    // SQLite's plan for the count and the page, one line per step ("count: SEARCH t ...",
    // "page: SEARCH r ..."), for checking that neither scans the resources or sorts them.
    std::vector<std::string> Plan(Database& db) const;

private:
    // A FROM and WHERE clause with the values of its ?1, ?2, ...
    struct Sql {
        std::string where;
        std::vector<std::variant<int64_t, std::string>> values;
        // Keeps the value; gives its placeholder.
        std::string Parameter(std::variant<int64_t, std::string> value);
    };

    std::string CountSql() const;
    std::string PageSql() const;

    // Whether the count comes from the tallies.
    bool tallied_;
    Sql list_;
    Sql tallies_;
};

}  // namespace zeltor::service
