#pragma once

#include <cstdint>
#include <string>

#include "src/data/spark_report.h"

namespace ZeltorKorvoGames::Core::Models {

// One student of an assignment row of the class-room screens.
struct AssignedStudentData {
    std::int32_t myclass = 0;
    std::string assignment_title;
    std::string date;
    std::string message;
    std::string assignment_type;
    std::string assignment_date;
    std::int32_t assignment_type_id = 0;
    std::int32_t user = 0;
    // The row this student belongs to.
    std::string resourceKey;
    ZeltorKorvo::Models::UserData2 user_obj;
    ZeltorKorvo::Models::SparkResource resource;
};

}  // namespace ZeltorKorvoGames::Core::Models
