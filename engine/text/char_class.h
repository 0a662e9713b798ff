#pragma once

namespace engine::text {

// Character classes of a code point by its Unicode general category (utf8proc), as a
// culture-free character test sees them. Values past U+10FFFF are in no class.
class CharClass {
public:
    static bool IsUpper(char32_t c);        // Lu
    static bool IsLower(char32_t c);        // Ll
    static bool IsLetter(char32_t c);       // Lu, Ll, Lt, Lm, Lo
    static bool IsDigit(char32_t c);        // Nd (any script's decimal digits)
    static bool IsNumber(char32_t c);       // Nd, Nl, No
    static bool IsLetterOrDigit(char32_t c);
    // Zs, Zl, Zp, and U+0009..U+000D, U+0085.
    static bool IsWhiteSpace(char32_t c);
    static bool IsPunctuation(char32_t c);  // Pc, Pd, Ps, Pe, Pi, Pf, Po
    static bool IsSymbol(char32_t c);       // Sm, Sc, Sk, So
    static bool IsControl(char32_t c);      // Cc
};

}  // namespace engine::text
