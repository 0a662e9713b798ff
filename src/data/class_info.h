#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/data/classroom_records.h"

// A class room as the class screens hand it to each other. Ordered by classID.
struct ClassInfo {
    std::int32_t classID = 0;
    std::string className;
    std::vector<ZeltorKorvo::Models::KidData> students;
    std::string sparks;
    std::string assignments;
    std::string imageURL;

    bool operator<(const ClassInfo& other) const { return classID < other.classID; }
};

// A new class room as the screens collect it.
struct ClassroomData {
    std::string name;
    std::string description;
    std::int32_t type = 0;
    std::vector<std::uint8_t> classIcon;
    std::vector<ZeltorKorvo::Models::KidData> studentList;
};

// The numbers of sparks and of resources assigned to one class room.
struct ClassroomAssignmentData {
    std::int32_t classID = 0;
    std::int32_t sparks = 0;
    std::int32_t assignments = 0;
};
