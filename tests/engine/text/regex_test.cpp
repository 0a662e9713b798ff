/*
 * Checks a regular expression class working on UTF-8 text: matching, groups, repeated matches and
 * replacement. Positions are byte offsets, but classes, case folding and "." work on whole code
 * points. A bad pattern doesn't throw; it leaves an object that reports an error and matches
 * nothing. A search that backtracks too long also ends as no match, with a logged warning, unless
 * the limit is switched off. Validation rules taken from the app, among them an e-mail rule that
 * also uses the IDNA conversion, test these features in combination.
 */
#include "engine/text/regex.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/text/idna.h"

namespace engine::text {
namespace {

// The app's e-mail rule: the domain after the first at sign is converted to its ASCII
// form first (a refused domain fails), then the pattern must match, ignoring case.
const char* const kEmailPattern =
    R"re(^(?(?=")("[^"]+?"@)|(([0-9a-z]((\.(?!\.))|[-!#\$%&'\*\+/=\?\^`\{\}\|~\w])*)(?<=[0-9a-z])@))(?(?=\[)(\[(\d{1,3}\.){3}\d{1,3}\])|(([0-9a-z][-\w]*[0-9a-z]*\.)+[a-z0-9]{2,17}))$)re";

// Works in two passes: a replacement rewrites the domain, then the full pattern judges the result.
// An address without an at sign passes the first step unchanged and is left for the second to
// refuse.
bool ValidateEmail(const std::string& address) {
    bool invalid = false;
    // The leftmost at sign wins, so a second one ends up in group 2 as part of the domain. The dot
    // doesn't match a line feed, so one final line feed stays outside the match and is kept in the
    // converted text.
    const Regex domain("(@)(.+)$");
    const std::string converted = domain.Replace(
        address,
        [&](const RegexMatch& m) {
            const auto ascii = Idna::ToAscii(m.Group(2).value);
            if (!ascii) {
                // The callback can only hand back replacement text, so failure is passed out
                // through the captured flag and the matched text is returned as it was.
                invalid = true;
                return m.Value();
            }
            return m.Group(1).value + *ascii;
        },
        1);
    // Must come before the pattern check. The pattern sets no length limit on inner labels, so a
    // label of 64 letters would otherwise be accepted.
    if (invalid) {
        return false;
    }
    const Regex email(kEmailPattern, RegexOptions::IgnoreCase);
    // An invalid pattern matches nothing, so without this check the rows that expect a refusal
    // would succeed for the wrong reason.
    EXPECT_TRUE(email.IsValid()) << email.Error();
    return email.IsMatch(converted);
}

// A pattern, its options, a text and whether the pattern is found in it.
struct PatternCase {
    const char* pattern;
    RegexOptions options;
    std::string text;
    bool match;
};

// Taking the array by reference lets the compiler deduce N, so callers pass their table without a
// count.
template <std::size_t N>
void ExpectMatches(const PatternCase (&cases)[N]) {
    for (const PatternCase& c : cases) {
        const Regex re(c.pattern, c.options);
        // On failure this returns from the helper alone; the calling test carries on.
        ASSERT_TRUE(re.IsValid()) << c.pattern << ": " << re.Error();
        EXPECT_EQ(re.IsMatch(c.text), c.match) << c.pattern << " on [" << c.text << "]";
    }
}

TEST(Regex, EmailPatternCompiles) {
    const Regex email(kEmailPattern, RegexOptions::IgnoreCase);
    EXPECT_TRUE(email.IsValid()) << email.Error();
}

TEST(Regex, EmailPatternAcceptsAndRefusesTheRuleExamples) {
    struct Case {
        std::string address;
        bool valid;
    };
    // The last label takes 2 to 17 letters or digits, so rows sit on both sides of each limit.
    // Numeric addresses are checked for one to three digits per part, not for range, hence 999 is
    // accepted. Quoted names need at least one character between the quotes. Dots in the local
    // part can't come first, last or in pairs: the start needs a letter or digit, a lookbehind
    // guards the end and a lookahead the pairs.
    const Case cases[] = {
        {"john.doe@example.com", true},
        {"john@example.com", true},
        {"JOHN.DOE@EXAMPLE.COM", true},
        {"a_b-c+d@mail.example.org", true},
        {"x@ab.co", true},
        {"x@example.abcdefghijklmnopq", true},   // last label of 17
        {"x@example.abcdefghijklmnopqr", false},  // 18
        {"x@example.c", false},                   // 1
        {"john..doe@example.com", false},
        {".john@example.com", false},
        {"john.@example.com", false},
        {"john@example", false},
        {"john@doe@example.com", false},
        {"john@example..com", false},
        {"user@[192.168.0.1]", true},
        {"user@[999.1.1.1]", true},
        {"user@[1.2.3]", false},
        {"\"john doe\"@example.com", true},
        {"\"\"@example.com", false},
        {"user@b\xC3\xBC" "cher.de", true},            // bücher.de: its ASCII form matches
        {"user@b\xC3\xBC" "cher.\xC3\xB1", false},     // non-ASCII last label: xn--ida has hyphens
        {"user@" + std::string(64, 'a') + ".com", false},
        {"john@example.com\n", true},  // "$" accepts one final line feed
        {"john@example.com\n\n", false},
        {"", false},
        {"plainaddress", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValidateEmail(c.address), c.valid) << c.address;
    }
}

TEST(Regex, OtherValidationRules) {
    const Regex name("^[a-zA-Z\xC3\x91\xC3\xB1\xC3\x81\xC3\x89\xC3\x8D\xC3\x93\xC3\x9A\xC3\xA1\xC3\xA9\xC3\xAD\xC3\xB3\xC3\xBA ]+$");
    const Regex user("^\\S+$");
    const Regex password("^\\S{5,}$");
    // The set is written as raw UTF-8 bytes, so this fails if the pattern isn't read properly.
    ASSERT_TRUE(name.IsValid()) << name.Error();
    struct Case {
        const Regex* rule;
        std::string text;
        bool match;
    };
    // Each row points at one of the three rules above, which lets them share one table. "$"
    // accepts a final line feed even though \S can't consume it. In the password rule a space
    // breaks the run, so "12 345" fails despite its six characters.
    const Case cases[] = {
        {&name, "José María", true},
        {&name, "\xC3\x91" "and\xC3\xBA", true},
        {&name, " ", true},
        {&name, "", false},
        {&name, "Ana-María", false},
        {&name, "O'Brien", false},
        {&name, "M\xC3\xBCller", false},  // ü is not in the set
        {&name, "jos\xC3\x89", true},
        {&user, "ab", true},
        {&user, "a b", false},
        {&user, "", false},
        {&user, "ab\n", true},
        {&user, "\xC3\xB1u", true},
        {&user, "a\xC2\xA0" "b", false},  // no-break space is white space
        {&password, "12345", true},
        {&password, "1234", false},
        {&password, "12 345", false},
        {&password, "\xC3\xB1\xC3\xB1\xC3\xB1\xC3\xB1\xC3\xB1", true},  // five code points
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.rule->IsMatch(c.text), c.match) << c.rule->Pattern() << " on [" << c.text << "]";
    }
}

