#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/ref.h"
#include "src/classroom/screens/assigned_resource_screen_presenter.h"
#include "src/classroom/screens/classroom_services.h"
#include "src/classroom/screens/i_assigned_resources_screen_view.h"
#include "src/ui/zeltor_screen.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Text;
}

namespace ZeltorKorvoGames::UI::Screens {

class AssignedResourceItem;

// What one class was given: its assigned resources or its sparks, one row per
// assignment with its completion count. A row opens the assignment's students.
class AssignedResourcesScreen : public ZeltorScreen, public IAssignedResourcesScreenView {
public:
    explicit AssignedResourcesScreen(ClassroomServices services) : services_(std::move(services)) {}
    const ClassroomServices& services() const { return services_; }

    int currentClassroomID = 0;
    engine::Ref<engine::Transform> resourcesListParent;
    std::function<AssignedResourceItem*(engine::Transform* parent)> assignedResourceItemPrefab;
    engine::Ref<engine::ui::Text> classroomName;
    engine::Ref<engine::ui::Text> dueDateHeaderText;
    std::shared_ptr<Core::Models::IGetAssignmentService> resourceProviderService;
    bool needReload = true;
    // Raised by the create button in resource and in spark mode.
    std::function<void()> resourceAssignment;
    std::function<void()> sparkAssignment;
    std::shared_ptr<ClassInfo> classData;
    bool isSparkResource = false;

    ~AssignedResourcesScreen() override;
    void Initialize() override;
    void Open() override;
    void ResetScreen() override;
    // Leaving closes the spinner of the list still under way.
    void Close() override;

    void LoadResourcesList(const std::vector<Core::Models::AssignedItemData>& list) override;
    void ShowMessage(const std::string& message) override;
    void HideSpinner() override;
    void ShowSpinner() override;
    void Restore(const AssignedResourceScreenData& record) override;
    void SetClassroomType(const std::string& name, const std::string& screenTypeName, bool showDueDate) override;

    void OnCreateNewAssignment();
    void Back();
    void SetSparkScreen() { isSparkResource = true; }
    void SetResourceScreen() { isSparkResource = false; }
    void OnLoadAssignmentDetails(const Core::Models::AssignedItemData& assignment);

    AssignedResourceScreenPresenter& presenter() { return presenter_; }

private:
    void DestroyRows();
    std::string ScreenTypeName(bool spark) const;

    AssignedResourceScreenPresenter presenter_;

    ClassroomServices services_;
};

}  // namespace ZeltorKorvoGames::UI::Screens
