/*
 * Parses two service replies, the spark report and the reflections, and joins the spark report
 * into one item per key. SparkData::Parse fills five separate maps; SimplifiedSparkData::Create
 * then walks the data map and gathers what the others hold under the same key. In the spark report
 * a missing or wrongly typed object leaves its map empty.
 */
#include "src/data/spark_report.h"
#include "engine/json/record_io.h"

namespace ZeltorKorvo::Models {

namespace {

using engine::json::Json;

// The result points into the given object, so the parsed document must outlive its use.
const Json* Member(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_object() ? &*it : nullptr;
}

void ReadCounts(const Json& json, const char* key, OrderedMap<std::int32_t>& into) {
    if (const Json* object = Member(json, key)) {
        for (const auto& [name, value] : object->items()) {
            if (const auto n = engine::json::ReadValue<std::int32_t>(value)) into.Set(name, *n);
        }
    }
}

}  // namespace

std::optional<SparkData> SparkData::Parse(std::string_view text) {
    const std::optional<Json> json = engine::json::Parse(text);
    if (!json || !json->is_object()) return std::nullopt;
    SparkData report;
    ReadCounts(*json, "total_count", report.total_count);
    ReadCounts(*json, "complete_count", report.complete_count);
    if (const Json* object = Member(*json, "game_type")) {
        for (const auto& [key, value] : object->items()) {
            GameType type;
            (void)engine::json::ReadAs(value, type);
            report.game_type.Set(key, std::move(type));
        }
    }
    if (const Json* object = Member(*json, "data")) {
        for (const auto& [key, value] : object->items()) {
            auto rows = engine::json::ReadValue<std::vector<AssignmentUserData>>(value);
            // Rows that cannot be read leave an empty list under the key, and since Create walks
            // this map, the key still yields an item.
            report.data.Set(key, rows ? std::move(*rows) : std::vector<AssignmentUserData>());
        }
    }
    if (const Json* object = Member(*json, "assignment_type")) {
        for (const auto& [key, value] : object->items()) {
            report.assignment_type.Set(key, engine::json::ReadValue<std::string>(value).value_or(""));
        }
    }
    return report;
}

SimplifiedSparkData SimplifiedSparkData::Create(const SparkData& sparkData) {
    SimplifiedSparkData simplified;
    // Only keys of data make items: a key found just in total_count is dropped, and one missing
    // from total_count keeps the item's default.
    for (const auto& [key, rows] : sparkData.data) {
        SimplifiedSparkDataItem item;
        if (const std::string* type = sparkData.assignment_type.Find(key)) item.assignmentType = *type;
        if (const std::int32_t* count = sparkData.complete_count.Find(key)) item.completeCount = *count;
        item.data = rows;
        if (const GameType* game = sparkData.game_type.Find(key)) item.gameType = *game;
        if (const std::int32_t* count = sparkData.total_count.Find(key)) item.totalCount = *count;
        simplified.items.Set(key, std::move(item));
    }
    return simplified;
}

std::optional<ReflectionsData> ReflectionsData::Create(std::string_view text) {
    const std::optional<Json> json = engine::json::Parse(text);
    if (!json || !json->is_object()) return std::nullopt;
    const Json* comments = Member(*json, "comment");
    // Without a "comment" object there is no result at all, while an empty one gives an empty map.
    if (comments == nullptr) return std::nullopt;
    ReflectionsData result;
    for (const auto& [key, value] : comments->items()) {
        UserReflection entry;
        (void)engine::json::ReadAs(value, entry);
        // Every member gets an entry, even one whose value could not be read as a reflection.
        result.reflections.Set(key, std::move(entry));
    }
    return result;
}

}  // namespace ZeltorKorvo::Models
