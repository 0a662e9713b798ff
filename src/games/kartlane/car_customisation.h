#pragma once

#include <string>

namespace ZeltorKorvo::Kartlane {

// The choices of the customisation screen: colour index, a two-digit number set digit by
// digit (each wrapping 9 to 0 and 0 to 9) and one of ten eye types (wrapping too).
class CarCustomisation {
public:
    static constexpr int kEyeTypes = 10;
    int tens = 0;
    int ones = 1;
    int eyeType = 0;
    int colorIndex = 0;
    int panelNum = 0;
    bool confirmOpen = false;

    void IncreaseCarNum(bool useOnesDigit);
    void DecreaseCarNum(bool useOnesDigit);
    void ChangeEyeType(bool next);
    // The kart's label: the number without a leading zero ("7", "0", "10").
    std::string Label() const;
    // Page 0 and 1 go on; on the last page the confirm dialogue opens.
    void NextPanel();
    // Pages 1 and 2 go back; page 0 stays.
    void PrevPanel();
};

}  // namespace ZeltorKorvo::Kartlane
