/*
 * Turns a resource list filter into parameterised SQL and runs it as a count, a page of ids or a
 * query plan. The constructor writes two clauses side by side, one over the resources and one over
 * their tallies, and settles which of them the count uses. Each clause carries its own values, and
 * a statement must be bound with the values of the clause its text came from.
 */
#include "service/resource_list_query.h"

#include <utility>

#include "service/database.h"
#include "service/like_pattern.h"

namespace zeltor::service {

namespace {

// SQL parameters are numbered from 1, so values[0] goes to ?1, in step with the numbers Parameter
// gives out.
void BindValues(Statement& st, const std::vector<std::variant<int64_t, std::string>>& values) {
    int index = 1;
    for (const auto& value : values) {
        std::visit([&](const auto& v) { st.BindAt(index, v); }, value);
        ++index;
    }
}

}  // namespace

// The size is taken after the push, so the first value gets "?1".
std::string ResourceListQuery::Sql::Parameter(std::variant<int64_t, std::string> value) {
    values.push_back(std::move(value));
    return "?" + std::to_string(values.size());
}

// A condition that is not asked for takes no number: published resources with game and grade set,
// but no language, give "r.game = ?1" and "r.grade_id = ?2".
ResourceListQuery::ResourceListQuery(const ResourceListFilter& filter)
    : tallied_(!filter.mine && !filter.favourites && filter.keywords.empty()) {
    // Each condition is fixed text with its own numbered parameter; no value is spliced in.
    list_.where = " FROM resources r WHERE r.deleted = 0";
    if (filter.mine) {
        list_.where += " AND r.owner_id = " + list_.Parameter(filter.userId);
    } else {
        list_.where += " AND r.status = 4";
    }
    if (filter.game != 0) list_.where += " AND r.game = " + list_.Parameter(filter.game);
    if (filter.language != 0) list_.where += " AND r.language = " + list_.Parameter(filter.language);
    if (filter.grade != 0) list_.where += " AND r.grade_id = " + list_.Parameter(filter.grade);
    if (filter.favourites) {
        list_.where += " AND EXISTS (SELECT 1 FROM high_fives h WHERE h.resource_id = r.id AND h.user_id = " +
                       list_.Parameter(filter.userId) + ")";
    }
    if (!filter.keywords.empty()) {
        // The pattern is bound once and its placeholder written twice, for title and description.
        const std::string pattern = list_.Parameter(ContainsPattern(filter.keywords));
        list_.where +=
            " AND (r.title LIKE " + pattern + " ESCAPE '\\' OR r.description LIKE " + pattern + " ESCAPE '\\')";
    }
    // The published resources narrowed by game, language and grade alone are counted from
    // their tallies: at most a row per game, language and grade, however many there are.
    tallies_.where = " FROM resource_tallies t WHERE t.n > 0";
    // Numbering starts afresh here, because tallies_ has its own values: with `mine` and a game
    // set, the game is ?2 in list_ but ?1 in this clause.
    if (filter.game != 0) tallies_.where += " AND t.game = " + tallies_.Parameter(filter.game);
    if (filter.language != 0) tallies_.where += " AND t.language = " + tallies_.Parameter(filter.language);
    if (filter.grade != 0) tallies_.where += " AND t.grade_id = " + tallies_.Parameter(filter.grade);
}

std::string ResourceListQuery::CountSql() const {
    // A sum over no rows is NULL in SQL, so coalesce turns it into 0; count(*) gives 0 by itself.
    return tallied_ ? "SELECT coalesce(sum(t.n), 0)" + tallies_.where : "SELECT count(*)" + list_.where;
}

std::string ResourceListQuery::PageSql() const {
    // The page's two numbers follow those of the clause: after two conditions they are ?3 and ?4.
    // Their values are not kept in list_, so Page has to bind them itself.
    const std::string limit = "?" + std::to_string(list_.values.size() + 1);
    const std::string offset = "?" + std::to_string(list_.values.size() + 2);
    return "SELECT r.id" + list_.where + " ORDER BY r.id DESC LIMIT " + limit + " OFFSET " + offset;
}

int64_t ResourceListQuery::Count(Database& db) const {
    Statement st = db.Prepare(CountSql());
    BindValues(st, tallied_ ? tallies_.values : list_.values);
    return st.Step() ? st.Int(0) : 0;
}

std::vector<int64_t> ResourceListQuery::Page(Database& db, int64_t perPage, int64_t offset) const {
    Statement st = db.Prepare(PageSql());
    BindValues(st, list_.values);
    // This must agree with the numbering in PageSql.
    const int next = static_cast<int>(list_.values.size()) + 1;
    st.BindAt(next, perPage).BindAt(next + 1, offset);
    std::vector<int64_t> ids;
    while (st.Step()) ids.push_back(st.Int(0));
    return ids;
}

std::vector<std::string> ResourceListQuery::Plan(Database& db) const {
    std::vector<std::string> lines;
    auto explain = [&](const std::string& which, const std::string& sql, const Sql& clause) {
        Statement st = db.Prepare("EXPLAIN QUERY PLAN " + sql);
        // The page's LIMIT and OFFSET stay unbound, which SQLite reads as NULL; EXPLAIN QUERY PLAN
        // describes the query without running it, and column 3 holds the description of the step.
        BindValues(st, clause.values);
        while (st.Step()) lines.push_back(which + st.Text(3));
    };
    explain("count: ", CountSql(), tallied_ ? tallies_ : list_);
    explain("page: ", PageSql(), list_);
    return lines;
}

}  // namespace zeltor::service
