#include "src/classroom/screens/classroom_item.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace ZeltorKorvoGames::UI::Screens {

namespace {

std::string OrZero(const std::string& count) { return count.empty() ? "0" : count; }

}  // namespace

void ClassroomItem::SetUp(std::shared_ptr<ClassInfo> record, bool darkBackground) {
    record_ = std::move(record);
    if (auto* back = background.Get()) back->SetActive(darkBackground);
    if (!record_) return;
    if (auto* t = className.Get()) t->SetText(record_->className);
    if (auto* t = studentsCount.Get()) {
        t->SetText(record_->students.empty() ? "0" : std::to_string(record_->students.size()));
    }
    if (auto* t = sparksCount.Get()) t->SetText(OrZero(record_->sparks));
    if (auto* t = assignmentsCount.Get()) t->SetText(OrZero(record_->assignments));
}

void ClassroomItem::OnClick() {
    if (onSelect && record_) onSelect(record_);
}

}  // namespace ZeltorKorvoGames::UI::Screens
