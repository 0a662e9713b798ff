/*
 * Refreshes the one shared screenRect; a transform that is not a RectTransform leaves its last
 * value standing.
 */
#include "src/games/tickrush/canvas_utility.h"

#include "engine/ui/rect_transform.h"

namespace ZeltorKorvo::Tickrush {

void CanvasUtility::Refresh() {
    if (auto* rt = engine::ui::RectTransform::Cast(transform())) screenRect = rt->WorldRect();
}

}  // namespace ZeltorKorvo::Tickrush
