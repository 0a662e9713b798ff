/*
 * Runs the four checks of StringValidator over one table of UTF-8 samples and compares each answer
 * with the expected one. A row names its rule, and Check turns that name into the matching
 * validator call, so a new sample needs no more than a new row. Many rows sit on both sides of a
 * limit, such as four and five characters for a password or 17 and 18 for the last label of a
 * domain. A second test builds a long local part in a loop and asks for one acceptance and one
 * refusal.
 */
#include "src/accounts/string_validator.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ZeltorKorvo::StringValidator;

enum class Rule { Email, Name, Username, Password };

struct Case {
    Rule rule;
    // An owned string rather than a pointer, because the rows with the 63 and 64 character labels
    // are put together at run time.
    std::string text;
    bool valid;
    // Takes no part in the check; it is printed when the row fails.
    const char* why;
};

// The switch has no default, so a compiler that warns about unhandled enumerators can point here
// when a rule is added to Rule alone.
bool Check(const StringValidator& v, const Case& c) {
    switch (c.rule) {
        case Rule::Email: return v.ValidateEmail(c.text);
        case Rule::Name: return v.ValidateName(c.text);
        case Rule::Username: return v.ValidateUsername(c.text);
        case Rule::Password: return v.ValidatePassword(c.text);
    }
    // Reached only by a value outside the enumerators; it gives that path a result as well.
    return false;
}

