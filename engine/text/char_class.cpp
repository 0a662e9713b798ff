/*
 * Sorts code points into character classes by asking utf8proc for their general category and
 * comparing it with one value or a range of values. The range tests depend on utf8proc numbering
 * related categories in a row, as Lu to Lo for letters.
 */
#include "engine/text/char_class.h"

#include <utf8proc.h>

namespace engine::text {
namespace {

utf8proc_category_t Category(char32_t c) {
    // Stops values past the Unicode range before the cast to a signed type; the unassigned
    // category matches none of the tests below.
    if (c > 0x10FFFF) {
        return UTF8PROC_CATEGORY_CN;
    }
    return utf8proc_category(static_cast<utf8proc_int32_t>(c));
}

}  // namespace

bool CharClass::IsUpper(char32_t c) {
    return Category(c) == UTF8PROC_CATEGORY_LU;
}

bool CharClass::IsLower(char32_t c) {
    return Category(c) == UTF8PROC_CATEGORY_LL;
}

bool CharClass::IsLetter(char32_t c) {
    const auto cat = Category(c);
    return cat >= UTF8PROC_CATEGORY_LU && cat <= UTF8PROC_CATEGORY_LO;
}

bool CharClass::IsDigit(char32_t c) {
    return Category(c) == UTF8PROC_CATEGORY_ND;
}

bool CharClass::IsNumber(char32_t c) {
    const auto cat = Category(c);
    return cat >= UTF8PROC_CATEGORY_ND && cat <= UTF8PROC_CATEGORY_NO;
}

bool CharClass::IsLetterOrDigit(char32_t c) {
    return IsLetter(c) || IsDigit(c);
}

bool CharClass::IsWhiteSpace(char32_t c) {
    // These are control characters (Cc) by category, so the separator test below would miss them.
    // They count as both white space and control.
    if ((c >= 0x09 && c <= 0x0D) || c == 0x85) {
        return true;
    }
    const auto cat = Category(c);
    return cat == UTF8PROC_CATEGORY_ZS || cat == UTF8PROC_CATEGORY_ZL || cat == UTF8PROC_CATEGORY_ZP;
}

bool CharClass::IsPunctuation(char32_t c) {
    const auto cat = Category(c);
    return cat >= UTF8PROC_CATEGORY_PC && cat <= UTF8PROC_CATEGORY_PO;
}

bool CharClass::IsSymbol(char32_t c) {
    const auto cat = Category(c);
    return cat >= UTF8PROC_CATEGORY_SM && cat <= UTF8PROC_CATEGORY_SO;
}

bool CharClass::IsControl(char32_t c) {
    return Category(c) == UTF8PROC_CATEGORY_CC;
}

}  // namespace engine::text
