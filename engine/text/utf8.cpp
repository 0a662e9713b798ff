/*
 * Decodes, checks, cuts and encodes UTF-8. Next holds the decoding rules and the reading methods
 * loop over it, so they agree on where one code point ends and the next begins; Append holds the
 * encoding rules for Encode and Sanitize. Next consumes at least one byte whenever it returns
 * true, which is what makes these loops end.
 */
#include "engine/text/utf8.h"

namespace engine::text {
namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

bool Utf8::Next(std::string_view text, std::size_t& byteOffset, char32_t& codePoint) {
    if (byteOffset >= text.size()) {
        return false;
    }
    const auto lead = static_cast<unsigned char>(text[byteOffset]);
    // Stays 0 for bytes that cannot lead a sequence: 0x80 to 0xC1, and 0xF5 upwards.
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        ++byteOffset;
        return true;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        minimum = 0x10000;
    }
    // The size test comes before the loop reads further bytes; the subtraction cannot wrap, as
    // byteOffset is below text.size() here.
    bool valid = length != 0 && text.size() - byteOffset >= length;
    for (std::size_t i = 1; valid && i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[byteOffset + i]);
        if (!IsContinuation(byte)) {
            valid = false;
        } else {
            // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
            value = (value << 6) | (byte & 0x3F);
        }
    }
    // The minimum rejects overlong forms: E0 80 80 decodes to 0, below 0x800.
    if (valid && (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))) {
        valid = false;
    }
    if (!valid) {
        codePoint = kReplacement;
        // Stepping one byte, not the expected length, keeps a good character behind a cut-off one:
        // E2 82 41 reads as U+FFFD, U+FFFD, "A".
        ++byteOffset;
        return true;
    }
    codePoint = value;
    byteOffset += length;
    return true;
}

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string out;
    // Enough without regrowth, since each code point takes at least one byte.
    out.reserve(text.size());
    std::size_t pos = 0;
    char32_t cp = 0;
    while (Next(text, pos, cp)) {
        out.push_back(cp);
    }
    return out;
}

void Utf8::Append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        cp = kReplacement;
    }
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Utf8::Encode(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints) {
        Append(out, cp);
    }
    return out;
}

bool Utf8::IsValid(std::string_view text) {
    std::size_t pos = 0;
    char32_t cp = 0;
    while (pos < text.size()) {
        const std::size_t before = pos;
        Next(text, pos, cp);
        // A real U+FFFD in the text is three bytes long, so a one-byte step marks an invalid byte.
        if (cp == kReplacement && pos - before == 1) {
            return false;
        }
    }
    return true;
}

std::string Utf8::Sanitize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    char32_t cp = 0;
    while (pos < text.size()) {
        const std::size_t before = pos;
        Next(text, pos, cp);
        if (cp == kReplacement && pos - before == 1) {
            Append(out, kReplacement);
        } else {
            out.append(text.substr(before, pos - before));
        }
    }
    return out;
}

std::size_t Utf8::Length(std::string_view text) {
    std::size_t count = 0;
    std::size_t pos = 0;
    char32_t cp = 0;
    while (Next(text, pos, cp)) {
        ++count;
    }
    return count;
}

std::size_t Utf8::ByteOffset(std::string_view text, std::size_t index) {
    std::size_t pos = 0;
    char32_t cp = 0;
    // The index test must come first; otherwise Next would move pos one code point too far.
    for (std::size_t i = 0; i < index && Next(text, pos, cp); ++i) {
    }
    return pos;
}

std::string Utf8::Substring(std::string_view text, std::size_t start, std::size_t count) {
    const std::size_t begin = ByteOffset(text, start);
    std::size_t end = begin;
    char32_t cp = 0;
    // With count at npos, the loop ends when Next reports the end of the text.
    for (std::size_t i = 0; i < count && Next(text, end, cp); ++i) {
    }
    return std::string(text.substr(begin, end - begin));
}

}  // namespace engine::text
