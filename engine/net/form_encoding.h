#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::net {

// Form fields in the order they are sent; a name may appear more than once.
using FormFields = std::vector<std::pair<std::string, std::string>>;

// Percent-encodes one name or value as HTML forms do: letters, digits and "*-._" stay,
// a blank becomes "+", every other byte becomes %XX (upper-case hex).
std::string FormEncode(std::string_view text);

// The application/x-www-form-urlencoded body: name=value pairs joined by "&", in order.
std::string EncodeForm(const FormFields& fields);

// The inverse of EncodeForm ("+" is a blank, a bad %-escape is kept as written).
FormFields DecodeForm(std::string_view body);

}  // namespace engine::net
