#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/ui/date_picker_core.h"

namespace ZeltorKorvoGames::UI::Widgets {

// The screen UI's due-date picker, a plain widget: it builds its lists when it starts,
// offers tomorrow first, and repeats the chosen date in a preview label. Its screen
// closes it; Close does nothing.
class DatePickerPopup : public ZeltorKorvo::DatePickerCore<engine::Component> {
public:
    engine::Ref<engine::ui::Text> datePreviewDisplay;

    void Start() override { Reset(); }
    void Close() {}

protected:
    engine::text::DateTime InitialDate() const override;
    void RefreshDateDisplay() override;
    const char* LogName() const override { return "DatePickerPopup"; }
};

}  // namespace ZeltorKorvoGames::UI::Widgets
