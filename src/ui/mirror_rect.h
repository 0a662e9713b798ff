#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/scroll_rect.h"

// On a scroll view: after each frame's updates its scroll position (both axes, 0..1)
// becomes that of Other, so the two views move as one.
class MirrorRect : public engine::Component {
public:
    engine::Ref<engine::ui::ScrollRect> Other;

    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::ui::ScrollRect> own_;
};
