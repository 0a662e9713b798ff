/*
 * Creates the line object once in Start, then moves and resizes it in Update from the label's
 * cached layout. Update does nothing until Start has found a label and stored lineRect.
 */
#include "src/ui/underline.h"

#include <cmath>

#include "engine/ui/text_generator.h"

void Underline::Start() {
    auto* label = gameObject()->GetComponent<engine::ui::Text>();
    text = label;
    textRect = engine::ui::RectTransform::Cast(transform());
    if (label == nullptr || !textRect) return;
    auto* go = engine::GameObject::Create<engine::ui::RectTransform>("Underline", transform());
    auto* rt = engine::ui::RectTransform::Cast(go->transform());
    rt->SetAnchors(textRect->pivot(), textRect->pivot());
    auto* image = go->AddComponent<engine::ui::Image>();
    image->SetColor(label->color());
    // Hidden until Update has a layout to place it by.
    go->SetActive(false);
    // Stored last, so an early return above leaves lineRect unset and Update idle.
    line = go;
    lineImage = image;
    lineRect = rt;
}

void Underline::Update() {
    auto* label = text.Get();
    auto* rt = lineRect.Get();
    if (label == nullptr || rt == nullptr) return;
    // Screen pixels, as the canvas scales them.
    const engine::ui::TextGenerator& layout = label->cachedTextGenerator();
    if (layout.lineCount() < 1) return;
    underlineEnd = layout.characterCount() - 1;
    if (underlineStart < 0 || underlineStart > underlineEnd) {
        line->SetActive(false);
        return;
    }
    // Layout positions are in pixels; s turns them into canvas units, or leaves them as they are
    // when the scale is not positive.
    const float scale = label->pixelsPerUnit();
    const float s = scale > 0.0f ? 1.0f / scale : 1.0f;
    const float h = layout.lines[0].height;
    const engine::Vector2 start = layout.characters[static_cast<std::size_t>(underlineStart)].cursorPos;
    const engine::Vector2 end = layout.characters[static_cast<std::size_t>(underlineEnd)].cursorPos;
    // Centred between both ends, one line height below the start. With scale 2 and x from 10 to
    // 110, the centre is 30 and the width 50.
    rt->SetAnchoredPosition(engine::Vector2(s * (start.x + end.x) * 0.5f, s * (start.y - h)));
    // The thickness follows the line height in pixels, unscaled.
    rt->SetSizeDelta(engine::Vector2(s * std::fabs(start.x - end.x), h / 10.0f));
    line->SetActive(true);
}
