#pragma once

#include <cstdint>
#include <string>

// One student row of the teacher's spark list: who, what they made, and how it went.
struct AssignmentSparkUserData {
    // The picture path below the service's base address.
    std::string Avatar;
    std::int32_t userID = 0;
    // The first name, shown.
    std::string userName;
    // The user name.
    std::string userName2;
    std::string userNote;
    // In percent.
    std::int32_t userScore = 0;
    bool hasReources = false;
    std::int32_t resourceID = 0;
    // 0 on spark rows.
    std::int32_t classID = 0;
    // 1 draft ... 6 admin review; 0 when not known.
    std::int32_t resourceStatus = 0;
    bool isCompleted = false;
};
