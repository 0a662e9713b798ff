#pragma once

#include "src/data/assigned_item_data.h"
#include "src/ui/screen_data.h"

// The spark assignment whose student was opened, kept in the screen history.
class AssignedDetailData : public ScreenData {
public:
    ZeltorKorvoGames::Core::Models::AssignedItemData assignedData;
};
