#include "engine/text/date_time.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <mutex>

namespace engine::text {
namespace {

constexpr std::int64_t kDaysTo1970 = 719'162;
constexpr const char* kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

std::mutex& ClockMutex() {
    static std::mutex mutex;
    return mutex;
}

std::function<DateTime()>& TestClock() {
    static std::function<DateTime()> clock;
    return clock;
}

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(int y, int m, int d) {
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153u * static_cast<unsigned>(m + (m > 2 ? -3 : 9)) + 2u) / 5u + static_cast<unsigned>(d) - 1u;
    const unsigned doe = yoe * 365u + yoe / 4u - yoe / 100u + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460u + doe / 36524u - doe / 146096u) / 365u;
    const unsigned doy = doe - (365u * yoe + yoe / 4u - yoe / 100u);
    const unsigned mp = (5u * doy + 2u) / 153u;
    d = static_cast<int>(doy - (153u * mp + 2u) / 5u + 1u);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2 ? 1 : 0));
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    if (b > 0 && a > std::numeric_limits<std::int64_t>::max() - b) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (b < 0 && a < std::numeric_limits<std::int64_t>::min() - b) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return a + b;
}

std::int64_t ScaledTicks(double amount, std::int64_t unit) {
    const double ticks = std::round(amount * static_cast<double>(unit));
    if (std::isnan(ticks)) {
        return 0;
    }
    if (ticks >= 9.2e18) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (ticks <= -9.2e18) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(ticks);
}

std::string Pad(int value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) {
        digits.insert(0, static_cast<std::size_t>(width - static_cast<int>(digits.size())), '0');
    }
    return digits;
}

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

std::size_t RunLength(std::string_view pattern, std::size_t at) {
    std::size_t n = 1;
    while (at + n < pattern.size() && pattern[at + n] == pattern[at]) {
        ++n;
    }
    return n;
}

bool IsPatternLetter(char c) {
    return c == 'd' || c == 'M' || c == 'y' || c == 'H' || c == 'h' || c == 'm' || c == 's' || c == 'f' ||
           c == 'F' || c == 't' || c == 'K';
}

// Reads between minDigits and maxDigits ASCII digits.
bool ReadNumber(std::string_view text, std::size_t& pos, std::size_t minDigits, std::size_t maxDigits, int& out) {
    std::size_t n = 0;
    int value = 0;
    while (n < maxDigits && pos + n < text.size() && text[pos + n] >= '0' && text[pos + n] <= '9') {
        value = value * 10 + (text[pos + n] - '0');
        ++n;
    }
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
        if (text.substr(pos, name.size()) == name) {
            pos += name.size();
            index = i;
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        return std::nullopt;
    }
    const std::int64_t days = DaysFromCivil(year, month, day) + kDaysTo1970;
    return DateTime(days * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute +
                    second * kTicksPerSecond + millisecond * kTicksPerMillisecond);
}

DateTime DateTime::UtcNow() {
    {
        std::lock_guard<std::mutex> lock(ClockMutex());
        if (TestClock()) {
            return TestClock()();
        }
    }
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since);
    return DateTime(kUnixEpochTicks + ticks.count());
}

DateTime DateTime::Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    long offsetSeconds = 0;
    if (localtime_r(&now, &local) != nullptr) {
        offsetSeconds = local.tm_gmtoff;
    }
    return UtcNow().AddTicks(static_cast<std::int64_t>(offsetSeconds) * kTicksPerSecond);
}

void DateTime::SetClockForTesting(std::function<DateTime()> utcNow) {
    std::lock_guard<std::mutex> lock(ClockMutex());
    TestClock() = std::move(utcNow);
}

DateTime::Civil DateTime::ToCivil() const {
    Civil c{};
    CivilFromDays(ticks_ / kTicksPerDay - kDaysTo1970, c.year, c.month, c.day);
    return c;
}

int DateTime::Year() const {
    return ToCivil().year;
}

int DateTime::Month() const {
    return ToCivil().month;
}

int DateTime::Day() const {
    return ToCivil().day;
}

int DateTime::Hour() const {
    return static_cast<int>(ticks_ % kTicksPerDay / kTicksPerHour);
}

int DateTime::Minute() const {
    return static_cast<int>(ticks_ % kTicksPerHour / kTicksPerMinute);
}

int DateTime::Second() const {
    return static_cast<int>(ticks_ % kTicksPerMinute / kTicksPerSecond);
}

int DateTime::Millisecond() const {
    return static_cast<int>(ticks_ % kTicksPerSecond / kTicksPerMillisecond);
}

int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    const Civil c = ToCivil();
    return static_cast<int>(DaysFromCivil(c.year, c.month, c.day) - DaysFromCivil(c.year, 1, 1)) + 1;
}

DateTime DateTime::Date() const {
    return DateTime(ticks_ - ticks_ % kTicksPerDay);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    return DateTime(SaturatingAdd(ticks_, ticks));
}

DateTime DateTime::AddDays(double days) const {
    return AddTicks(ScaledTicks(days, kTicksPerDay));
}

DateTime DateTime::AddHours(double hours) const {
    return AddTicks(ScaledTicks(hours, kTicksPerHour));
}

DateTime DateTime::AddMinutes(double minutes) const {
    return AddTicks(ScaledTicks(minutes, kTicksPerMinute));
}

DateTime DateTime::AddSeconds(double seconds) const {
    return AddTicks(ScaledTicks(seconds, kTicksPerSecond));
}

