/*
 * Slides a background texture sideways by rewriting its rectangle's x from the clock each frame,
 * so no step builds up error.
 */
#include "src/ui/bg_picker_and_scroller.h"

#include <cmath>

#include "engine/core/time.h"

void BGPickerAndScroller::Start() {
    if (scrollingGrass) r = engine::Vector2(scrollingGrass->uvRect.x, scrollingGrass->uvRect.y);
}

void BGPickerAndScroller::Update() {
    if (!scrollingGrass) return;
    engine::Rect uv = scrollingGrass->uvRect;
    uv.x = Offset(engine::Time::time(), scrollSpeed);
    scrollingGrass->uvRect = uv;
}

float BGPickerAndScroller::Offset(float seconds, float scrollSpeed) {
    // At 12.5 s and speed 0.1 the product 1.25 gives 0.25; a product of -0.25 gives 0.75, since
    // floor rounds downwards.
    const float offset = seconds * scrollSpeed;
    return offset - std::floor(offset);
}
