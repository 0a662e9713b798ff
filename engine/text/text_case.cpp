/*
 * Maps case by decoding UTF-8 into code points, putting each through utf8proc and encoding the
 * result again. The string overloads and the comparison rest on the single code point overloads,
 * so an exception made there holds for whole texts too.
 */
#include "engine/text/text_case.h"

#include <utf8proc.h>

#include "engine/text/utf8.h"

namespace engine::text {
namespace {

template <typename Map>
std::string MapText(std::string_view text, Map map) {
    std::string out;
    // Only a starting size: the result can outgrow it, since one invalid byte becomes three.
    out.reserve(text.size());
    std::size_t pos = 0;
    char32_t cp = 0;
    while (Utf8::Next(text, pos, cp)) {
        Utf8::Append(out, map(cp));
    }
    return out;
}

bool InRange(char32_t cp) {
    // Keeps the casts to utf8proc's signed type non-negative.
    return cp <= 0x10FFFF;
}

}  // namespace

char32_t TextCase::ToUpper(char32_t cp) {
    // U+00DF has no simple upper-case mapping in the Unicode data; utf8proc gives U+1E9E.
    if (!InRange(cp) || cp == 0xDF) {
        return cp;
    }
    return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(cp)));
}

char32_t TextCase::ToLower(char32_t cp) {
    return InRange(cp) ? static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(cp))) : cp;
}

std::string TextCase::ToUpper(std::string_view text) {
    return MapText(text, [](char32_t cp) { return ToUpper(cp); });
}

std::string TextCase::ToLower(std::string_view text) {
    return MapText(text, [](char32_t cp) { return ToLower(cp); });
}

bool TextCase::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

}  // namespace engine::text
