#pragma once

#include <optional>
#include <string>

#include "engine/math/color.h"
#include "engine/math/color32.h"

namespace ZeltorKorvo::Wobbler {

// Colours as six or eight hexadecimal digits ("f9765d", "#f9765d40", "0xf9765d").
class ColorTools {
public:
    // Red, green and blue as two upper-case digits each; alpha is dropped.
    static std::string ColorToHex(const engine::Color32& color);
    // Every "0x" and "#" is removed first; digits 6-7 give alpha only when exactly eight
    // remain (else alpha is 255). Empty, with an error logged, when a pair is not
    // hexadecimal or fewer than six digits remain.
    static std::optional<engine::Color> HexTocolor(const std::string& text);
};

}  // namespace ZeltorKorvo::Wobbler
