#pragma once

#include "src/ui/date_picker_core.h"
#include "src/ui/popup.h"

namespace ZeltorKorvo {

// The window UI's due-date picker, a popup: it starts on today and closes itself.
class DatePickerPopup : public DatePickerCore<Popup> {
public:
    void Close();

protected:
    const char* LogName() const override { return "DatePickerPopup"; }
};

}  // namespace ZeltorKorvo
