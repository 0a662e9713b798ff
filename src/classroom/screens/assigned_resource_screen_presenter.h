#pragma once

#include <memory>

#include "src/classroom/screens/i_assigned_resources_screen_view.h"
#include "src/data/class_info.h"
#include "src/data/i_get_assignment_service.h"
#include "src/data/i_resources_service.h"

class ScreenHistoryManager;

namespace ZeltorKorvoGames::UI::Screens {

// Loads a class's assigned resources or sparks, from the history record, the cache of
// the last class shown, or the service; and the list of resources waiting for review.
class AssignedResourceScreenPresenter {
public:
    IAssignedResourcesScreenView* view = nullptr;
    std::shared_ptr<Core::Models::IGetAssignmentService> resourceService;
    int classID = 0;
    std::shared_ptr<Core::Models::IResourcesService> resourcesService;
    // Where the list shown last is kept for the way back from a game.
    std::shared_ptr<ScreenHistoryManager> screenHistoryManager;
    bool needreload = true;
    std::shared_ptr<ClassInfo> classData;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    void LoadResources();
    void RefreshStatusCache();
    void OnComplete(std::shared_ptr<std::vector<Core::Models::AssignedItemData>> list);
    // Closes the spinner of the list still under way, once.
    void DropSpinner();

private:
    std::shared_ptr<bool> spinner_;
};

}  // namespace ZeltorKorvoGames::UI::Screens
