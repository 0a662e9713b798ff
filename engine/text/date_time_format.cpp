/*
 * Writes dates as text and reads them back by walking a pattern from left to right. Format and
 * ParseExact share the same steps: Expand replaces a one-letter pattern, quoted, escaped and other
 * literal characters are handled first, and a run of one pattern letter forms a token whose length
 * picks the form. ParseExact collects the fields and builds the date only at the end, since the
 * hour, fraction and zone can depend on several tokens. Parse tries ParseExact with a fixed list
 * of forms.
 */
#include "engine/text/date_time_format.h"

#include <algorithm>

namespace engine::text {
namespace {

struct Civil {
    int year;
    int month;
    int day;
};

// Sunday comes first because DateTime::DayOfWeek, used as the index, counts from Sunday = 0.
constexpr const char* kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

// Widens with leading zeros but never cuts: Pad(5, 2) gives "05" and Pad(123, 2) stays "123".
std::string Pad(int value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) {
        digits.insert(0, static_cast<std::size_t>(width - static_cast<int>(digits.size())), '0');
    }
    return digits;
}

// A lone letter is a name for a whole pattern, so "d" means the short date and not the day number.
// Letters without an entry, such as "M", go on as ordinary tokens. The returned views point at
// string literals or at the caller's own text, so nothing is copied.
std::string_view Expand(std::string_view pattern) {
    if (pattern.size() != 1) {
        return pattern;
    }
    switch (pattern[0]) {
        case 'd':
            return "M/d/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'g':
            return "M/d/yyyy HH:mm";
        case 'G':
            return "M/d/yyyy HH:mm:ss";
        case 's':
            return "yyyy-MM-ddTHH:mm:ss";
        case 'u':
            return "yyyy-MM-dd HH:mm:ssZ";
        default:
            return pattern;
    }
}

// Needs at to be inside the pattern. The result is at least 1, so the loops that add it to their
// index keep moving.
std::size_t RunLength(std::string_view pattern, std::size_t at) {
    std::size_t n = 1;
    while (at + n < pattern.size() && pattern[at + n] == pattern[at]) {
        ++n;
    }
    return n;
}

// Must agree with the switches in Format and ParseExact. A letter added here without a case there
// falls to their default branch and is handled as 'K'.
bool IsPatternLetter(char c) {
    return c == 'd' || c == 'M' || c == 'y' || c == 'H' || c == 'h' || c == 'm' || c == 's' || c == 'f' ||
           c == 'F' || c == 't' || c == 'K';
}

// Reads between minDigits and maxDigits ASCII digits.
bool ReadNumber(std::string_view text, std::size_t& pos, std::size_t minDigits, std::size_t maxDigits, int& out) {
    std::size_t n = 0;
    int value = 0;
    // Takes as many digits as allowed: with the pattern "Md" the text "123" reads as month 12 and
    // day 3.
    while (n < maxDigits && pos + n < text.size() && text[pos + n] >= '0' && text[pos + n] <= '9') {
        value = value * 10 + (text[pos + n] - '0');
        ++n;
    }
    // On failure neither pos nor out has changed, so a caller may treat the number as absent and
    // go on from the same place.
    if (n < minDigits) {
        return false;
    }
    pos += n;
    out = value;
    return true;
}

bool ReadName(std::string_view text, std::size_t& pos, const char* const* names, int count, bool abbreviated,
              int& index) {
    for (int i = 0; i < count; ++i) {
        std::string_view name(names[i]);
        if (abbreviated) {
            name = name.substr(0, 3);
        }
        // The match is case-sensitive, and as names are tried in order, the index is that of the
        // first one that fits.
        if (text.substr(pos, name.size()) == name) {
            pos += name.size();
            index = i;
            return true;
        }
    }
    return false;
}

}  // namespace

