#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_rect.h"

// On a scroll view: Play() pushes the content out by Influence (down for a vertical
// view, right for a horizontal one) and fades the view in from clear at Speed opacity per
// second of game time; the scroll view's own elastic pull brings the content back.
class ScrollRectAnimator : public engine::Component {
public:
    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    float Influence = 0.0f;
    float Speed = 1.0f;

    void Awake() override;
    void Play();

private:
    engine::Routine FadeIn();
    engine::RoutineHandle fade_;
};