TEST(StringValidator, RulesTable) {
    // A DNS label holds at most 63 octets, so these two lengths are the last one accepted and the
    // first one refused.
    const std::string label63(63, 'a');
    const std::string label64(64, 'a');
    // Letters outside ASCII are written as UTF-8 bytes. A literal is split where the next letter
    // is a hex digit: "\xAD" "a" ends the escape after AD, while "\xADa" would be read as one
    // escape too large for a char. The rows ending in line feeds fix that one is tolerated and two
    // are not, and that it does not count as a password character: "1234\n" is still too short.
    const Case cases[] = {
        {Rule::Name, "Jos\xC3\xA9 Mar\xC3\xAD" "a", true, "Spanish accents and a blank"},
        {Rule::Name, "\xC3\x91" "u\xC3\xB1" "ez", true, "capital and small n with tilde"},
        {Rule::Name, "\xC3\x81\xC3\x89\xC3\x8D\xC3\x93\xC3\x9A", true, "capital accented vowels"},
        {Rule::Name, " ", true, "one blank"},
        {Rule::Name, "", false, "empty"},
        {Rule::Name, "Ana-Mar\xC3\xAD" "a", false, "hyphen"},
        {Rule::Name, "O'Brien", false, "apostrophe"},
        {Rule::Name, "J. R.", false, "dot"},
        {Rule::Name, "Ana2", false, "digit"},
        {Rule::Name, "M\xC3\xBCller", false, "diaeresis"},
        {Rule::Name, "\xC3\x9C" "rsula", false, "capital diaeresis"},
        {Rule::Name, "Zo\xC3\xAB", false, "e with diaeresis"},
        {Rule::Name, "\xC3\xA7" "a", false, "c with cedilla"},
        {Rule::Name, "A\xCC\x81" "na", false, "a combining accent is not one of the letters"},
        {Rule::Name, "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", false, "Cyrillic"},
        {Rule::Name, "Ana\n", true, "a final line feed"},
        {Rule::Name, "Ana\t", false, "tab"},
        {Rule::Username, "ab", true, "two letters"},
        {Rule::Username, "\xC3\xB1" "and\xC3\xBA", true, "non-ASCII letters"},
        {Rule::Username, "a b", false, "blank inside"},
        {Rule::Username, "a\xC2\xA0" "b", false, "no-break space inside"},
        {Rule::Username, "a\xE2\x80\xA8" "b", false, "line separator inside"},
        {Rule::Username, "", false, "empty"},
        {Rule::Username, "ab\n", true, "a final line feed"},
        {Rule::Username, "ab\n\n", false, "two final line feeds"},
        {Rule::Password, "12345", true, "five digits"},
        {Rule::Password, "1234", false, "four digits"},
        {Rule::Password, "12 345", false, "a blank among them"},
        {Rule::Password, "1234\n", false, "four digits and a line feed"},
        {Rule::Password, "12345\n", true, "five digits and a final line feed"},
        {Rule::Password, "\xC3\xB1\xC3\xB1\xC3\xB1\xC3\xB1\xC3\xB1", true, "five code points in ten bytes"},
        {Rule::Password, "\xC3\xB1\xC3\xB1\xC3\xB1\xC3\xB1", false, "four code points in eight bytes"},
        {Rule::Email, "john.doe@example.com", true, "dot in the local part"},
        {Rule::Email, "JOHN.DOE@EXAMPLE.COM", true, "upper case"},
        {Rule::Email, "a_b-c+d~e@mail.example.org", true, "the other allowed signs"},
        {Rule::Email, "\xC3\xB6rjan@example.com", false, "a non-ASCII first letter"},
        {Rule::Email, "jo\xC3\xABl@example.com", true, "non-ASCII letter inside the local part"},
        {Rule::Email, "john..doe@example.com", false, "two dots in a row"},
        {Rule::Email, ".john@example.com", false, "dot at the start"},
        {Rule::Email, "john.@example.com", false, "dot at the end"},
        {Rule::Email, "john_@example.com", false, "underscore before the at sign"},
        {Rule::Email, "john@example", false, "domain without a dot"},
        {Rule::Email, "john@doe@example.com", false, "second at sign"},
        {Rule::Email, "john@example..com", false, "two dots in the domain"},
        {Rule::Email, "john", false, "no at sign"},
        {Rule::Email, "", false, "empty"},
        {Rule::Email, "\"john doe\"@example.com", true, "quoted local part with a blank"},
        {Rule::Email, "\"j@d\"@example.com", true, "quoted local part with an at sign"},
        {Rule::Email, "\"\"@example.com", false, "empty quotes"},
        {Rule::Email, "\"john@example.com", false, "unclosed quote"},
        {Rule::Email, "user@[192.168.0.1]", true, "address literal"},
        {Rule::Email, "user@[999.1.1.1]", true, "a group of digits may exceed 255"},
        {Rule::Email, "user@[1.2.3]", false, "three groups"},
        {Rule::Email, "user@[1.2.3.1234]", false, "four digits in a group"},
        {Rule::Email, "x@ab.co", true, "last label of 2"},
        {Rule::Email, "x@example.c", false, "last label of 1"},
        {Rule::Email, "x@example.abcdefghijklmnopq", true, "last label of 17"},
        {Rule::Email, "x@example.abcdefghijklmnopqr", false, "last label of 18"},
        {Rule::Email, "x@example.co-m", false, "hyphen in the last label"},
        {Rule::Email, "user@b\xC3\xBC" "cher.de", true, "internationalised domain"},
        {Rule::Email, "user@espa\xC3\xB1" "a.es", true, "internationalised domain with n tilde"},
        {Rule::Email, "user@b\xC3\xBC" "cher.\xC3\xB1", false, "non-ASCII last label turns into xn--ida"},
        {Rule::Email, "user@" + label63 + ".com", true, "label of 63"},
        {Rule::Email, "user@" + label64 + ".com", false, "over-long label"},
        {Rule::Email, "user@mail..example.com", false, "empty label"},
        {Rule::Email, "john@example.com\n", true, "a final line feed"},
        {Rule::Email, "john@example.com\n\n", false, "two final line feeds"},
        {Rule::Email, "john@example.com ", false, "a final blank"},
    };
    const StringValidator validator;
    for (const Case& c : cases) {
        // An expectation rather than an assertion, so one wrong row does not hide the rows after
        // it. The brackets make blanks and empty text visible in the message.
        EXPECT_EQ(Check(validator, c), c.valid) << "[" << c.text << "] " << c.why;
    }
}

TEST(StringValidator, ALongLocalPartEndsWithTheTrueAnswer) {
    // Backtracking over a long run of dots and letters must not be cut short.
    std::string local;
    // Forty rounds give 80 characters that end in a dot.
    for (int i = 0; i < 40; ++i) local += "a.";
    const StringValidator validator;
    // The added letter makes 81 characters in which each dot stands between two letters, so the
    // address is valid.
    EXPECT_TRUE(validator.ValidateEmail(local + "a@example.com"));
    // Without that letter the last dot touches the at sign. The mistake shows only at the end of
    // the run, so a backtracking matcher must exhaust its other ways through the run before it can
    // say no.
    EXPECT_FALSE(validator.ValidateEmail(local + "@example.com"));
}

}  // namespace
