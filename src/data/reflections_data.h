#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "src/data/user_reflection.h"

// The reflections of one resource in one class room, by user id (as decimal text).
struct ReflectionsData {
    std::map<std::string, UserReflection> reflections;

    // Reads the service's reply: an object whose member "comment" is an object of one
    // reflection per user id. A reply that is not JSON, or has no "comment" object, gives
    // nothing, so that the caller takes its error path. Members that are not objects are
    // skipped; a field of another type keeps its default.
    static std::optional<ReflectionsData> Create(std::string_view jsonText);

    // The user's reflection, or an empty one.
    UserReflection GetReflectionByUserID(std::int32_t id) const;
};
