#pragma once

namespace ZeltorKorvo::Dashlo {

// The steering asked for by the touch areas and the arrow keys.
enum class TouchDirection { none = 0, left = 1, right = 2 };

}  // namespace ZeltorKorvo::Dashlo
