/*
 * Converts numbers to and from text without consulting the locale. The public parsers forward to
 * two templates: ParseWhole accumulates digits itself, while ParseReal screens the text and leaves
 * the conversion to std::from_chars. On the output side, FormatShortest takes the shortest
 * round-trip digits from std::to_chars and lays them out again, and FormatFixed rounds on the
 * exact decimal digits. The functions share no state, and a parse failure is reported as nullopt.
 */
#include "engine/text/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine::text {
namespace {

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhite(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Reads a trimmed, optionally signed run of digits. A lone sign or a blank text leaves nothing
// after the sign and is refused, as is white space between sign and digits.
template <typename Int>
std::optional<Int> ParseWhole(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // Accumulate toward the negative side, which holds one more value.
    Int value = 0;
    constexpr Int kMin = std::numeric_limits<Int>::min();
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const Int digit = static_cast<Int>(c - '0');
        // Tests before multiplying, because signed overflow is undefined. For a 32-bit int and
        // value -214748364, digit 8 gives the bound -2147483640 / 10 = -214748364 and passes,
        // reaching the minimum exactly; digit 9 gives -2147483639 / 10, truncated to -214748363,
        // and is refused.
        if (value < (kMin + digit) / 10) {
            return std::nullopt;
        }
        value = static_cast<Int>(value * 10 - digit);
    }
    if (!negative) {
        // The minimum has no positive counterpart, so "2147483648" is refused for a 32-bit int
        // while "-2147483648" is accepted.
        if (value == kMin) {
            return std::nullopt;
        }
        value = static_cast<Int>(-value);
    }
    return value;
}

// Folds ASCII letters alone, so the result does not depend on the locale. The size test comes
// first because std::equal takes the length of b on trust.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lx = static_cast<char>(x >= 'A' && x <= 'Z' ? x - 'A' + 'a' : x);
               const auto ly = static_cast<char>(y >= 'A' && y <= 'Z' ? y - 'A' + 'a' : y);
               return lx == ly;
           });
}

// The power of ten of the leading non-zero digit of a checked decimal text ("123.4" 2,
// "0.05" -2, "5e-7" -7); the exponent saturates, so a huge one cannot wrap around.
// A text with no non-zero digit gives the lowest value.
std::int64_t DecimalMagnitude(std::string_view text) {
    const std::size_t e = text.find_first_of("eE");
    const std::string_view mantissa = text.substr(0, e);
    // Without a point, find gives npos and min turns it into the end of the mantissa: "123" is
    // treated as if the point followed the 3.
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) {
        return std::numeric_limits<std::int64_t>::min();
    }
    // Digits before the point count from 0 upwards, those after it from -1 downwards: in "0.05"
    // the 5 is at index 3 and the point at 1, giving -2.
    std::int64_t magnitude = first < point ? static_cast<std::int64_t>(point - first) - 1
                                           : -static_cast<std::int64_t>(first - point);
    if (e != std::string_view::npos) {
        std::string_view digits = text.substr(e + 1);
        bool negative = false;
        if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
            negative = digits.front() == '-';
            digits.remove_prefix(1);
        }
        constexpr std::int64_t kCap = 1'000'000'000'000;
        std::int64_t exponent = 0;
        for (char c : digits) {
            // The subtraction relies on the exponent holding nothing but digits, which from_chars
            // has confirmed before ParseReal calls this function.
            exponent = std::min(kCap, exponent * 10 + (c - '0'));
        }
        magnitude += negative ? -exponent : exponent;
    }
    return magnitude;
}

