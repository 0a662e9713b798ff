#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/data/class_info.h"
#include "src/ui/screen_data.h"

// The class details screen's state, kept in the screen history while the teacher is
// away on the resource list, the assigned resources or the assigned sparks.
class ClassroomDetailsData : public ScreenData {
public:
    std::shared_ptr<ClassInfo> classData;
    std::string classroomName;
    std::string sparksCount;
    std::string assignedResourcesCount;
    std::vector<ZeltorKorvo::Models::KidData> kids;
};