TEST(Regex, GroupsAndNamedGroups) {
    const Regex date("(?<year>\\d{4})-(\\d{2})-(\\d{2})(x)?");
    ASSERT_TRUE(date.IsValid());
    const RegexMatch m = date.Match("due 2024-05-17!");
    ASSERT_TRUE(m.success);
    EXPECT_EQ(m.Value(), "2024-05-17");
    // Counted from zero in the whole text, after the four bytes of "due ".
    EXPECT_EQ(m.Index(), 4u);
    EXPECT_EQ(m.Length(), 10u);
    // Entry 0 is the whole match, followed by the four groups. The optional last group keeps its
    // entry although it took no part.
    ASSERT_EQ(m.groups.size(), 5u);
    EXPECT_EQ(m.Group("year").value, "2024");
    // The named group takes number 1 by its position. If named groups were numbered after the
    // others, this would be 17.
    EXPECT_EQ(m.Group(2).value, "05");
    EXPECT_FALSE(m.Group(4).success);
    // Asking for a number or name the pattern doesn't have gives an unsuccessful group, not an
    // error.
    EXPECT_FALSE(m.Group(9).success);
    EXPECT_FALSE(m.Group("missing").success);
    EXPECT_FALSE(date.Match("no date").success);
    // Starting at byte 1 leaves "024-05-17", which lacks the four digits of the year.
    EXPECT_FALSE(date.Match("2024-05-17", 1).success);
    // A start past the end of the text is no match.
    EXPECT_FALSE(date.Match("2024-05-17", 99).success);
}

