#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "src/data/class_info.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}

namespace ZeltorKorvoGames::UI::Screens {

class RemotePicture;

// One class room on the teacher dashboard: its name and the numbers of students, sparks
// and assigned resources. A click runs onSelect with the row's record.
class ClassroomItem : public engine::Component {
public:
    engine::Ref<engine::ui::Text> className;
    // The class room's picture; may be absent.
    engine::Ref<RemotePicture> classImage;
    engine::Ref<engine::ui::Text> studentsCount;
    engine::Ref<engine::ui::Text> sparksCount;
    engine::Ref<engine::ui::Text> assignmentsCount;
    engine::Ref<engine::ui::Button> button;
    // Shown for rows drawn on a dark background.
    engine::Ref<engine::GameObject> background;

    std::function<void(std::shared_ptr<ClassInfo>)> onSelect;

    // Counts of sparks and assignments not known yet stay blank until ShowCounts.
    void SetUp(std::shared_ptr<ClassInfo> record, bool darkBackground);
    // Redraws the counts from the record; with `failed`, counts still unknown read "?".
    void ShowCounts(bool failed);
    void OnClick();
    const std::shared_ptr<ClassInfo>& record() const { return record_; }

private:
    std::shared_ptr<ClassInfo> record_;
};

}  // namespace ZeltorKorvoGames::UI::Screens
