#pragma once

#include <cstdint>
#include <string>

#include "engine/text/date_time.h"

// An assignment as the screens collect it.
struct AssignResourceData {
    std::int32_t resourceID = 0;
    // The chosen student ids joined by commas.
    std::string kidsIDs;
    std::string message;
    engine::text::DateTime date;
    // 0 or below when no class room applies.
    std::int32_t classID = 0;
};