TEST(Regex, UnicodeAwareClassesAndCase) {
    // Each feature is paired with a row where it must not apply, such as the same text without
    // IgnoreCase. The last two rows show that an invalid byte doesn't stop a search from going
    // past it, yet no "." matches it. The split literals keep the "a" of "and" from joining the
    // hexadecimal escape before it.
    const PatternCase cases[] = {
        {"^\\w+$", RegexOptions::None, "ñandú", true},
        {"^\\d+$", RegexOptions::None, "\xD9\xA3\xD9\xA4", true},  // Arabic-Indic digits
        {"^\xC3\xB1" "and$", RegexOptions::IgnoreCase, "\xC3\x91" "AND", true},
        {"^\xC3\xB1" "and$", RegexOptions::None, "\xC3\x91" "AND", false},
        {"^.$", RegexOptions::None, "\xF0\x9F\x98\x80", true},  // one code point
        {"(?<=@)b", RegexOptions::None, "a@b", true},
        {"(?<!@)b", RegexOptions::None, "a@b", false},
        {"^b$", RegexOptions::Multiline, "a\nb\nc", true},
        {"^b$", RegexOptions::None, "a\nb\nc", false},
        {"a.b", RegexOptions::None, "a\nb", false},
        {"a.b", RegexOptions::Singleline, "a\nb", true},
        {"b", RegexOptions::None, "a\xFF" "b", true},  // invalid bytes are skipped, not fatal
        {"^a.b$", RegexOptions::None, "a\xFF" "b", false},
    };
    ExpectMatches(cases);
}

TEST(Regex, MatchesWalksEveryMatchIncludingEmptyOnes) {
    const Regex digits("\\d+");
    const auto found = digits.Matches("a1b22c333");
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].Value(), "1");
    EXPECT_EQ(found[1].Value(), "22");
    EXPECT_EQ(found[2].Value(), "333");
    // The digits start at bytes 1, 3 and 6.
    EXPECT_EQ(found[2].Index(), 6u);

    const Regex star("x*");
    const auto empties = star.Matches("\xC3\xB1x");  // ñx
    std::vector<std::string> values;
    for (const auto& m : empties) {
        values.push_back(m.Value());
    }
    // The search finds nothing at byte 0, "x" at byte 2 and nothing again at the end, byte 3.
    // After an empty match it must step over both bytes of ñ; moving one byte would add a match
    // inside the character.
    EXPECT_EQ(values, (std::vector<std::string>{"", "x", ""}));
    EXPECT_TRUE(Regex("z").Matches("abc").empty());
}

