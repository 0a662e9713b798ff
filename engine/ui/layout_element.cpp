#include "engine/ui/layout_element.h"

#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void LayoutElement::Dirty() {
    if (auto* rt = dynamic_cast<RectTransform*>(transform())) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

}  // namespace engine::ui
