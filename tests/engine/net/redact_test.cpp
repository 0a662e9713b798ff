/*
 * Pins down what may reach the log when names, headers, forms, bodies, replies and whole requests
 * are passed through the masking functions. The checks climb from the rule on names, through the
 * functions that mask one kind of data, to the full text for a request. Masking replaces a value
 * with *** and leaves its name and position in place, so a log stays readable. Text labelled as
 * JSON that cannot be parsed is not shown: a body becomes ***, a reply is reduced to its length.
 * The tests share no state and send nothing over a network.
 */
#include "engine/net/redact.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/net/download_limits.h"

namespace {

using namespace engine::net;

TEST(Redact, SecretNames) {
    // Matching ignores case but needs the whole name: "passwords" and "token_type" below contain a
    // secret word and still count as harmless.
    for (const char* name : {"password", "client_secret", "access_token", "refresh_token", "token", "Password",
                             "ACCESS_TOKEN"}) {
        EXPECT_TRUE(IsSecretName(name)) << name;
    }
    for (const char* name : {"username", "token_type", "expires_in", "passwords", "", "grant_type"}) {
        EXPECT_FALSE(IsSecretName(name)) << name;
    }
}

TEST(Redact, AuthorizationHeaderValueIsMasked) {
    // The whole value goes, scheme included, so neither "Bearer" nor "Basic" survives. The name
    // keeps the case it was given.
    const HeaderList headers = {{"Authorization", "Bearer abc"}, {"authorization", "Basic eHk="},
                                {"accept-language", "en-US;q=0.8, es-US;q=0.2,"}};
    const HeaderList out = RedactHeaders(headers);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0], (std::pair<std::string, std::string>{"Authorization", "***"}));
    EXPECT_EQ(out[1].second, "***");
    EXPECT_EQ(out[2].second, "en-US;q=0.8, es-US;q=0.2,");
}

TEST(Redact, FormFieldsKeepOrderAndMaskSecrets) {
    // The name decides, not the value: grant_type keeps its value "password", while the field
    // called password is masked.
    const FormFields out = RedactForm({{"grant_type", "password"}, {"username", "ana"}, {"password", "hunter2"},
                                       {"refresh_token", "r1"}, {"client_secret", "s"}});
    const FormFields expected = {{"grant_type", "password"}, {"username", "ana"}, {"password", "***"},
                                 {"refresh_token", "***"}, {"client_secret", "***"}};
    EXPECT_EQ(out, expected);
}

TEST(Redact, BodiesByContentType) {
    struct Case {
        const char* body;
        const char* contentType;
        const char* expected;
    };
    // A secret name hides its whole value, even an object such as {"deep":1}. Broken or empty JSON
    // becomes *** because no fields can be told apart in it. A text/plain body is still masked
    // when it parses as JSON, but free text is returned as it is.
    const Case cases[] = {
        {R"({"username":"a","password":"p","nested":{"token":"t","list":[{"access_token":"x","n":1}]}})",
         "application/json", R"({"username":"a","password":"***","nested":{"token":"***","list":[{"access_token":"***","n":1}]}})"},
        {R"({"password":{"deep":1}})", "application/json; charset=utf-8", R"({"password":"***"})"},
        {R"({"password": "p")", "application/json", "***"},
        {"username=ana&password=p%26q&grant_type=password", "application/x-www-form-urlencoded",
         "username=ana&password=***&grant_type=password"},
        {R"({"refresh_token":"r"})", "text/plain", R"({"refresh_token":"***"})"},
        {"plain text with password=visible", "text/plain", "plain text with password=visible"},
        {"", "application/json", "***"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RedactBody(c.body, c.contentType), c.expected) << c.body;
    }
}

TEST(Redact, TokenEndpointReplyIsMaskedWhole) {
    const std::string reply = R"({"access_token":"a","token_type":"Bearer","expires_in":36000,"scope":"read"})";
    // The last argument marks a reply from the token endpoint. With true even the harmless fields
    // are dropped; with false the same text is masked field by field.
    EXPECT_EQ(RedactReply(reply, "application/json", true), "***");
    EXPECT_EQ(RedactReply(reply, "application/json", false),
              R"({"access_token":"***","token_type":"Bearer","expires_in":36000,"scope":"read"})");
}

