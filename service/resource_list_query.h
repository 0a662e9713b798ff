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

// The resource list's SQL for one filter. Only the conditions asked for are written, so the
// listed-resource indexes serve the page in id order and the count without a table scan
// (see the schema): the cost follows the page, not the size of the table.
class ResourceListQuery {
public:
    explicit ResourceListQuery(const ResourceListFilter& filter);

    // How many resources match.
    int64_t Count(Database& db) const;
    // The ids of one page, newest first.
    std::vector<int64_t> Page(Database& db, int64_t perPage, int64_t offset) const;
    // SQLite's plan for the count and the page, one line per step ("count: SEARCH r ...",
    // "page: ..."), for checking that neither scans the table or sorts.
    std::vector<std::string> Plan(Database& db) const;

private:
    std::string CountSql() const;
    std::string PageSql() const;

    std::string where_;
    // The values of ?1, ?2, ... in where_.
    std::vector<std::variant<int64_t, std::string>> values_;
};

}  // namespace zeltor::service
