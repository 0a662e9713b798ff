#pragma once

#include <string>

namespace engine::net {

// The error text of a failed libcurl transfer (a CURLcode): kCannotResolveHost for a
// failed name resolution, kCannotConnectHost for a refused or unreachable connection,
// else a short description ("Unable to complete SSL connection", ...).
std::string TransportErrorText(int curlCode);

}  // namespace engine::net
