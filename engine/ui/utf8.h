#pragma once

#include <string>
#include <string_view>

namespace engine::ui {

// UTF-8 helpers for text and input: invalid bytes count as one code point each
// (U+FFFD when decoded), so counting and cutting never split a valid character.
class Utf8 {
public:
    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view codePoints);
    static std::string Encode(char32_t codePoint);
    static int CodePointCount(std::string_view text);
    // The first `count` code points.
    static std::string Prefix(std::string_view text, int count);
};

}  // namespace engine::ui
