/*
 * Closes the popup by hiding its object, keeping the selection.
 */
#include "src/ui/date_picker_popup.h"

namespace ZeltorKorvo {

void DatePickerPopup::Close() { gameObject()->SetActive(false); }

}  // namespace ZeltorKorvo
