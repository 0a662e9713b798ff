#pragma once

#include <string>
#include <vector>

#include "src/data/assigned_item_data.h"

// The assigned resources screen as its presenter sees it.
class IAssignedResourcesScreenView {
public:
    virtual ~IAssignedResourcesScreenView() = default;
    virtual void LoadResourcesList(const std::vector<ZeltorKorvoGames::Core::Models::AssignedItemData>& list) = 0;
    virtual void ShowMessage(const std::string& message) = 0;
    virtual void HideSpinner() = 0;
    virtual void ShowSpinner() = 0;
    // Takes the class, the mode and the list of a history record.
    virtual void Restore(const class AssignedResourceScreenData& record) = 0;
    virtual void SetClassroomType(const std::string& name, const std::string& screenTypeName, bool showDueDate) = 0;
};
