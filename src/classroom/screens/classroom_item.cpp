#include "src/classroom/screens/classroom_item.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "src/classroom/screens/remote_picture.h"

namespace ZeltorKorvoGames::UI::Screens {

namespace {

// The class list carries no counts; the dashboard asks for them after it. Until they
// arrive the count is blank; one the service did not give reads "?".
std::string Count(const std::string& count, bool failed) {
    if (!count.empty()) return count;
    return failed ? "?" : "";
}

}  // namespace

void ClassroomItem::SetUp(std::shared_ptr<ClassInfo> record, bool darkBackground) {
    record_ = std::move(record);
    if (auto* back = background.Get()) back->SetActive(darkBackground);
    if (!record_) return;
    if (auto* t = className.Get()) t->SetText(record_->className);
    if (auto* p = classImage.Get()) p->Show(record_->imageURL);
    if (auto* t = studentsCount.Get()) {
        t->SetText(record_->students.empty() ? "0" : std::to_string(record_->students.size()));
    }
    ShowCounts(false);
}

void ClassroomItem::ShowCounts(bool failed) {
    if (!record_) return;
    if (auto* t = sparksCount.Get()) t->SetText(Count(record_->sparks, failed));
    if (auto* t = assignmentsCount.Get()) t->SetText(Count(record_->assignments, failed));
}

void ClassroomItem::OnClick() {
    if (onSelect && record_) onSelect(record_);
}

}  // namespace ZeltorKorvoGames::UI::Screens
