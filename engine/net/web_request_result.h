#pragma once

#include <ostream>
#include <string>

namespace engine::net {

// Where a web request stands. Transport failures and HTTP error statuses are kept apart.
enum class WebRequestResult {
    InProgress,           // not sent yet, or waiting for its reply
    Success,              // a reply with a status below 400 (and its content decoded, if asked)
    ConnectionError,      // no usable reply: name resolution, connection, TLS, I/O, a local file
    ProtocolError,        // a reply with a status of 400 or above
    DataProcessingError,  // a good reply whose content could not be decoded (picture, sound)
    Aborted,              // cancelled by Abort or by RequestPump::Reset; no callback runs
};

std::string ToString(WebRequestResult result);
void PrintTo(WebRequestResult result, std::ostream* os);

}  // namespace engine::net