std::string DateTimeFormat::Format(const DateTime& value, std::string_view pattern) {
    pattern = Expand(pattern);
    // Taken once up front, because Year, Month and Day each convert the ticks to a calendar date
    // again.
    const Civil c{value.Year(), value.Month(), value.Day()};
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const char ch = pattern[i];
        if (ch == '\'' || ch == '"') {
            const std::size_t close = pattern.find(ch, i + 1);
            // A quote that is never closed runs to the end of the pattern; i then passes the size
            // and the loop stops.
            const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
            out.append(pattern.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        if (ch == '\\') {
            if (i + 1 < pattern.size()) {
                out.push_back(pattern[i + 1]);
            }
            i += 2;
            continue;
        }
        if (!IsPatternLetter(ch)) {
            out.push_back(ch);
            ++i;
            continue;
        }
        const std::size_t n = RunLength(pattern, i);
        const int width = static_cast<int>(n);
        switch (ch) {
            case 'd':
                if (n <= 2) {
                    out += Pad(c.day, width);
                } else {
                    const std::string name = kDayNames[value.DayOfWeek()];
                    out += n == 3 ? name.substr(0, 3) : name;
                }
                break;
            case 'M':
                if (n <= 2) {
                    out += Pad(c.month, width);
                } else {
                    const std::string name = kMonthNames[c.month - 1];
                    out += n == 3 ? name.substr(0, 3) : name;
                }
                break;
            case 'y':
                // For 2005, "y" gives "5" and "yy" gives "05"; for year 33, "yyyy" gives "0033".
                out += n <= 2 ? Pad(c.year % 100, width) : Pad(c.year, width);
                break;
            case 'H':
                out += Pad(value.Hour(), std::min(width, 2));
                break;
            case 'h':
                // Midnight and noon both show as 12, and 15 shows as 3.
                out += Pad(value.Hour() % 12 == 0 ? 12 : value.Hour() % 12, std::min(width, 2));
                break;
            case 'm':
                out += Pad(value.Minute(), std::min(width, 2));
                break;
            case 's':
                out += Pad(value.Second(), std::min(width, 2));
                break;
            case 'f':
            case 'F': {
                // Padding to seven digits first keeps the leading zeros: 500000 ticks become
                // "0500000", so "ff" gives "05". Digits beyond the run are cut off, not rounded.
                std::string digits = Pad(static_cast<int>(value.Ticks() % DateTime::kTicksPerSecond), 7).substr(0, std::min<std::size_t>(n, 7));
                if (ch == 'F') {
                    while (!digits.empty() && digits.back() == '0') {
                        digits.pop_back();
                    }
                    // With no fraction left, the point already written goes too, so "ss.FFF" gives
                    // "09" and not "09.".
                    if (digits.empty() && !out.empty() && out.back() == '.') {
                        out.pop_back();
                    }
                }
                out += digits;
                break;
            }
            case 't':
                out += n == 1 ? (value.Hour() < 12 ? "A" : "P") : (value.Hour() < 12 ? "AM" : "PM");
                break;
            default:  // 'K': no zone is carried
                break;
        }
        i += n;
    }
    return out;
}

std::optional<DateTime> DateTimeFormat::ParseExact(std::string_view text, std::string_view pattern) {
    pattern = Expand(pattern);
    // Fields the pattern doesn't name keep these values, so "HH:mm" on "07:08" gives 07:08 on
    // 0001-01-01.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    std::int64_t fractionTicks = 0;
    std::int64_t offsetTicks = 0;
    // -1 means not seen, which lets the end of the method tell a 12-hour field from a 24-hour one.
    int hour12 = -1;
    int pm = -1;
    std::size_t pos = 0;
    for (std::size_t i = 0; i < pattern.size();) {
        const char ch = pattern[i];
        if (ch == '\'' || ch == '"' || ch == '\\' || !IsPatternLetter(ch)) {
            std::string_view literal;
            std::size_t next = i + 1;
            if (ch == '\'' || ch == '"') {
                const std::size_t close = pattern.find(ch, i + 1);
                const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
                literal = pattern.substr(i + 1, end - i - 1);
                next = end + 1;
            } else if (ch == '\\') {
                literal = pattern.substr(i + 1, 1);
                next = i + 2;
            } else {
                literal = pattern.substr(i, 1);
            }
            // The point before an F fraction is optional, as the fraction is.
            const bool optionalPoint = literal == "." && next < pattern.size() && pattern[next] == 'F';
            // pos never goes past the end of text, so substr can't throw here; at the end it gives
            // an empty view, which fails against a non-empty literal.
            if (text.substr(pos, literal.size()) != literal) {
                if (optionalPoint) {
                    i = next;
                    continue;
                }
                return std::nullopt;
            }
            pos += literal.size();
            i = next;
            continue;
        }
        const std::size_t n = RunLength(pattern, i);
        // One letter takes one or two digits, a doubled letter exactly two.
        const std::size_t minDigits = n >= 2 ? 2 : 1;
        bool ok = true;
        switch (ch) {
            case 'd':
                if (n <= 2) {
                    ok = ReadNumber(text, pos, minDigits, 2, day);
                } else {
                    // The weekday has to be a known name but is not compared with the date.
                    int ignored = 0;
                    ok = ReadName(text, pos, kDayNames, 7, n == 3, ignored);
                }
                break;
            case 'M':
                if (n <= 2) {
                    ok = ReadNumber(text, pos, minDigits, 2, month);
                } else {
                    ok = ReadName(text, pos, kMonthNames, 12, n == 3, month);
                    // ReadName gives an index from 0, while months count from 1.
                    ++month;
                }
                break;
            case 'y':
                if (n <= 2) {
                    ok = ReadNumber(text, pos, minDigits, 2, year);
                    // Two-digit years fall between 1930 and 2029.
                    year += year < 30 ? 2000 : 1900;
                } else {
                    // Minimum and maximum are equal, so "yyyy" takes exactly four digits and "yyy"
                    // does as well.
                    ok = ReadNumber(text, pos, std::max<std::size_t>(n, 4), std::max<std::size_t>(n, 4), year);
                }
                break;
            case 'H':
                ok = ReadNumber(text, pos, minDigits, 2, hour);
                break;
            case 'h':
                ok = ReadNumber(text, pos, minDigits, 2, hour12);
                ok = ok && hour12 >= 1 && hour12 <= 12;
                break;
            case 'm':
                ok = ReadNumber(text, pos, minDigits, 2, minute);
                break;
            case 's':
                ok = ReadNumber(text, pos, minDigits, 2, second);
                break;
            case 'f':
            case 'F': {
                const std::size_t start = pos;
                int value = 0;
                const std::size_t width = std::min<std::size_t>(n, 7);
                if (ch == 'f') {
                    // 'f' demands exactly as many digits as the run has letters, up to 7, while
                    // 'F' takes from none up to that many.
                    ok = ReadNumber(text, pos, width, width, value);
                } else if (!ReadNumber(text, pos, 1, width, value)) {
                    value = 0;
                }
                std::int64_t ticks = value;
                // Scales by the number of digits read, not by the value, so leading zeros count:
                // ".25" becomes 25 * 10^5 = 2500000 ticks and ".05" becomes 500000.
                for (std::size_t d = pos - start; d < 7; ++d) {
                    ticks *= 10;
                }
                fractionTicks = pos > start ? ticks : 0;
                break;
            }
            case 't': {
                const std::string_view am = n == 1 ? "A" : "AM";
                const std::string_view p = n == 1 ? "P" : "PM";
                if (text.substr(pos, am.size()) == am) {
                    pm = 0;
                    pos += am.size();
                } else if (text.substr(pos, p.size()) == p) {
                    pm = 1;
                    pos += p.size();
                } else {
                    ok = false;
                }
                break;
            }
            default: {  // 'K'
                // "Z" and no zone text both leave the offset at 0, so the time is taken as it
                // stands.
                if (pos < text.size() && text[pos] == 'Z') {
                    ++pos;
                } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
                    const int sign = text[pos] == '-' ? -1 : 1;
                    ++pos;
                    int oh = 0, om = 0;
                    // The && order matters: pos is tested against the size before the character at
                    // pos is read.
                    ok = ReadNumber(text, pos, 2, 2, oh) && pos < text.size() && text[pos] == ':';
                    if (ok) {
                        ++pos;
                        ok = ReadNumber(text, pos, 2, 2, om) && oh <= 14 && om <= 59;
                    }
                    offsetTicks = sign * (oh * DateTime::kTicksPerHour + om * DateTime::kTicksPerMinute);
                }
                break;
            }
        }
        if (!ok) {
            return std::nullopt;
        }
        i += n;
    }
    // Text left over is a mismatch. Parse depends on this to tell a bare date from one followed by
    // a time.
    if (pos != text.size()) {
        return std::nullopt;
    }
    if (hour12 >= 0) {
        // The remainder turns 12 into 0 before the afternoon is added: 12 AM gives 0, 12 PM gives
        // 12 and 3 PM gives 15.
        hour = hour12 % 12 + (pm == 1 ? 12 : 0);
    } else if (pm == 1 && hour < 12) {
        hour += 12;
    }
    // Impossible values such as month 13 or hour 24 are refused here, as the digit readers check
    // only the number of digits.
    auto parsed = DateTime::FromParts(year, month, day, hour, minute, second);
    if (!parsed) {
        return std::nullopt;
    }
    // The offset is subtracted to reach UTC: 01:30 on March 5 with +02:00 becomes 23:30 on March
    // 4.
    const std::int64_t ticks = parsed->Ticks() + fractionTicks - offsetTicks;
    // Tested here because the DateTime constructor would clamp silently: 0001-01-01T00:00:00+01:00
    // falls an hour before the range and gives nullopt.
    if (ticks < 0 || ticks > DateTime::kMaxTicks) {
        return std::nullopt;
    }
    return DateTime(ticks);
}

std::optional<DateTime> DateTimeFormat::Parse(std::string_view text) {
    // '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return.
    while (!text.empty() && (text.front() == ' ' || (text.front() >= '\t' && text.front() <= '\r'))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || (text.back() >= '\t' && text.back() <= '\r'))) {
        text.remove_suffix(1);
    }
    // A form must match the whole text, so "3/5/2024 1:02:03 PM" fails the first three and is read
    // by the fourth. One-letter fields also take two digits, so "yyyy-M-d" reads "2024-03-05" too.
    static constexpr const char* kForms[] = {
        "M/d/yyyy",         "M/d/yyyy H:mm",         "M/d/yyyy H:mm:ss",         "M/d/yyyy h:mm:ss tt",
        "M/d/yyyy h:mm tt", "yyyy-M-d",              "yyyy-M-d H:mm",            "yyyy-M-d H:mm:ss",
        "yyyy-M-dTH:mm:ss.FFFFFFFK", "yyyy-M-dTH:mmK", "yyyy/M/d",             "yyyy/M/d H:mm:ss",
    };
    for (const char* form : kForms) {
        if (auto value = ParseExact(text, form)) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace engine::text
