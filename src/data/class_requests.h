#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/data/post_data.h"

namespace ZeltorKorvo::Web {

// A new class room. `icon` is held, never sent.
struct CreateClassData {
    std::string className;
    std::string description;
    std::int32_t classTypeId = 0;
    std::vector<std::uint8_t> icon;

    // "class_name", "class_description", "class_type_id".
    PostData GetData() const;
};

// A new student; every builder sets classID, groupID (5, the student group), the names
// and gradeID.
struct CreateStudentData {
    std::int32_t classID = 0;
    std::int32_t groupID = 0;
    std::string firstName;
    std::string lastName;
    bool hasMediaConsent = true;
    std::int32_t gradeID = -1;

    // A JSON array of one object; ids are bare numbers, the consent "True" or "False".
    std::string GetJSONData() const;
};

// The parameters of the game-loading popup's download and the game list.
struct GameMetaData {
    std::int32_t appID = 0;
    std::string appName;
    std::string gameID;
};

}  // namespace ZeltorKorvo::Web
