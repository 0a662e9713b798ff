#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/ref.h"
#include "src/classroom/screens/classroom_services.h"
#include "src/data/assigned_item_data.h"
#include "src/data/class_info.h"
#include "src/ui/zeltor_screen.h"

namespace engine {
class GameObject;
class Transform;
}
namespace engine::ui {
class Text;
}
class PostResourceScoreModern;

namespace ZeltorKorvoGames::UI::Screens {

class StudentItem;

// The students of one assignment: for a resource each score and reflection; for a spark
// each student who made a resource, with its status and a score the teacher can set.
class AssignmentDetails : public ZeltorScreen {
public:
    explicit AssignmentDetails(ClassroomServices services) : services_(std::move(services)) {}
    const ClassroomServices& services() const { return services_; }

    engine::Ref<engine::Transform> studentsListParent;
    std::function<StudentItem*(engine::Transform* parent)> studentItemPrefab;
    std::shared_ptr<ClassInfo> classInfo;
    engine::Ref<engine::ui::Text> description;
    engine::Ref<engine::ui::Text> dueDate;
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::GameObject> headerReflection;
    engine::Ref<engine::GameObject> headerGameName;
    Core::Models::AssignedItemData assignment;
    bool isSpark = false;
    engine::Ref<PostResourceScoreModern> scorePopup;

    void Initialize() override;
    void Open() override;
    void ResetScreen() override;

    void Back();
    void OnOpenAssignment();

private:
    void FillStudentsList();
    void DestroyRows();

    ClassroomServices services_;
};

}  // namespace ZeltorKorvoGames::UI::Screens