TEST(Regex, ReplaceWithReferences) {
    struct Case {
        const char* pattern;
        const char* input;
        const char* replacement;
        int maxCount;
        const char* expected;
    };
    // A count of -1 means no limit and 0 means no replacement. Each "$$" yields one dollar sign,
    // so the two matches in "foo" give two. References to groups that don't exist stay in the text
    // as written. "$11" has no group 11 here and is read as group 1 followed by a 1. Empty matches
    // are replaced too, which puts a dash before, between and after the letters of "ab".
    const Case cases[] = {
        {"(\\w+)@(\\w+)", "ana@home bob@work", "$2:$1", -1, "home:ana work:bob"},
        {"(?<user>\\w+)@", "ana@home", "${user} at ", -1, "ana at home"},
        {"o", "foo boo", "0", 2, "f00 boo"},
        {"o", "foo", "[$0|$&]", -1, "f[o|o][o|o]"},
        {"o", "foo", "$$", -1, "f$$"},
        {"(o)", "foo", "$9", -1, "f$9$9"},
        {"(o)", "foo", "${nope}", -1, "f${nope}${nope}"},
        {"(o)", "foo", "$1" "1", -1, "fo1o1"},
        {"x*", "ab", "-", -1, "-a-b-"},
        {"o", "foo", "0", 0, "foo"},
    };
    for (const Case& c : cases) {
        const Regex re(c.pattern);
        EXPECT_EQ(re.Replace(c.input, c.replacement, c.maxCount), c.expected) << c.pattern << " -> " << c.replacement;
    }
    const Regex vowels("[aeiou]");
    // The callback runs once per match, and its returned text takes the place of the match.
    EXPECT_EQ(vowels.Replace("banana", [](const RegexMatch& m) { return "<" + m.Value() + ">"; }), "b<a>n<a>n<a>");
}

TEST(Regex, BadPatternsReportAnErrorAndNeverMatch) {
    // In order: an unclosed group, an unclosed set, a reversed range, a lookbehind of unbounded
    // length, a lone backslash and a condition that is not a valid test.
    const char* bad[] = {"(", "[a-", "a{2,1}", "(?<=a+)b", "\\", "(?(\")a|b)"};
    for (const char* pattern : bad) {
        const Regex re(pattern);
        EXPECT_FALSE(re.IsValid()) << pattern;
        EXPECT_NE(re.Error().find("at offset"), std::string::npos) << pattern << ": " << re.Error();
        EXPECT_FALSE(re.IsMatch("a"));
        EXPECT_FALSE(re.Match("ab").success);
        EXPECT_TRUE(re.Matches("ab").empty());
        // With an invalid pattern the input comes back unchanged.
        EXPECT_EQ(re.Replace("ab", "x"), "ab");
    }
    // The static form takes the text first and the pattern second, and a bad pattern is simply
    // false here too.
    EXPECT_FALSE(Regex::IsMatch("a", "("));
    EXPECT_TRUE(Regex::IsMatch("A", "a", RegexOptions::IgnoreCase));
}

TEST(Regex, RunawayBacktrackingEndsAsNoMatchWithAWarning) {
    std::vector<LogEntry> entries;
    // The sink captures the local vector by reference, so it must be removed before the vector
    // goes out of scope.
    const Log::SinkId sink = Log::AddSink([&](const LogEntry& e) { entries.push_back(e); });
    const Regex nested("^(a+)+$");
    // Forty a's can be split among the nested repeats in 2^39 ways, and the final "b" makes each
    // of them fail. The match limit cuts this short.
    EXPECT_FALSE(nested.IsMatch(std::string(40, 'a') + "b"));
    // Without the "b" the first greedy attempt succeeds, so this call adds no warning and the
    // count below stays at one.
    EXPECT_TRUE(nested.IsMatch(std::string(40, 'a')));
    // Done before the ASSERT, which may leave the test early.
    Log::RemoveSink(sink);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, LogLevel::Warning);
    EXPECT_NE(entries[0].message.find("match limit exceeded"), std::string::npos) << entries[0].message;
}

