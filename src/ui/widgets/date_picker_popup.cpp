/*
 * Gives DatePickerCore its first date and, after each base refresh, copies the date string to the
 * preview label if one is set.
 */
#include "src/ui/widgets/date_picker_popup.h"

namespace ZeltorKorvoGames::UI::Widgets {

engine::text::DateTime DatePickerPopup::InitialDate() const {
    return engine::text::DateTime::Now().AddDays(1);
}

void DatePickerPopup::RefreshDateDisplay() {
    DatePickerCore::RefreshDateDisplay();
    if (datePreviewDisplay) datePreviewDisplay->SetText(GetDateString());
}

}  // namespace ZeltorKorvoGames::UI::Widgets
