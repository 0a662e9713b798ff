#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::text {

// Culture-free number text: decimal point ".", no group separators, "-" for negatives.
class NumberFormat {
public:
    // Whole numbers: optional surrounding white space (U+0009..U+000D and blanks), an
    // optional "+" or "-", then one or more ASCII digits. Anything else, an empty text,
    // or a value outside the type's range gives nullopt.
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<std::int64_t> ParseInt64(std::string_view text);

    // Decimal or exponent notation ("1.5", "-.5", "2e3", "1E-05") with the same white
    // space and sign rules, and "Infinity", "-Infinity", "NaN". Values too large for the
    // type give an infinity; too small ones zero.
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);

    static std::string FormatInt(std::int64_t value);
    // The shortest text that reads back as the same value. Exponent notation ("1E+20",
    // "1E-05") when the decimal exponent is below -4 or reaches the digit count (at
    // least 7 for float, 15 for double); "NaN", "Infinity", "-Infinity", and "-0".
    static std::string FormatFloat(float value);
    static std::string FormatDouble(double value);
    // Fixed number of decimals, halves rounded away from zero ("F2" style).
    static std::string FormatFixed(double value, int decimals);
    // At least minDigits digits, left-padded with zeros ("00" style); the sign leads.
    static std::string FormatPadded(std::int64_t value, int minDigits);
};

}  // namespace engine::text
