#pragma once

#include <vector>

#include "engine/json/record.h"
#include "src/data/spark_report.h"

namespace ZeltorKorvo::DevTools {

// The rows of one assignment of the teachers' spark report, as read by the JSON sample.
struct DataAssignmentList {
    std::vector<Models::AssignmentUserData> list;
};
ZK_RECORD(DataAssignmentList, list)

}  // namespace ZeltorKorvo::DevTools
