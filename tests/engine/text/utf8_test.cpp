/*
 * Checks UTF-8 decoding, encoding, validation and slicing on byte strings spelled out in hex, so
 * results don't depend on how the source is saved. One table of malformed input is run through
 * Decode, Length, IsValid and Sanitize, which must agree about where each bad byte falls.
 * Substring and ByteOffset count in code points, while Next and the Utf8View iterator report
 * positions in bytes.
 */
#include "engine/text/utf8.h"

#include <gtest/gtest.h>

#include "engine/text/utf8_view.h"

namespace engine::text {
namespace {

TEST(Utf8, DecodesMultibyteText) {
    const std::string text = "a\xC3\xB1\xE2\x82\xAC\xF0\x9F\x98\x80";  // a ñ € 😀
    EXPECT_EQ(Utf8::Decode(text), (std::u32string{U'a', U'\u00F1', U'\u20AC', U'\U0001F600'}));
    EXPECT_EQ(Utf8::Length(text), 4u);
    EXPECT_TRUE(Utf8::IsValid(text));
    EXPECT_EQ(Utf8::Encode(Utf8::Decode(text)), text);
}

TEST(Utf8, InvalidBytesBecomeReplacementCharacters) {
    struct Case {
        const char* label;
        std::string bytes;
        std::u32string expected;
    };
    const char32_t R = Utf8::kReplacement;
    // Each rejected byte gives its own U+FFFD, so the cut-off E2 82 yields two. A bad lead doesn't
    // swallow what follows: C3 before 'a' gives R, then 'a'. Literals are split where a hex digit
    // follows, since "\x80b" would read as one escape.
    const Case cases[] = {
        {"stray continuation", "a\x80" "b", {U'a', R, U'b'}},
        {"cut-off at the end", "a\xE2\x82", {U'a', R, R}},
        {"lead without continuation", "\xC3" "a", {R, U'a'}},
        {"overlong slash", "\xC0\xAF", {R, R}},
        {"overlong three-byte", "\xE0\x80\xAF", {R, R, R}},
        {"surrogate", "\xED\xA0\x80", {R, R, R}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"0xFF byte", "\xFF", {R}},
        {"embedded NUL kept", std::string("a\0b", 3), {U'a', U'\0', U'b'}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::Decode(c.bytes), c.expected) << c.label;
        EXPECT_EQ(Utf8::Length(c.bytes), c.expected.size()) << c.label;
        // Works because no table row holds a genuine U+FFFD; that case is checked apart, below.
        const bool valid = c.expected.find(R) == std::u32string::npos;
        EXPECT_EQ(Utf8::IsValid(c.bytes), valid) << c.label;
        EXPECT_EQ(Utf8::Sanitize(c.bytes), Utf8::Encode(c.expected)) << c.label;
    }
    // A real U+FFFD in the text is valid.
    EXPECT_TRUE(Utf8::IsValid("\xEF\xBF\xBD"));
}

TEST(Utf8, EncodeReplacesUnencodableCodePoints) {
    // A surrogate and the value just past U+10FFFF each become EF BF BD; the x after them
    // survives.
    EXPECT_EQ(Utf8::Encode(std::u32string{0xD800, 0x110000, U'x'}), "\xEF\xBF\xBD\xEF\xBF\xBDx");
}

TEST(Utf8, SubstringCountsCodePoints) {
    const std::string text = "\xC3\x91" "and\xC3\xBA\xF0\x9F\x98\x80!";  // Ñandú😀!
    struct Case {
        std::size_t start;
        std::size_t count;
        std::string expected;
    };
    // Starts and counts are code points: start 5 skips seven bytes to reach the emoji. A count
    // past the end is cut, and a start at or past length 7 gives an empty string.
    const Case cases[] = {
        {0, 1, "\xC3\x91"},
        {1, 3, "and"},
        {4, 1, "\xC3\xBA"},
        {5, 1, "\xF0\x9F\x98\x80"},
        {3, std::string::npos, "d\xC3\xBA\xF0\x9F\x98\x80!"},
        {5, 100, "\xF0\x9F\x98\x80!"},
        {7, 1, ""},
        {50, 2, ""},
        {2, 0, ""},
    };
    EXPECT_EQ(Utf8::Length(text), 7u);
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::Substring(text, c.start, c.count), c.expected) << c.start << "+" << c.count;
    }
    EXPECT_EQ(Utf8::ByteOffset(text, 1), 2u);
    EXPECT_EQ(Utf8::ByteOffset(text, 99), text.size());
}

TEST(Utf8, NextWalksCodePointsWithByteOffsets) {
    const std::string text = "x\xE2\x82\xAC";
    std::size_t pos = 0;
    char32_t cp = 0;
    ASSERT_TRUE(Utf8::Next(text, pos, cp));
    EXPECT_EQ(cp, U'x');
    EXPECT_EQ(pos, 1u);
    ASSERT_TRUE(Utf8::Next(text, pos, cp));
    EXPECT_EQ(cp, U'\u20AC');
    EXPECT_EQ(pos, 4u);
    EXPECT_FALSE(Utf8::Next(text, pos, cp));
}

TEST(Utf8View, RangeForGivesCodePointsAndOffsets) {
    const std::string text = "a\xC3\xB1\x80\xF0\x9F\x98\x80";  // a ñ (stray byte) 😀
    std::u32string seen;
    std::vector<std::size_t> offsets;
    const Utf8View view(text);
    for (auto it = view.begin(); it != view.end(); ++it) {
        seen.push_back(*it);
        offsets.push_back(it.offset());
    }
    EXPECT_EQ(seen, (std::u32string{U'a', U'\u00F1', Utf8::kReplacement, U'\U0001F600'}));
    // The stray byte takes one offset of its own: ñ fills bytes 1 and 2, the bad byte is 3, the
    // emoji starts at 4.
    EXPECT_EQ(offsets, (std::vector<std::size_t>{0, 1, 3, 4}));
    std::size_t count = 0;
    for (char32_t c : Utf8View("")) {
        (void)c;
        ++count;
    }
    EXPECT_EQ(count, 0u);
}

}  // namespace
}  // namespace engine::text
