/*
 * Checks two percent-encoding styles, one for form bodies and one for URL components, together
 * with their decoders. Each sample is encoded both ways and each result decoded back to the input.
 * Strict decoding refuses a broken escape with an empty optional, while the lenient form decoder
 * copies it through.
 */
#include "engine/text/percent_encoding.h"

#include <gtest/gtest.h>

namespace engine::text {
namespace {

TEST(PercentEncoding, FormComponents) {
    struct Case {
        std::string in;
        std::string form;
        std::string component;
    };
    // The styles differ in three characters. Form encoding writes a space as "+", keeps "*" and
    // escapes "~"; component encoding writes %20, escapes "*" and keeps "~". Other text is escaped
    // byte by byte, so ñ takes two escapes.
    const Case cases[] = {
        {"abcXYZ019", "abcXYZ019", "abcXYZ019"},
        {"a b", "a+b", "a%20b"},
        {"-._*~", "-._*%7E", "-._%2A~"},
        {"a+b=c&d", "a%2Bb%3Dc%26d", "a%2Bb%3Dc%26d"},
        {"user@example.com", "user%40example.com", "user%40example.com"},
        {"\xC3\xB1/?#%", "%C3%B1%2F%3F%23%25", "%C3%B1%2F%3F%23%25"},
        {"line\nbreak", "line%0Abreak", "line%0Abreak"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PercentEncoding::EncodeFormComponent(c.in), c.form) << c.in;
        EXPECT_EQ(PercentEncoding::EncodeComponent(c.in), c.component) << c.in;
        EXPECT_EQ(PercentEncoding::DecodeFormComponent(c.form), c.in) << c.form;
        EXPECT_EQ(PercentEncoding::DecodeComponent(c.component), c.in) << c.component;
    }
}

TEST(PercentEncoding, FormBodyKeepsFieldOrder) {
    const std::vector<std::pair<std::string, std::string>> fields = {
        {"username", "ana maria"}, {"password", "p&ss=1"}, {"grant_type", "password"}};
    // Values are escaped before joining, so the "&" and "=" inside the password can't be taken for
    // separators.
    EXPECT_EQ(PercentEncoding::EncodeForm(fields), "username=ana+maria&password=p%26ss%3D1&grant_type=password");
    EXPECT_EQ(PercentEncoding::EncodeForm({}), "");
}

TEST(PercentEncoding, DecodeRefusesBrokenEscapes) {
    for (const char* text : {"%", "%4", "%G1", "abc%2", "%%"}) {
        EXPECT_FALSE(PercentEncoding::DecodeComponent(text).has_value()) << text;
        EXPECT_FALSE(PercentEncoding::DecodeFormComponent(text).has_value()) << text;
    }
    // Lower-case hexadecimal digits are accepted, and "+" becomes a space in the form style alone.
    EXPECT_EQ(PercentEncoding::DecodeComponent("a+b%2fc"), "a+b/c");
    EXPECT_EQ(PercentEncoding::DecodeFormComponent("a+b%2fc"), "a b/c");
}

TEST(PercentEncoding, LenientDecodeKeepsBrokenEscapesAndDecodesTheRest) {
    // In "%%41" the first percent sign isn't followed by two hexadecimal digits and stays, then
    // %41 becomes "A". A plus after a broken escape still turns into a space.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"%", "%"},         {"%4", "%4"},         {"%G1+x", "%G1 x"}, {"abc%2", "abc%2"},
        {"%%41", "%A"},     {"100%+sure", "100% sure"}, {"a+b%2fc", "a b/c"}, {"%41%4", "A%4"},
    };
    for (const auto& [text, decoded] : cases) {
        EXPECT_EQ(PercentEncoding::DecodeFormComponentLenient(text), decoded) << text;
    }
}

}  // namespace
}  // namespace engine::text
