#pragma once

#include <string>
#include <string_view>

namespace engine::net {

// The standard reason phrase of an HTTP status code ("Not Found" for 404); empty for a
// code the table does not know.
std::string_view ReasonPhrase(long statusCode);

// The error text of a reply with status 400 or above: the code and its standard reason
// phrase joined by one blank ("403 Forbidden"); "Unknown Error" stands in for a missing
// phrase. Empty below 400. The server's own phrase is never used.
std::string HttpErrorText(long statusCode);

}  // namespace engine::net