// Handles the sign itself, since from_chars does not take a leading "+", and applies it to the
// magnitude at the end. NaN is returned without regard to the sign.
template <typename Float>
std::optional<Float> ParseReal(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A second sign has to be refused here: from_chars would accept the "-" of "+-1".
    if (text.empty() || text.front() == '+' || text.front() == '-') {
        return std::nullopt;
    }
    if (EqualsNoCase(text, "infinity")) {
        return negative ? -std::numeric_limits<Float>::infinity() : std::numeric_limits<Float>::infinity();
    }
    if (EqualsNoCase(text, "nan")) {
        return std::numeric_limits<Float>::quiet_NaN();
    }
    // Only digits, one point and an exponent; from_chars would also take "inf" and hex.
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')) {
            return std::nullopt;
        }
    }
    Float value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(begin, end, value, std::chars_format::general);
    // Catches what the character filter lets through, such as "1-2", "1e" or a lone ".", where
    // from_chars stops before the end. An out-of-range number still moves ptr past the whole
    // number, so this test can come before the range test.
    if (result.ptr != end) {
        return std::nullopt;
    }
    if (result.ec == std::errc::result_out_of_range) {
        // The nearest value is then zero or an infinity: which one the text's decimal
        // magnitude tells, not the sign of its exponent ("0.000…01" has none).
        value = DecimalMagnitude(text) < 0 ? Float(0) : std::numeric_limits<Float>::infinity();
    } else if (result.ec != std::errc()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

// Splits the shortest scientific form into digits and exponent, then places the point. For 1234.5,
// to_chars gives "1.2345e+03", so digits is "12345", exponent 3 and scale 4, and the last branch
// writes "1234.5". minDigitsBeforeExponent sets how large a number with few digits may grow before
// it switches to exponent notation.
template <typename Float>
std::string FormatShortest(Float value, int minDigitsBeforeExponent) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    // Zero is handled apart because signbit is needed to tell -0 from 0; a comparison treats them
    // as equal.
    if (value == 0) {
        return std::signbit(value) ? "-0" : "0";
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view sci(buffer, static_cast<std::size_t>(result.ptr - buffer));
    // sci is "[-]d[.ddd]e[+-]xx".
    const bool negative = sci.front() == '-';
    const std::size_t e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(negative ? 1 : 0, e - (negative ? 1 : 0))) {
        if (c != '.') {
            digits.push_back(c);
        }
    }
    int exponent = 0;
    // from_chars takes a "-" but not a "+", so a plus sign is stepped over first.
    std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exponent);
    const int count = static_cast<int>(digits.size());
    // scale: the value is 0.d1d2...dn times ten to the scale.
    const int scale = exponent + 1;
    std::string out = negative ? "-" : "";
    // With a minimum of 15, 1e14 has scale 15 and is written out in full, while 1e15 has scale 16
    // and becomes "1E+15". At the small end 0.0001 has scale -3 and stays plain; 0.00001 has scale
    // -4 and becomes "1E-05".
    if (scale > std::max(count, minDigitsBeforeExponent) || scale < -3) {
        out.push_back(digits[0]);
        if (count > 1) {
            out.push_back('.');
            out.append(digits, 1, std::string::npos);
        }
        out.push_back('E');
        out.push_back(exponent < 0 ? '-' : '+');
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) {
            out.push_back('0');
        }
        out += std::to_string(magnitude);
    } else if (scale <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-scale), '0');
        out += digits;
    } else if (scale >= count) {
        // The digits end before the units place, so zeros fill the gap: 1500 has digits "15" and
        // scale 4, hence two zeros.
        out += digits;
        out.append(static_cast<std::size_t>(scale - count), '0');
    } else {
        out.append(digits, 0, static_cast<std::size_t>(scale));
        out.push_back('.');
        out.append(digits, static_cast<std::size_t>(scale), std::string::npos);
    }
    return out;
}

}  // namespace

std::optional<int> NumberFormat::ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<std::int64_t> NumberFormat::ParseInt64(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}

std::optional<float> NumberFormat::ParseFloat(std::string_view text) {
    return ParseReal<float>(text);
}

std::optional<double> NumberFormat::ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}

std::string NumberFormat::FormatInt(std::int64_t value) {
    return std::to_string(value);
}

std::string NumberFormat::FormatFloat(float value) {
    return FormatShortest(value, 7);
}

std::string NumberFormat::FormatDouble(double value) {
    return FormatShortest(value, 15);
}

std::string NumberFormat::FormatFixed(double value, int decimals) {
    // The upper bound keeps the index into fraction below its 1074 digits, even when one more
    // digit than requested is read for rounding.
    decimals = std::clamp(decimals, 0, 99);
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    // The exact decimal expansion of a double ends within 1074 places; print it whole
    // and round half away from zero on the exact digits.
    char buffer[1500];
    const double magnitude = std::fabs(value);
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, 1074);
    std::string exact(buffer, result.ptr);
    const std::size_t point = exact.find('.');
    std::string whole = exact.substr(0, point);
    std::string fraction = exact.substr(point + 1);
    // One digit decides, because the expansion is exact: 0.125 with two decimals sees the 5 and
    // gives "0.13".
    const bool roundUp = fraction[static_cast<std::size_t>(decimals)] >= '5';
    // Whole and kept decimals are joined without the point so that a carry can run across it. For
    // 9.96 with one decimal, kept is "99" and the next digit 6; the carry gives "00", then "100",
    // and the split below yields "10.0".
    std::string kept = whole + fraction.substr(0, static_cast<std::size_t>(decimals));
    if (roundUp) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') {
            kept[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            kept.insert(kept.begin(), '1');
        } else {
            ++kept[static_cast<std::size_t>(i)];
        }
    }
    // Counted from the right, since a carry may have added a digit on the left.
    const std::size_t wholeDigits = kept.size() - static_cast<std::size_t>(decimals);
    std::string out = kept.substr(0, wholeDigits);
    if (decimals > 0) {
        out.push_back('.');
        out += kept.substr(wholeDigits);
    }
    // A negative value that rounds to nothing loses its sign: -0.001 with two decimals gives
    // "0.00".
    const bool allZero = std::all_of(kept.begin(), kept.end(), [](char c) { return c == '0'; });
    if (value < 0 && !allZero) {
        out.insert(out.begin(), '-');
    }
    return out;
}

// Pads the digits without the sign, so -5 with minDigits 2 becomes "-05". Working on the text
// avoids negating the lowest int64 value, which would overflow; a minDigits of zero or less adds
// nothing.
std::string NumberFormat::FormatPadded(std::int64_t value, int minDigits) {
    std::string digits = std::to_string(value);
    const bool negative = value < 0;
    if (negative) {
        digits.erase(0, 1);
    }
    if (static_cast<int>(digits.size()) < minDigits) {
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    }
    return negative ? "-" + digits : digits;
}

}  // namespace engine::text
