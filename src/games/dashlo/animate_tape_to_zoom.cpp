/*
 * Recolours a text each frame from the game clock. The blend always starts from the colour saved
 * in Start, not from the one on screen, so it does not drift.
 */
#include "src/games/dashlo/animate_tape_to_zoom.h"

#include "engine/core/time.h"
#include "engine/math/mathf.h"

namespace ZeltorKorvo::Dashlo {

void AnimateTapeToZoom::Start() {
    if (!tapToZoomText) tapToZoomText = engine::Ref<engine::ui::Text>(gameObject()->GetComponent<engine::ui::Text>());
    // Must be read before the first Update overwrites the text's colour.
    if (tapToZoomText) presentColor = tapToZoomText->color();
}

// PingPong folds the time back at 1, so 1.25 seconds gives 0.75.
float AnimateTapeToZoom::Share(float time) { return engine::Mathf::PingPong(time, 1.0f); }

engine::Color AnimateTapeToZoom::Blend(const engine::Color& present, float time) {
    return engine::Color::Lerp(present, engine::Color::White(), Share(time));
}

void AnimateTapeToZoom::Update() {
    if (!tapToZoomText) return;
    const float t = engine::Time::time();
    lerpingValue = Share(t);
    tapToZoomText->SetColor(Blend(presentColor, t));
}

}  // namespace ZeltorKorvo::Dashlo
