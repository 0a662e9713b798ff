/*
 * Cuts UTF-8 text by decoding one code point at a time, so the cut lands after a whole character,
 * not inside one.
 */
#include "src/authoring/text_limit.h"

#include <cstddef>

#include "engine/text/utf8.h"

namespace ZeltorKorvo::Panels {

std::string TextLimit::Cut(const std::string& text, int limit) {
    if (limit <= 0) return text;
    std::size_t offset = 0;
    char32_t ch = 0;
    for (int n = 0; n < limit; ++n) {
        if (!engine::text::Utf8::Next(text, offset, ch)) return text;
    }
    return text.substr(0, offset);
}

}  // namespace ZeltorKorvo::Panels
