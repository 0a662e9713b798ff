#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::net {

// True for an address starting with "file://" (scheme case ignored).
bool IsFileUrl(std::string_view url);

// The local path of a file address: "file:///a/b%20c" and "file://localhost/a/b%20c" give
// "/a/b c" (percent-decoded, query and fragment dropped; "file:////a" keeps "//a").
// nullopt for any other form: another scheme, a host, a relative path, an encoded NUL.
std::optional<std::string> LocalPathFromFileUrl(std::string_view url);

}  // namespace engine::net
