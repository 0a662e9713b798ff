/*
 * Checks the text shown for a failed HTTP status and the bare reason phrase behind it.
 */
#include "engine/net/http_status.h"

#include <gtest/gtest.h>

namespace {

TEST(HttpStatus, ErrorTextIsCodeBlankPhrase) {
    struct Case {
        long code;
        const char* text;
    };
    // Text starts at 400: 399, 200 and 0 give an empty string. A code from there up without a
    // known phrase, such as 499, gets "Unknown Error".
    const Case cases[] = {
        {400, "400 Bad Request"},       {401, "401 Unauthorized"},
        {403, "403 Forbidden"},         {404, "404 Not Found"},
        {405, "405 Method Not Allowed"}, {409, "409 Conflict"},
        {413, "413 Payload Too Large"}, {422, "422 Unprocessable Entity"},
        {429, "429 Too Many Requests"}, {500, "500 Internal Server Error"},
        {502, "502 Bad Gateway"},       {503, "503 Service Unavailable"},
        {504, "504 Gateway Timeout"},   {499, "499 Unknown Error"},
        {600, "600 Unknown Error"},     {399, ""},
        {200, ""},                      {0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::net::HttpErrorText(c.code), c.text) << c.code;
    }
    EXPECT_EQ(engine::net::ReasonPhrase(200), "OK");
    // The bare phrase has no such fallback.
    EXPECT_EQ(engine::net::ReasonPhrase(999), "");
}

}  // namespace
