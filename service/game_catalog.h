#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zeltor::service {

// The service's game ids (the app's APIGameIDs) with their member names.
struct GameInfo {
    int id;
    const char* name;         // "quizmore"
    const char* displayName;  // the spark report's assignment type text
    int assignmentGame;       // the assignment-type number of spark tasks, 0 when none
};

std::optional<GameInfo> GameById(int64_t id);
std::optional<GameInfo> GameByName(const std::string& name);
std::optional<GameInfo> GameByAssignmentType(int64_t assignmentGame);
// The games that the seeder fills with resources.
const int* PlayableGameIds(int* count);

// Grade ids of the service: 5 preK, 6 K, 7-11 grades 1-5, 13-19 grades 6-12.
bool IsGradeId(int64_t id);

}  // namespace zeltor::service