TEST(Regex, ShorthandClassesMeanWhatThePatternsExpect) {
    struct Case {
        const char* pattern;
        std::string text;
        bool match;
        const char* why;
    };
    // Word characters are letters, combining marks, decimal digits and connector punctuation such
    // as the low line. Other numbers, like ² or ½, are outside, so \W must accept them. The
    // shorthands must keep their meaning inside brackets, also negated ones. The closing rows
    // cover context: after an escaped backslash or between \Q and \E, the same letters are plain
    // text, and a "]" first in a set doesn't close it.
    const Case cases[] = {
        {"^\\w$", "a", true, "ASCII letter"},
        {"^\\w$", "\xC3\xB1", true, "n with tilde"},
        {"^\\w$", "\xD0\xB6", true, "Cyrillic letter"},
        {"^\\w$", "_", true, "low line is connector punctuation"},
        {"^\\w$", "\xE2\x80\xBF", true, "undertie is connector punctuation"},
        {"^\\w$", "7", true, "decimal digit"},
        {"^\\w$", "\xD9\xA3", true, "Arabic-Indic digit"},
        {"^\\w$", "\xCC\x81", true, "combining acute accent is a non-spacing mark"},
        {"^\\w+$", "e\xCC\x81", true, "letter plus combining accent"},
        {"^\\w$", "\xC2\xB2", false, "superscript two is not a decimal digit"},
        {"^\\w$", "\xC2\xBD", false, "vulgar half is not a decimal digit"},
        {"^\\w$", "\xE2\x85\xA0", false, "Roman numeral one is a letter number"},
        {"^\\w$", "-", false, "hyphen"},
        {"^\\w$", " ", false, "space"},
        {"^\\W$", "\xC2\xB2", true, "superscript two is a non-word character"},
        {"^\\W$", "\xCC\x81", false, "a combining accent is no non-word character"},
        {"^[\\w-]+$", "a-\xC3\xB1_\xCC\x81", true, "\\w inside brackets"},
        {"^[^\\w]$", "\xC2\xBD", true, "\\w inside negated brackets"},
        {"^[^\\w]$", "x", false, "\\w inside negated brackets"},
        {"^\\d$", "5", true, "ASCII digit"},
        {"^\\d$", "\xE0\xA5\xAA", true, "Devanagari digit"},
        {"^\\d$", "\xC2\xB2", false, "superscript two"},
        {"^\\d$", "\xC2\xBD", false, "vulgar half"},
        {"^\\D$", "\xC2\xB2", true, "superscript two is a non-digit"},
        {"^[\\d.]+$", "1.\xD9\xA3", true, "\\d inside brackets"},
        {"^\\s$", " ", true, "space"},
        {"^\\s$", "\t", true, "tab"},
        {"^\\s$", "\n", true, "line feed"},
        {"^\\s$", "\r", true, "carriage return"},
        {"^\\s$", "\x0B", true, "vertical tab"},
        {"^\\s$", "\x0C", true, "form feed"},
        {"^\\s$", "\xC2\x85", true, "next line"},
        {"^\\s$", "\xC2\xA0", true, "no-break space is a space separator"},
        {"^\\s$", "\xE2\x80\xA8", true, "line separator"},
        {"^\\s$", "\xE2\x80\xA9", true, "paragraph separator"},
        {"^\\s$", "\xE3\x80\x80", true, "ideographic space"},
        {"^\\s$", "\x1C", false, "file separator is a control, not a space"},
        {"^\\s$", "\xE2\x80\x8B", false, "zero width space is a format character"},
        {"^\\s$", "x", false, "letter"},
        {"^\\S+$", "a\xC2\x85" "b", false, "next line breaks a run of non-spaces"},
        {"^\\S+$", "a\xC2\xA0" "b", false, "no-break space breaks a run of non-spaces"},
        {"^[\\s,]+$", " ,\xC2\x85", true, "\\s inside brackets"},
        {"^\\\\w$", "\\w", true, "an escaped backslash is no class"},
        {"^[\\]\\w]+$", "]a", true, "an escaped bracket inside brackets"},
        {"^[]\\w]+$", "]a", true, "a bracket first in the class is literal"},
        {"^[[:alpha:]\\d]+$", "a1", true, "a POSIX class next to \\d"},
        {"^\\Q\\w\\E$", "\\w", true, "quoted text stays literal"},
    };
    for (const Case& c : cases) {
        const Regex re(c.pattern);
        ASSERT_TRUE(re.IsValid()) << c.pattern << ": " << re.Error();
        EXPECT_EQ(re.IsMatch(c.text), c.match) << c.pattern << " (" << c.why << ")";
    }
}

