/*
 * Decides what becomes of one typed code point, given the text around the insertion position.
 * Validate clamps the position and branches on the validation kind; a kind may pass the point,
 * replace it or return 0. Letter tests for names go through utf8proc's Unicode categories, while
 * the numeric, alphanumeric and email kinds accept ASCII only.
 */
#include "engine/ui/character_validator.h"

#include <utf8proc.h>

#include <algorithm>
#include <string_view>

namespace engine::ui {

namespace {
bool IsLetter(char32_t c) {
    auto cat = utf8proc_category(static_cast<utf8proc_int32_t>(c));
    return cat == UTF8PROC_CATEGORY_LU || cat == UTF8PROC_CATEGORY_LL || cat == UTF8PROC_CATEGORY_LT ||
           cat == UTF8PROC_CATEGORY_LM || cat == UTF8PROC_CATEGORY_LO;
}
bool IsUpper(char32_t c) { return utf8proc_category(static_cast<utf8proc_int32_t>(c)) == UTF8PROC_CATEGORY_LU; }
bool IsLower(char32_t c) { return utf8proc_category(static_cast<utf8proc_int32_t>(c)) == UTF8PROC_CATEGORY_LL; }
char32_t ToUpper(char32_t c) { return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(c))); }
char32_t ToLower(char32_t c) { return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(c))); }
bool IsAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
// The dot and the at sign are left out because they have rules of their own below.
constexpr std::u32string_view kEmailSpecial = U"!#$%&'*+-/=?^_`{|}~";
}  // namespace

char32_t CharacterValidator::Validate(InputField::CharacterValidation v, const std::u32string& text, int pos,
                                      char32_t ch) {
    pos = std::clamp(pos, 0, static_cast<int>(text.size()));
    auto has = [&](char32_t c) { return text.find(c) != std::u32string::npos; };
    switch (v) {
        case InputField::CharacterValidation::None: return ch;
        case InputField::CharacterValidation::Integer:
        case InputField::CharacterValidation::Decimal: {
            // A sign only in front, once.
            bool signInFront = !text.empty() && text[0] == U'-';
            // Nothing may go before an existing minus: with "-5" and position 0, even a digit is
            // refused.
            if (signInFront && pos == 0) return 0;
            if (IsAsciiDigit(ch)) return ch;
            if (ch == U'-' && pos == 0 && !signInFront) return ch;
            // One separator in the whole text, stored as a dot: a comma typed after "12" gives
            // "12.", and another one in "12.5" is refused.
            if (v == InputField::CharacterValidation::Decimal && (ch == U'.' || ch == U',') && !has(U'.') && !has(U',')) {
                return U'.';
            }
            return 0;
        }
        case InputField::CharacterValidation::Alphanumeric:
            return IsAsciiDigit(ch) || IsAsciiLetter(ch) ? ch : 0;
        case InputField::CharacterValidation::Name: {
            // The start of the text counts as following a space, so the first letter becomes a
            // capital.
            char32_t last = pos > 0 ? text[static_cast<std::size_t>(pos - 1)] : U' ';
            if (IsLetter(ch)) {
                // Capital after a space or at the start, small letters inside a word.
                if (IsLower(ch) && last == U' ') return ToUpper(ch);
                // After an apostrophe either case is kept, so both "O'N" and "O'n" can be typed.
                if (IsUpper(ch) && last != U' ' && last != U'\'') return ToLower(ch);
                return ch;
            }
            // One apostrophe per text, and only directly after a letter.
            if (ch == U'\'') return last != U' ' && last != U'\'' && !has(U'\'') ? ch : 0;
            if (ch == U' ') {
                char32_t next = pos < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(pos)] : 0;
                // Checks both neighbours, so a space put next to an existing one is refused. At
                // the end of the text next is 0, which passes.
                return pos > 0 && last != U' ' && last != U'\'' && next != U' ' ? ch : 0;
            }
            return 0;
        }
        case InputField::CharacterValidation::EmailAddress: {
            if (IsAsciiDigit(ch) || IsAsciiLetter(ch)) return ch;
            if (ch == U'@') return has(U'@') ? 0 : ch;
            if (kEmailSpecial.find(ch) != std::u32string_view::npos) return ch;
            if (ch == U'.') {
                char32_t last = pos > 0 ? text[static_cast<std::size_t>(pos - 1)] : U' ';
                char32_t next = pos < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(pos)] : U' ';
                // Refuses a dot beside another dot: in "a.b" both position 1 and position 2 fail.
                return last != U'.' && next != U'.' ? ch : 0;
            }
            return 0;
        }
    }
    return 0;
}

}  // namespace engine::ui
