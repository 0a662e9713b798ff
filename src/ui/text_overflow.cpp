/*
 * Shortens a label by code points, so no multi-byte letter is split; maxSize 0 leaves a non-empty
 * text only its dots, a negative one disables the cut.
 */
#include "src/ui/text_overflow.h"

#include "engine/core/game_object.h"
#include "engine/text/utf8.h"

void TextOverflow::Start() {
    textObj = gameObject()->GetComponent<engine::ui::Text>();
    if (!textObj || maxSize < 0) return;
    std::u32string points = engine::text::Utf8::Decode(textObj->text());
    if (static_cast<int>(points.size()) <= maxSize) return;
    points.resize(static_cast<std::size_t>(maxSize));
    textObj->SetText(engine::text::Utf8::Encode(points) + "...");
}
