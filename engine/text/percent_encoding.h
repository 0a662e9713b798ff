#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::text {

// Percent encoding of UTF-8 text.
class PercentEncoding {
public:
    // One name or value of an HTML form body (application/x-www-form-urlencoded):
    // ASCII letters, digits and "*", "-", ".", "_" stay; a blank becomes "+"; every other
    // byte becomes "%XX" with upper-case hex digits.
    static std::string EncodeFormComponent(std::string_view text);
    // name=value pairs, each side encoded as above, joined by "&" in the given order.
    static std::string EncodeForm(const std::vector<std::pair<std::string, std::string>>& fields);
    // "+" reads as a blank, "%XX" as its byte; nullopt for a "%" without two hex digits.
    static std::optional<std::string> DecodeFormComponent(std::string_view text);
    // The same, leniently: a "%" without two hex digits stays as it is.
    static std::string DecodeFormComponentLenient(std::string_view text);

    // A URL component (RFC 3986): only the unreserved ASCII letters, digits and
    // "-", ".", "_", "~" stay; a blank becomes "%20".
    static std::string EncodeComponent(std::string_view text);
    // "%XX" as its byte, "+" stays "+"; nullopt for a "%" without two hex digits.
    static std::optional<std::string> DecodeComponent(std::string_view text);
};

}  // namespace engine::text
