#include "src/ui/scroll_rect_animator.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/routine/wait.h"
#include "engine/ui/rect_transform.h"

void ScrollRectAnimator::Awake() {
    _scrollRect = gameObject()->GetComponent<engine::ui::ScrollRect>();
    _canvasGroup = gameObject()->GetComponent<engine::ui::CanvasGroup>();
}

void ScrollRectAnimator::Play() {
    if (!_scrollRect || !_scrollRect->content) return;
    engine::Transform* content = _scrollRect->content.Get();
    engine::Vector3 p = content->localPosition();
    if (_scrollRect->vertical) {
        p.y = -Influence;
    } else {
        p.x = Influence;
    }
    content->SetLocalPosition(p);
    if (!_canvasGroup) return;
    // A second Play starts the fade over; two fades at once would add up.
    if (fade_.valid()) StopRoutine(fade_);
    fade_ = StartRoutine(FadeIn());
}

engine::Routine ScrollRectAnimator::FadeIn() {
    // A speed of 0 or less would leave the view clear for good: it shows at once instead.
    if (Speed <= 0.0f) {
        _canvasGroup->alpha = 1.0f;
        co_return;
    }
    _canvasGroup->alpha = 0.0f;
    while (_canvasGroup && _canvasGroup->alpha < 1.0f) {
        _canvasGroup->alpha = std::min(1.0f, _canvasGroup->alpha + engine::Time::deltaTime() * Speed);
        co_await engine::Wait::Frame();
    }
}
