#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "src/classroom/screens/classroom_services.h"
#include "src/data/screen_resource.h"

namespace engine {
class GameObject;
class Transform;
}
namespace engine::ui {
class Button;
class Text;
}

namespace ZeltorKorvoGames::UI::Screens {

// Over a parent's My Kids: one child's games that wait for the parent's approval, each
// row opening the game on the per-student screen, where the parent plays it and approves
// it or sends it back. Close returns to My Kids.
class KidWorkPanel : public engine::Component {
public:
    explicit KidWorkPanel(ClassroomServices services) : services_(std::move(services)) {}
    const ClassroomServices& services() const { return services_; }

    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::Transform> listParent;
    // A row: a button with the texts "Title" and "Game" below it.
    std::function<engine::ui::Button*(engine::Transform* parent)> rowPrefab;
    // Said when the child has nothing waiting.
    engine::Ref<engine::GameObject> emptyText;

    ~KidWorkPanel() override;
    void Open(int studentID, const std::string& name);
    void Close();
    void OpenResource(std::size_t index);

    int studentID() const { return studentID_; }
    const std::vector<Core::Resource>& shown() const { return shown_; }

private:
    void ShowList(std::vector<Core::Resource> list);
    void ClearRows();

    int studentID_ = 0;
    // Only the last request's reply is shown.
    int request_ = 0;
    std::vector<Core::Resource> shown_;
    std::shared_ptr<bool> spinner_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    ClassroomServices services_;
};

}  // namespace ZeltorKorvoGames::UI::Screens
