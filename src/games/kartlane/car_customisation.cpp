/*
 * Steps the customisation choices one at a time, wrapping digits and eye types at their ends,
 * while the pages stop at both ends.
 */
#include "src/games/kartlane/car_customisation.h"

namespace ZeltorKorvo::Kartlane {

void CarCustomisation::IncreaseCarNum(bool useOnesDigit) {
    // The digits don't carry: raising the ones of 09 gives 00, not 10.
    int& digit = useOnesDigit ? ones : tens;
    digit = digit >= 9 ? 0 : digit + 1;
}

void CarCustomisation::DecreaseCarNum(bool useOnesDigit) {
    int& digit = useOnesDigit ? ones : tens;
    digit = digit <= 0 ? 9 : digit - 1;
}

void CarCustomisation::ChangeEyeType(bool next) {
    if (next) eyeType = eyeType >= kEyeTypes - 1 ? 0 : eyeType + 1;
    else eyeType = eyeType <= 0 ? kEyeTypes - 1 : eyeType - 1;
}

std::string CarCustomisation::Label() const { return std::to_string(tens * 10 + ones); }

void CarCustomisation::NextPanel() {
    if (panelNum < 2) ++panelNum;
    else confirmOpen = true;
}

void CarCustomisation::PrevPanel() {
    if (panelNum > 0) --panelNum;
}

}  // namespace ZeltorKorvo::Kartlane
