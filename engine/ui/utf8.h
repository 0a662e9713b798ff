#pragma once

#include <string>
#include <string_view>

#include "engine/text/utf8.h"

namespace engine::ui {

// The UTF-8 calls of text and input fields, in int counts: invalid bytes count as one
// code point each (U+FFFD when decoded), so counting and cutting never split a valid
// character.
class Utf8 {
public:
    static std::u32string Decode(std::string_view text) { return text::Utf8::Decode(text); }
    static std::string Encode(std::u32string_view codePoints) { return text::Utf8::Encode(codePoints); }
    static std::string Encode(char32_t codePoint) {
        std::string out;
        text::Utf8::Append(out, codePoint);
        return out;
    }
    static int CodePointCount(std::string_view text) { return static_cast<int>(text::Utf8::Length(text)); }
    // The first `count` code points.
    static std::string Prefix(std::string_view text, int count) {
        return count <= 0 ? std::string() : text::Utf8::Substring(text, 0, static_cast<std::size_t>(count));
    }
};

}  // namespace engine::ui
