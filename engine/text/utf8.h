#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::text {

// UTF-8 text by code point. Every byte that does not start a well-formed sequence
// (stray continuation bytes, cut-off, overlong or surrogate sequences, values past
// U+10FFFF) reads as one U+FFFD, and reading goes on at the next byte.
class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    // Reads the code point at byteOffset and moves byteOffset past it; false at the end.
    static bool Next(std::string_view text, std::size_t& byteOffset, char32_t& codePoint);
    static std::u32string Decode(std::string_view text);
    // Code points that cannot be encoded (surrogates, past U+10FFFF) become U+FFFD.
    static std::string Encode(std::u32string_view codePoints);
    static void Append(std::string& out, char32_t codePoint);

    static bool IsValid(std::string_view text);
    // The text with every invalid byte replaced by U+FFFD; valid text comes back unchanged.
    static std::string Sanitize(std::string_view text);

    // Number of code points (an invalid byte counts as one).
    static std::size_t Length(std::string_view text);
    // Byte offset of code point index, or text.size() when the text is shorter.
    static std::size_t ByteOffset(std::string_view text, std::size_t index);
    // count code points from code point start; a start past the end gives "", a count
    // past the end stops at the end. The bytes are copied as they are.
    static std::string Substring(std::string_view text, std::size_t start,
                                 std::size_t count = std::string_view::npos);
};

}  // namespace engine::text
