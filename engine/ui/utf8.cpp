/*
 * Converts between UTF-8 bytes and code points, and counts and cuts text by code point. Decode,
 * CodePointCount and Prefix all step through SequenceLength and move on one byte where it returns
 * 0, so they agree on where each character starts, even in malformed text. Encode goes the other
 * way and replaces values that are not valid code points.
 */
#include "engine/ui/utf8.h"

namespace engine::ui {

namespace {
// Length of the valid sequence at s[i], or 0 when the byte does not start one.
std::size_t SequenceLength(std::string_view s, std::size_t i, char32_t& cp) {
    auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    std::size_t len = 0;
    char32_t min = 0;
    // The lead byte gives the length and the top bits of the code point; min is the smallest value
    // that needs that length.
    if ((c & 0xE0) == 0xC0) {
        len = 2;
        cp = c & 0x1F;
        min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        len = 3;
        cp = c & 0x0F;
        min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        len = 4;
        cp = c & 0x07;
        min = 0x10000;
    } else {
        // A continuation byte (0x80 to 0xBF) or a byte from 0xF8 up cannot start a sequence.
        return 0;
    }
    // The text ends inside the sequence; checked before the loop reads those bytes.
    if (i + len > s.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: C3 A9 gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // Rejects overlong forms (C0 80 would give 0, below 0x80), values past the Unicode range and
    // surrogates.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}
}  // namespace

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string out;
    // Enough for any input, as each code point takes at least one byte.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        std::size_t len = SequenceLength(text, i, cp);
        if (len == 0) {
            out.push_back(0xFFFD);
            // One byte only, so a valid character right after a broken one survives: E2 82 41
            // gives U+FFFD, U+FFFD, 'A'.
            ++i;
        } else {
            out.push_back(cp);
            i += len;
        }
    }
    return out;
}

std::string Utf8::Encode(char32_t cp) {
    std::string out;
    // Replaced before the length is chosen, so the result is always valid UTF-8.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        // For example, 0x20AC becomes E2 82 AC: 4, 6 and 6 bits.
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
    return out;
}

std::string Utf8::Encode(std::u32string_view cps) {
    std::string out;
    out.reserve(cps.size());
    for (char32_t c : cps) out += Encode(c);
    return out;
}

int Utf8::CodePointCount(std::string_view text) {
    int n = 0;
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        std::size_t len = SequenceLength(text, i, cp);
        i += len == 0 ? 1 : len;
        ++n;
    }
    return n;
}

// Invalid bytes are copied unchanged, not replaced. A count of zero or less gives an empty string,
// and one past the end gives the whole text.
std::string Utf8::Prefix(std::string_view text, int count) {
    std::size_t i = 0;
    for (int n = 0; n < count && i < text.size(); ++n) {
        char32_t cp = 0;
        std::size_t len = SequenceLength(text, i, cp);
        i += len == 0 ? 1 : len;
    }
    return std::string(text.substr(0, i));
}

}  // namespace engine::ui