// A reply that is not JSON may echo anything (a token, binary bytes): only its length is
// logged. A long JSON reply is cut to a short prefix.
TEST(Redact, RepliesAreLoggedAsAShortPrefixOrTheirLength) {
    EXPECT_EQ(RedactReply("<html>403 token=abc</html>", "text/html", false),
              "(a reply of 26 bytes that is not JSON)");
    // The explicit length keeps the zero byte and what follows it: 3 letters, the zero and 2 high
    // bytes make 6. A plain literal would stop at "tok".
    EXPECT_EQ(RedactReply(std::string("tok\0\xff\xfe", 6), "application/json", false),
              "(a reply of 6 bytes that is not JSON)");
    std::string longReply = "[";
    // The numbers 0 to 1999 take 6890 digits and 2000 commas. With the opening bracket and the
    // closing "0]" the reply is 8893 bytes, the full size the log line must still state after the
    // cut.
    for (int i = 0; i < 2000; ++i) longReply += std::to_string(i) + ",";
    longReply += "0]";
    const std::string logged = RedactReply(longReply, "application/json", false);
    EXPECT_EQ(logged.substr(0, 20), longReply.substr(0, 20));
    EXPECT_LT(logged.size(), engine::net::DownloadLimits::kLoggedBodyBytes + 40);
    EXPECT_NE(logged.find("(" + std::to_string(longReply.size()) + " bytes)"), std::string::npos) << logged;
}

// Secrets are masked at any depth, whichever reader takes the reply: a number past 64
// bits is left to the full parser.
TEST(Redact, NestedSecretsAreMaskedInEveryReply) {
    EXPECT_EQ(RedactReply(R"({"user": {"name": "a", "Token": "t"}, "list": [{"password": "p"}, 2.5, -3]})",
                          "application/json", false),
              R"({"user":{"name":"a","Token":"***"},"list":[{"password":"***"},2.5,-3]})");
    // The large number comes back in floating-point form and the blanks are gone, so a logged
    // reply is a rewritten copy and not the exact bytes received.
    EXPECT_EQ(RedactReply(R"({"big": 123456789012345678901234567890, "user": {"refresh_token": "r"}})",
                          "application/json", false),
              R"({"big":1.2345678901234568e+29,"user":{"refresh_token":"***"}})");
}

TEST(Redact, VeryDeepJsonIsMaskedWhole) {
    // The text is well-formed, with 5000 arrays around one object. The expected result is the full
    // mask, not a masked copy of the nesting.
    const std::string deep = std::string(5000, '[') + R"({"password":"p"})" + std::string(5000, ']');
    EXPECT_EQ(RedactJson(deep), "***");
}

TEST(Redact, RequestDescriptionHidesEverySecret) {
    auto request = WebRequest::PostForm("https://example.test/o/token/",
                                        {{"grant_type", "password"}, {"username", "u"}, {"password", "pw"}});
    request->SetRequestHeader("Authorization", "Basic c2VjcmV0");
    const std::string text = DescribeRequestForLog(*request);
    EXPECT_EQ(text,
              "POST https://example.test/o/token/\nAuthorization: ***\n\n"
              "grant_type=password&username=u&password=***");
    EXPECT_EQ(text.find("c2VjcmV0"), std::string::npos);
    // This search works because "password" itself does not contain the letters "pw"; a hit could
    // come just from the value.
    EXPECT_EQ(text.find("pw"), std::string::npos);

    // Without request headers the blank line follows the address directly. The body's content type
    // is not listed among the headers.
    auto json = WebRequest::Put("https://example.test/api/x/", R"({"token":"t1","a":1})", "application/json");
    EXPECT_EQ(DescribeRequestForLog(*json), "PUT https://example.test/api/x/\n\n{\"token\":\"***\",\"a\":1}");
}

}  // namespace
