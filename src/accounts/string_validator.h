#pragma once

#include <string>

namespace ZeltorKorvo {

// The input rules of the account forms: e-mail address, person's name, user name and
// password. Each check is a pure function of its text; any number of validators may
// exist. "$" in every rule also accepts one final line feed.
class StringValidator {
public:
    StringValidator() = default;
    virtual ~StringValidator() = default;
    StringValidator(const StringValidator&) = default;
    StringValidator& operator=(const StringValidator&) = default;

    // The domain after the first "@" is turned into its ASCII form (IDNA 2003; a refused
    // domain fails), then the address must match the e-mail rule, ignoring case: a quoted
    // or a dotted local part, and a bracketed dotted quad or labels ending in one of 2 to
    // 17 ASCII letters or digits.
    virtual bool ValidateEmail(const std::string& emailString) const;
    // ASCII letters, Ñ ñ Á É Í Ó Ú á é í ó ú and blanks, at least one character.
    virtual bool ValidateName(const std::string& name) const;
    // At least one character, none of them white space.
    virtual bool ValidateUsername(const std::string& username) const;
    // At least 5 characters, none of them white space.
    virtual bool ValidatePassword(const std::string& password) const;

    // The text without white space (any Unicode blank) at either end.
    static std::string Trimmed(const std::string& text);
};

}  // namespace ZeltorKorvo
