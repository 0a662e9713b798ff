#pragma once

#include <cstdint>
#include <string>

#include "engine/text/date_time.h"

namespace ZeltorKorvo::Web {

// A resource assigned to students.
struct AssignData {
    std::int32_t resourceID = 0;
    // The chosen student ids joined by commas.
    std::string kidsIDs;
    std::string message;
    engine::text::DateTime date;
    // 0 or below when no class room applies.
    std::int32_t classID = 0;
};

// A spark task (make a game) assigned to a class.
struct AssignSparkData {
    // The assignment game value of the chosen game.
    std::int32_t assignmentGameID = 0;
    std::string message;
    std::string title;
    engine::text::DateTime dueDate;
    std::int32_t classID = 0;
};

}  // namespace ZeltorKorvo::Web
