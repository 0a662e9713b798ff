#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::text {

// Internationalized domain names, IDNA 2003 (RFC 3490 with Punycode, RFC 3492).
class Idna {
public:
    // The ASCII form of a UTF-8 domain name: labels with non-ASCII letters become
    // "xn--" labels after nameprep; all-ASCII names pass unchanged (letters keep their
    // case). nullopt, with the reason in *error, when the name is refused (an empty
    // label, a label longer than 63 characters, a forbidden character, invalid UTF-8).
    static std::optional<std::string> ToAscii(std::string_view domain, std::string* error = nullptr);
};

}  // namespace engine::text
