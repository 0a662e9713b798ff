/*
 * Turns the service's reply text into a map of reflections keyed by user id and looks one up by
 * number. Create parses the text, checks its shape and fills each entry through Read, which leaves
 * a field alone unless its JSON value fits.
 */
#include "src/data/reflections_data.h"

#include <climits>
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/json/json_text.h"

namespace {

template <class T>
void Read(const engine::json::Json& object, const char* name, T& field) {
    auto it = object.find(name);
    if (it == object.end()) return;
    if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) field = it->template get<std::string>();
    } else {
        if (it->is_number_integer()) {
            const auto value = it->template get<std::int64_t>();
            // The range is checked in 64 bits before narrowing: 3000000000 is past INT32_MAX, so
            // the field keeps its default instead of a wrapped number.
            if (value >= INT32_MIN && value <= INT32_MAX) field = static_cast<T>(value);
        }
    }
}

}  // namespace

std::optional<ReflectionsData> ReflectionsData::Create(std::string_view jsonText) {
    const std::optional<engine::json::Json> root = engine::json::Parse(jsonText);
    if (!root || !root->is_object()) return std::nullopt;
    auto comment = root->find("comment");
    if (comment == root->end() || !comment->is_object()) return std::nullopt;
    ReflectionsData data;
    for (auto member = comment->begin(); member != comment->end(); ++member) {
        if (!member->is_object()) continue;
        UserReflection reflection;
        Read(*member, "completed_date", reflection.completed_date);
        Read(*member, "score", reflection.score);
        Read(*member, "id", reflection.id);
        Read(*member, "comments", reflection.comments);
        data.reflections[member.key()] = reflection;
    }
    return data;
}

UserReflection ReflectionsData::GetReflectionByUserID(std::int32_t id) const {
    // The keys are JSON member names, so the id becomes decimal text first: 42 finds "42" but not
    // "042".
    auto found = reflections.find(std::to_string(id));
    return found != reflections.end() ? found->second : UserReflection{};
}