TEST(Regex, EscapesConditionalsLookBehindAndTheFinalLineFeed) {
    // When the condition sees a quote, the match is bound to the quoted branch, so an unclosed
    // quote fails. The lookbehind inspects the character just before the at sign and refuses the
    // low line there, though \w+ took it. "$" allows one final line feed but not the carriage
    // return before it, and \z allows neither.
    const PatternCase cases[] = {
        {"^\\u00F1$", RegexOptions::None, "\xC3\xB1", true},
        {"^\\u00f1$", RegexOptions::None, "n", false},
        {"^[\\u00C1-\\u00DA]+$", RegexOptions::None, "\xC3\x81\xC3\x9A", true},
        {"^\\u{1F600}$", RegexOptions::None, "\xF0\x9F\x98\x80", true},
        {"^\\x41$", RegexOptions::None, "A", true},
        {"^\\u00F1$", RegexOptions::IgnoreCase, "\xC3\x91", true},
        {"^(?(?=\")\"[^\"]+\"|[a-z]+)@$", RegexOptions::None, "\"a b\"@", true},
        {"^(?(?=\")\"[^\"]+\"|[a-z]+)@$", RegexOptions::None, "ab@", true},
        {"^(?(?=\")\"[^\"]+\"|[a-z]+)@$", RegexOptions::None, "\"ab@", false},
        {"^(?(?=\")\"[^\"]+\"|[a-z]+)@$", RegexOptions::None, "a b@", false},
        {"^\\w+(?<=[0-9a-z])@", RegexOptions::None, "ab1@", true},
        {"^\\w+(?<=[0-9a-z])@", RegexOptions::None, "ab_@", false},
        {"^ab$", RegexOptions::None, "ab\n", true},
        {"^ab$", RegexOptions::None, "ab\n\n", false},
        {"^ab$", RegexOptions::None, "ab\r\n", false},
        {"^ab\\z", RegexOptions::None, "ab\n", false},
    };
    ExpectMatches(cases);
    // A "\u" without four hexadecimal digits is the letter itself.
    EXPECT_TRUE(Regex("^\\u12$").IsMatch("u12"));
    // Reading the two digits as a character code would have matched this control character.
    EXPECT_FALSE(Regex("^\\u12$").IsMatch("\x12"));
}

TEST(Regex, WithoutMatchLimitALongSearchEndsWithTheTrueAnswer) {
    // The first branch backtracks about 2^23 times before it fails; the second matches.
    const std::string pattern = "^(?:(a+)+$|a+b)";
    const std::string text = std::string(23, 'a') + "b";
    std::vector<LogEntry> entries;
    const Log::SinkId sink = Log::AddSink([&](const LogEntry& e) { entries.push_back(e); });
    // Hitting the limit ends the whole search, so the second branch isn't reached and the answer
    // is false although the text does match.
    EXPECT_FALSE(Regex(pattern).IsMatch(text));
    ASSERT_EQ(entries.size(), 1u);
    // Cleared so that the final check counts just the warnings of the unlimited searches.
    entries.clear();
    const Regex unlimited(pattern, RegexOptions::NoMatchLimit);
    EXPECT_TRUE(unlimited.IsMatch(text));
    // The second branch takes the 23 a's and the "b", which is the complete text.
    EXPECT_EQ(unlimited.Match(text).Value(), text);
    EXPECT_TRUE(entries.empty());
    Log::RemoveSink(sink);
}

// Assigning to the original must replace what it refers to, not change the pattern in place, or
// the copy would start matching "c".
TEST(Regex, CopiesShareThePattern) {
    Regex original("b+");
    const Regex copy = original;
    original = Regex("c");
    EXPECT_EQ(copy.Match("abbb").Value(), "bbb");
    EXPECT_TRUE(original.IsMatch("c"));
}

}  // namespace
}  // namespace engine::text
