#pragma once

#include <cstdint>
#include <string>

// One user's reflection on a resource in a class room, with the score of the completion.
struct UserReflection {
    std::string completed_date;
    std::int32_t score = 0;
    std::int32_t id = 0;
    std::string comments;
};
