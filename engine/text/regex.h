#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

enum class RegexOptions : unsigned {
    None = 0,
    IgnoreCase = 1u << 0,
    // "^" and "$" also match at line breaks inside the text.
    Multiline = 1u << 1,
    // "." also matches a line feed.
    Singleline = 1u << 2,
    // No backtracking limit: the match runs to its true end however long it takes. For
    // patterns whose input is short and whose answer must not depend on a limit.
    NoMatchLimit = 1u << 3,
};

constexpr RegexOptions operator|(RegexOptions a, RegexOptions b) {
    return static_cast<RegexOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr bool HasOption(RegexOptions set, RegexOptions option) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(option)) != 0;
}

// One capture group of a match. index and length are byte offsets into the input.
struct RegexGroup {
    bool success = false;
    std::size_t index = 0;
    std::size_t length = 0;
    std::string value;
};

// A match: group 0 is the whole match; groups that did not take part have success false.
struct RegexMatch {
    bool success = false;
    std::vector<RegexGroup> groups;
    std::vector<std::string> groupNames;  // by group number; "" for unnamed groups

    std::size_t Index() const { return groups.empty() ? 0 : groups[0].index; }
    std::size_t Length() const { return groups.empty() ? 0 : groups[0].length; }
    const std::string& Value() const;
    // An unsuccessful empty group for a number or name that does not exist.
    const RegexGroup& Group(std::size_t number) const;
    const RegexGroup& Group(std::string_view name) const;
};

// A compiled regular expression (PCRE2, UTF-8, Unicode properties, case folding over all
// scripts). The shorthand classes mean:
//   \w  a letter, a non-spacing mark, a decimal digit or connector punctuation
//       ([\p{L}\p{Mn}\p{Nd}\p{Pc}]: "_" and combining accents are word characters, "²" and
//       "½" are not);
//   \d  a decimal digit of any script (\p{Nd});
//   \s  tab, line feed, vertical tab, form feed, carriage return, U+0085 or a Unicode
//       separator (\p{Z});
// \W, \D and \S are their complements (inside a bracket class \W and \S keep the
// engine's own near meaning). \uXXXX, \u{X...} and \xHH name a code point (a "\u" without
// four hexadecimal digits is the letter u). "$" also
// matches before one final line feed. Conditionals are written (?(?=x)yes|no);
// look-behind works as written. Text that is not valid UTF-8 is matched as far as it is
// valid; invalid bytes never match. Copies share the compiled pattern.
class Regex {
public:
    explicit Regex(std::string_view pattern, RegexOptions options = RegexOptions::None);

    // False when the pattern did not compile; Error() then says why and where.
    bool IsValid() const { return code_ != nullptr; }
    const std::string& Error() const { return error_; }
    const std::string& Pattern() const { return pattern_; }

    // An invalid pattern never matches. Without NoMatchLimit a match that runs into the
    // engine's backtracking limit counts as no match (and logs a warning).
    bool IsMatch(std::string_view input) const;
    // The first match at or after byte offset startAt.
    RegexMatch Match(std::string_view input, std::size_t startAt = 0) const;
    // Every match, left to right, not overlapping; an empty match moves on by one
    // character.
    std::vector<RegexMatch> Matches(std::string_view input) const;

    // Replacement text: $1 or ${1} a group by number, ${name} by name, $0 or $& the whole
    // match, $$ a dollar sign; any other "$" stays. maxCount < 0 replaces every match.
    std::string Replace(std::string_view input, std::string_view replacement, int maxCount = -1) const;
    std::string Replace(std::string_view input, const std::function<std::string(const RegexMatch&)>& evaluator,
                        int maxCount = -1) const;

    static bool IsMatch(std::string_view input, std::string_view pattern,
                        RegexOptions options = RegexOptions::None);

    // The pattern as handed to the engine: the shorthand classes spelled out.
    static std::string Translate(std::string_view pattern);

private:
    struct Code;
    std::shared_ptr<Code> code_;
    std::string pattern_;
    std::string error_;
};

}  // namespace engine::text
