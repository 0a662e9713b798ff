/*
 * Declares a row that pairs a student's id with a toggle, so its owner can call SetUp and later
 * read IsSelected together with GetKidID.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "src/classroom/screens/assigned_kid_data.h"

namespace engine::ui {
class Text;
class Toggle;
}

namespace ZeltorKorvoGames::UI::Screens {
class RemotePicture;
}

namespace ZeltorKorvoGames::UI::Popups {

// One student of the assign popup with a check box.
class SelectableStudentItem : public engine::Component {
public:
    engine::Ref<Screens::RemotePicture> studentAvatar;
    engine::Ref<engine::ui::Text> studentName;
    engine::Ref<engine::ui::Toggle> toggle;
    std::string avatarURL;
    // Stays 0 until SetUp copies the id, so read it after that call.
    int studentID = 0;

    void SetUp(const AssignedKidData& studentItem);
    bool IsSelected() const;
    void Select();
    void DesSelect();
    int GetKidID() const { return studentID; }
};

}  // namespace ZeltorKorvoGames::UI::Popups
