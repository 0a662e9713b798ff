#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/ui/rect_transform.h"

namespace ZeltorKorvo::Peekaroo {

// Sits on a panel and moves a label that lives outside it: to `shown` while the panel is
// active, back to `hidden` when it goes. Rectangles are x, y from the parent's top-left
// corner (y down), width and height, in the parent's units.
class LabelDock : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> label;
    engine::Rect shown;
    engine::Rect hidden;

    void OnEnable() override;
    void OnDisable() override;

    static void MoveTo(engine::ui::RectTransform& rt, const engine::Rect& place);
};

}  // namespace ZeltorKorvo::Peekaroo
