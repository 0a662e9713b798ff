#pragma once

#include "engine/core/transform.h"
#include "src/ui/date_picker_popup.h"
#include "src/ui/widgets/date_picker_popup.h"

namespace ZeltorKorvo::UI {

// The due-date picker on a card over a canvas of width x height (540x960 portrait):
// title, chosen date, the year row, a 3x4 month grid, a 7-column day grid, the typed-date
// field, "Choose date" (ConfirmButton: PickDate, then closes) and "Close" (CloseButton).
// Built inactive; its lists are filled by Reset.
class DatePickerPopupBuilder {
public:
    static DatePickerPopup* Build(engine::Transform* canvas, float width, float height);
    // The screen UI's picker on the same card, without dimmer or close button: "Choose
    // date" hands the date on and the screen that shows it closes it. Built inactive; it
    // fills its lists when it starts.
    static ZeltorKorvoGames::UI::Widgets::DatePickerPopup* BuildWidget(engine::Transform* parent, float width,
                                                                        float height);
};

}  // namespace ZeltorKorvo::UI
