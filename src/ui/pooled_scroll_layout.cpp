#include "src/ui/pooled_scroll_layout.h"

#include <algorithm>
#include <cmath>

namespace ZeltorKorvo::UI {

float PooledScrollLayout::FromVertical(float verticalNormalized) {
    return std::clamp(1.0f - verticalNormalized, 0.0f, 1.0f);
}

PooledScrollLayout::Result PooledScrollLayout::Compute(const Input& in) {
    Result out;
    const int n = std::max(in.itemCount, 0);
    const float pitch = in.elementSize + in.additionalSpacing;
    out.contentLength = std::max(pitch * static_cast<float>(n) + in.extraSpace, in.minContentLength);
    out.visible = in.elementSize > 0.0f ? static_cast<int>(std::ceil(in.viewLength / in.elementSize)) : 0;
    const float position = std::clamp(in.position, 0.0f, 1.0f);
    const int culled = static_cast<int>(std::floor(position * static_cast<float>(n - out.visible)));
    out.culled = std::clamp(culled, 0, std::max(n - out.visible - 1, 0));
    out.spacerLength = pitch * static_cast<float>(out.culled);
    out.required = std::min(out.visible + 1, n);
    return out;
}

}  // namespace ZeltorKorvo::UI
