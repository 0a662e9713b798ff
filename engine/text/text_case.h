#pragma once

#include <string>
#include <string_view>

namespace engine::text {

// Invariant (culture-free) case mapping, one code point to one code point, from the
// Unicode data of utf8proc. Characters without a single-character mapping (such as
// U+00DF) stay as they are; invalid bytes become U+FFFD.
class TextCase {
public:
    static char32_t ToUpper(char32_t codePoint);
    static char32_t ToLower(char32_t codePoint);
    static std::string ToUpper(std::string_view text);
    static std::string ToLower(std::string_view text);
    // Equal after lower-casing both.
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
};

}  // namespace engine::text