DateTime DateTime::AddMonths(int months) const {
    const Civil c = ToCivil();
    const std::int64_t total = static_cast<std::int64_t>(c.year) * 12 + (c.month - 1) + months;
    if (total < 12) {
        return MinValue();
    }
    if (total > 9999LL * 12 + 11) {
        return MaxValue();
    }
    const int year = static_cast<int>(total / 12);
    const int month = static_cast<int>(total % 12) + 1;
    const int day = std::min(c.day, DaysInMonth(year, month));
    const std::int64_t days = DaysFromCivil(year, month, day) + kDaysTo1970;
    return DateTime(days * kTicksPerDay + ticks_ % kTicksPerDay);
}

DateTime DateTime::AddYears(int years) const {
    if (years > 12000 || years < -12000) {
        return years > 0 ? MaxValue() : MinValue();
    }
    return AddMonths(years * 12);
}

int DateTime::CompareDates(DateTime a, DateTime b) {
    const std::int64_t da = a.ticks_ / kTicksPerDay;
    const std::int64_t db = b.ticks_ / kTicksPerDay;
    return da < db ? -1 : (da > db ? 1 : 0);
}

std::string DateTime::Format(std::string_view pattern) const {
    pattern = Expand(pattern);
    const Civil c = ToCivil();
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const char ch = pattern[i];
        if (ch == '\'' || ch == '"') {
            const std::size_t close = pattern.find(ch, i + 1);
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
                    const std::string name = kDayNames[DayOfWeek()];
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
                out += n <= 2 ? Pad(c.year % 100, width) : Pad(c.year, width);
                break;
            case 'H':
                out += Pad(Hour(), std::min(width, 2));
                break;
            case 'h':
                out += Pad(Hour() % 12 == 0 ? 12 : Hour() % 12, std::min(width, 2));
                break;
            case 'm':
                out += Pad(Minute(), std::min(width, 2));
                break;
            case 's':
                out += Pad(Second(), std::min(width, 2));
                break;
            case 'f':
            case 'F': {
                std::string digits = Pad(static_cast<int>(ticks_ % kTicksPerSecond), 7).substr(0, std::min<std::size_t>(n, 7));
                if (ch == 'F') {
                    while (!digits.empty() && digits.back() == '0') {
                        digits.pop_back();
                    }
                    if (digits.empty() && !out.empty() && out.back() == '.') {
                        out.pop_back();
                    }
                }
                out += digits;
                break;
            }
            case 't':
                out += n == 1 ? (Hour() < 12 ? "A" : "P") : (Hour() < 12 ? "AM" : "PM");
                break;
            default:  // 'K': no zone is carried
                break;
        }
        i += n;
    }
    return out;
}

std::string DateTime::ToShortDateString() const {
    return Format("M/d/yyyy");
}

std::string DateTime::ToString() const {
    return Format("M/d/yyyy HH:mm:ss");
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    pattern = Expand(pattern);
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    std::int64_t fractionTicks = 0;
    std::int64_t offsetTicks = 0;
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
        const std::size_t minDigits = n >= 2 ? 2 : 1;
        bool ok = true;
        switch (ch) {
            case 'd':
                if (n <= 2) {
                    ok = ReadNumber(text, pos, minDigits, 2, day);
                } else {
                    int ignored = 0;
                    ok = ReadName(text, pos, kDayNames, 7, n == 3, ignored);
                }
                break;
            case 'M':
                if (n <= 2) {
                    ok = ReadNumber(text, pos, minDigits, 2, month);
                } else {
                    ok = ReadName(text, pos, kMonthNames, 12, n == 3, month);
                    ++month;
                }
                break;
            case 'y':
                if (n <= 2) {
                    ok = ReadNumber(text, pos, minDigits, 2, year);
                    // Two-digit years fall between 1930 and 2029.
                    year += year < 30 ? 2000 : 1900;
                } else {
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
                    ok = ReadNumber(text, pos, width, width, value);
                } else if (!ReadNumber(text, pos, 1, width, value)) {
                    value = 0;
                }
                std::int64_t ticks = value;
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
                if (pos < text.size() && text[pos] == 'Z') {
                    ++pos;
                } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
                    const int sign = text[pos] == '-' ? -1 : 1;
                    ++pos;
                    int oh = 0, om = 0;
                    ok = ReadNumber(text, pos, 2, 2, oh) && pos < text.size() && text[pos] == ':';
                    if (ok) {
                        ++pos;
                        ok = ReadNumber(text, pos, 2, 2, om) && oh <= 14 && om <= 59;
                    }
                    offsetTicks = sign * (oh * kTicksPerHour + om * kTicksPerMinute);
                }
                break;
            }
        }
        if (!ok) {
            return std::nullopt;
        }
        i += n;
    }
    if (pos != text.size()) {
        return std::nullopt;
    }
    if (hour12 >= 0) {
        hour = hour12 % 12 + (pm == 1 ? 12 : 0);
    } else if (pm == 1 && hour < 12) {
        hour += 12;
    }
    auto value = FromParts(year, month, day, hour, minute, second);
    if (!value) {
        return std::nullopt;
    }
    const std::int64_t ticks = value->ticks_ + fractionTicks - offsetTicks;
    if (ticks < 0 || ticks > kMaxTicks) {
        return std::nullopt;
    }
    return DateTime(ticks);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || (text.front() >= '\t' && text.front() <= '\r'))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || (text.back() >= '\t' && text.back() <= '\r'))) {
        text.remove_suffix(1);
    }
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

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

void PrintTo(const DateTime& value, std::ostream* os) {
    *os << value.Format("yyyy-MM-dd HH:mm:ss.fffffff");
}

}  // namespace engine::text
