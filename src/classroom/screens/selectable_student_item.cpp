/*
 * Fills one student row from its data and keeps the selection in the row's toggle, with no flag of
 * its own beside it.
 */
#include "src/classroom/screens/selectable_student_item.h"

#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "src/classroom/screens/remote_picture.h"

namespace ZeltorKorvoGames::UI::Popups {

void SelectableStudentItem::SetUp(const AssignedKidData& studentItem) {
    studentID = studentItem.studentID;
    avatarURL = studentItem.avatar;
    if (auto* t = studentName.Get()) t->SetText(studentItem.studentName);
    if (auto* p = studentAvatar.Get()) p->Show(avatarURL);
}

// A row without a toggle counts as not selected, and Select and DesSelect change nothing on it.
bool SelectableStudentItem::IsSelected() const { return toggle && toggle->isOn(); }

void SelectableStudentItem::Select() {
    if (auto* t = toggle.Get()) t->SetIsOn(true);
}

void SelectableStudentItem::DesSelect() {
    if (auto* t = toggle.Get()) t->SetIsOn(false);
}

}  // namespace ZeltorKorvoGames::UI::Popups
