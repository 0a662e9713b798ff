/*
 * Checks account form input against regular expressions and trims it. Each rule is a
 * function-local static, built on first use and shared by all validators. An e-mail address first
 * has its domain converted to ASCII and is then matched as a whole; the other checks are a single
 * match.
 */
#include "src/accounts/string_validator.h"

#include "engine/text/char_class.h"
#include "engine/text/idna.h"
#include "engine/text/regex.h"
#include "engine/text/utf8.h"

namespace ZeltorKorvo {

namespace {

using engine::text::Regex;
using engine::text::RegexMatch;
using engine::text::RegexOptions;

const Regex& DomainPart() {
    static const Regex rule("(@)(.+)$");
    return rule;
}

const Regex& EmailRule() {
    static const Regex rule(
        R"re(^(?(?=")("[^"]+?"@)|(([0-9a-z]((\.(?!\.))|[-!#\$%&'\*\+/=\?\^`\{\}\|~\w])*)(?<=[0-9a-z])@))(?(?=\[)(\[(\d{1,3}\.){3}\d{1,3}\])|(([0-9a-z][-\w]*[0-9a-z]*\.)+[a-z0-9]{2,17}))$)re",
        RegexOptions::IgnoreCase | RegexOptions::NoMatchLimit);
    return rule;
}

const Regex& NameRule() {
    static const Regex rule(
        "^[a-zA-Z\\u00D1\\u00F1\\u00C1\\u00C9\\u00CD\\u00D3\\u00DA\\u00E1\\u00E9\\u00ED\\u00F3\\u00FA ]+$");
    return rule;
}

const Regex& UsernameRule() {
    static const Regex rule("^\\S+$");
    return rule;
}

const Regex& PasswordRule() {
    static const Regex rule("^\\S{5,}$");
    return rule;
}

}  // namespace

bool StringValidator::ValidateEmail(const std::string& emailString) const {
    bool invalid = false;
    const std::string converted = DomainPart().Replace(
        emailString,
        [&invalid](const RegexMatch& m) {
            const auto ascii = engine::text::Idna::ToAscii(m.Group(2).value);
            if (!ascii) {
                invalid = true;
                return m.Value();
            }
            return m.Group(1).value + *ascii;
        },
        1);
    // The flag is needed because a refused domain is put back unchanged and could still match the
    // rule.
    return !invalid && EmailRule().IsMatch(converted);
}

bool StringValidator::ValidateName(const std::string& name) const { return NameRule().IsMatch(name); }

bool StringValidator::ValidateUsername(const std::string& username) const { return UsernameRule().IsMatch(username); }

bool StringValidator::ValidatePassword(const std::string& password) const { return PasswordRule().IsMatch(password); }

// Works on code points, so a blank of several bytes is seen whole. For " Ana " begin stops at 1
// and end at 4, which keeps three characters; a text of blanks alone gives "".
std::string StringValidator::Trimmed(const std::string& text) {
    const std::u32string points = engine::text::Utf8::Decode(text);
    std::size_t begin = 0;
    std::size_t end = points.size();
    while (begin < end && engine::text::CharClass::IsWhiteSpace(points[begin])) ++begin;
    while (end > begin && engine::text::CharClass::IsWhiteSpace(points[end - 1])) --end;
    return engine::text::Utf8::Encode(std::u32string_view(points).substr(begin, end - begin));
}

}  // namespace ZeltorKorvo
