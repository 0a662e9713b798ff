#include "service/resource_list_query.h"

#include <utility>

#include "service/database.h"
#include "service/like_pattern.h"

namespace zeltor::service {

namespace {

using Values = std::vector<std::variant<int64_t, std::string>>;

void BindValues(Statement& st, const Values& values) {
    int index = 1;
    for (const auto& value : values) {
        std::visit([&](const auto& v) { st.BindAt(index, v); }, value);
        ++index;
    }
}

}  // namespace

ResourceListQuery::ResourceListQuery(const ResourceListFilter& filter) {
    // Each condition is fixed text with its own numbered parameter; no value is spliced in.
    auto parameter = [this](std::variant<int64_t, std::string> value) {
        values_.push_back(std::move(value));
        return "?" + std::to_string(values_.size());
    };
    where_ = " FROM resources r WHERE r.deleted = 0";
    if (filter.mine) {
        where_ += " AND r.owner_id = " + parameter(filter.userId);
    } else {
        where_ += " AND r.status = 4";
    }
    if (filter.game != 0) where_ += " AND r.game = " + parameter(filter.game);
    if (filter.language != 0) where_ += " AND r.language = " + parameter(filter.language);
    if (filter.grade != 0) where_ += " AND r.grade_id = " + parameter(filter.grade);
    if (filter.favourites) {
        where_ += " AND EXISTS (SELECT 1 FROM high_fives h WHERE h.resource_id = r.id AND h.user_id = " +
                  parameter(filter.userId) + ")";
    }
    if (!filter.keywords.empty()) {
        const std::string pattern = parameter(ContainsPattern(filter.keywords));
        where_ += " AND (r.title LIKE " + pattern + " ESCAPE '\\' OR r.description LIKE " + pattern + " ESCAPE '\\')";
    }
}

std::string ResourceListQuery::CountSql() const { return "SELECT count(*)" + where_; }

std::string ResourceListQuery::PageSql() const {
    const std::string limit = "?" + std::to_string(values_.size() + 1);
    const std::string offset = "?" + std::to_string(values_.size() + 2);
    return "SELECT r.id" + where_ + " ORDER BY r.id DESC LIMIT " + limit + " OFFSET " + offset;
}

int64_t ResourceListQuery::Count(Database& db) const {
    Statement st = db.Prepare(CountSql());
    BindValues(st, values_);
    return st.Step() ? st.Int(0) : 0;
}

std::vector<int64_t> ResourceListQuery::Page(Database& db, int64_t perPage, int64_t offset) const {
    Statement st = db.Prepare(PageSql());
    BindValues(st, values_);
    const int next = static_cast<int>(values_.size()) + 1;
    st.BindAt(next, perPage).BindAt(next + 1, offset);
    std::vector<int64_t> ids;
    while (st.Step()) ids.push_back(st.Int(0));
    return ids;
}

std::vector<std::string> ResourceListQuery::Plan(Database& db) const {
    std::vector<std::string> lines;
    const std::pair<const char*, std::string> queries[] = {{"count: ", CountSql()}, {"page: ", PageSql()}};
    for (const auto& [which, sql] : queries) {
        Statement st = db.Prepare("EXPLAIN QUERY PLAN " + sql);
        BindValues(st, values_);
        while (st.Step()) lines.push_back(which + st.Text(3));
    }
    return lines;
}

}  // namespace zeltor::service
