/*
 * Checks how single code points are sorted into character categories. One table gives the expected
 * answer of seven predicates for each sample, and a loop runs them all, so a character wrongly
 * accepted by a neighbouring category fails as well as one that is missed. The categories overlap:
 * an upper-case letter is also a letter, and a digit is also a number.
 */
#include "engine/text/char_class.h"

#include <gtest/gtest.h>

namespace engine::text {
namespace {

TEST(CharClass, CategoriesOfSampleCharacters) {
    struct Case {
        char32_t c;
        bool upper, lower, letter, digit, number, white, punct;
    };
    // The dollar sign has no flag set because it counts as a symbol, not punctuation. The last row
    // lies one past U+10FFFF, the highest code point, and must belong to none of these categories.
    const Case cases[] = {
        {U'A', true, false, true, false, false, false, false},
        {U'z', false, true, true, false, false, false, false},
        {U'\u00D1', true, false, true, false, false, false, false},   // Ñ
        {U'\u4E2D', false, false, true, false, false, false, false},  // 中
        {U'7', false, false, false, true, true, false, false},
        {U'\u0663', false, false, false, true, true, false, false},   // Arabic-Indic 3
        {U'\u00BD', false, false, false, false, true, false, false},  // ½
        {U'\u2167', false, false, false, false, true, false, false},  // Roman numeral eight (Nl)
        {U' ', false, false, false, false, false, true, false},
        {U'\t', false, false, false, false, false, true, false},
        {U'\n', false, false, false, false, false, true, false},
        {U'\u00A0', false, false, false, false, false, true, false},
        {U'\u2028', false, false, false, false, false, true, false},
        {U'\u0085', false, false, false, false, false, true, false},
        {U'!', false, false, false, false, false, false, true},
        {U'\u00BF', false, false, false, false, false, false, true},  // ¿
        {U'-', false, false, false, false, false, false, true},
        {U'$', false, false, false, false, false, false, false},
        {U'_', false, false, false, false, false, false, true},
        {0x110000, false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        // Adds the code point, in decimal, to the message of a failing check; the checks
        // themselves don't show which row failed.
        SCOPED_TRACE(static_cast<unsigned>(c.c));
        EXPECT_EQ(CharClass::IsUpper(c.c), c.upper);
        EXPECT_EQ(CharClass::IsLower(c.c), c.lower);
        EXPECT_EQ(CharClass::IsLetter(c.c), c.letter);
        EXPECT_EQ(CharClass::IsDigit(c.c), c.digit);
        EXPECT_EQ(CharClass::IsNumber(c.c), c.number);
        // Built from digit, not number: ½ and the Roman numeral are numbers but must be refused
        // here.
        EXPECT_EQ(CharClass::IsLetterOrDigit(c.c), c.letter || c.digit);
        EXPECT_EQ(CharClass::IsWhiteSpace(c.c), c.white);
        EXPECT_EQ(CharClass::IsPunctuation(c.c), c.punct);
    }
    EXPECT_TRUE(CharClass::IsSymbol(U'$'));
    // A line feed is both white space, as the table says, and a control character.
    EXPECT_TRUE(CharClass::IsControl(U'\n'));
}

}  // namespace
}  // namespace engine::text
