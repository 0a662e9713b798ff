#pragma once

#include <memory>
#include <vector>

#include "src/data/assigned_item_data.h"
#include "src/data/class_info.h"
#include "src/ui/screen_data.h"

// The assigned resources screen's list, class and mode, kept in the screen history while
// an assignment of it is open.
class AssignedResourceScreenData : public ScreenData {
public:
    std::shared_ptr<std::vector<ZeltorKorvoGames::Core::Models::AssignedItemData>> assignedData;
    std::shared_ptr<ClassInfo> classData;
    bool isSparkResource = false;
};
