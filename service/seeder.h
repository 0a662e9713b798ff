#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "service/service_config.h"

namespace zeltor::service {

class Database;
class MediaStore;

// Ids of what the seeder made, for tests and the program's report.
struct SeedReport {
    int64_t teacherId = 0, parentId = 0, studentId = 0, student2Id = 0, guestId = 0;
    std::vector<int64_t> classIds;
    // Resources per service game id.
    std::map<int, std::vector<int64_t>> resourcesByGame;
    // Resources assigned to the seeded student, still open.
    std::vector<int64_t> assignedResourceIds;
    int64_t sparkAssignmentId = 0;
    // The second teacher and its class room; 0 when the configuration has no "teacher2".
    int64_t teacher2Id = 0, teacher2ClassId = 0;
    // The principal of the first school, when the configuration names one.
    int64_t principalId = 0;
};

// Fills an empty store with accounts, class rooms, catalogues and resources for every game.
// Gives false and changes nothing when the store already holds users.
bool Seed(Database& db, MediaStore& media, const ServiceConfig& config, int64_t now, SeedReport* report);

constexpr int64_t kGuestUserId = 64561;

}  // namespace zeltor::service
