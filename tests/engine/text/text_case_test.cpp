#include "engine/text/text_case.h"

#include <gtest/gtest.h>

namespace engine::text {
namespace {

TEST(TextCase, InvariantMappingCoversAllScripts) {
    struct Case {
        std::string in;
        std::string upper;
        std::string lower;
    };
    const Case cases[] = {
        {"Hello, World 1", "HELLO, WORLD 1", "hello, world 1"},
        {"ñandú", "ÑANDÚ", "ñandú"},  // ñandú
        {"\xCE\xB1\xCE\xB2\xCE\x93", "\xCE\x91\xCE\x92\xCE\x93", "\xCE\xB1\xCE\xB2\xCE\xB3"},  // αβΓ
        {"i", "I", "i"},  // no Turkish dotted I in the invariant culture
        {"\xC3\x9F", "\xC3\x9F", "\xC3\x9F"},  // ß has no one-character upper case
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextCase::ToUpper(c.in), c.upper) << c.in;
        EXPECT_EQ(TextCase::ToLower(c.in), c.lower) << c.in;
    }
    EXPECT_EQ(TextCase::ToUpper("a\xFF"), "A\xEF\xBF\xBD");
    EXPECT_TRUE(TextCase::EqualsIgnoreCase("\xC3\x91U", "\xC3\xB1u"));
    EXPECT_FALSE(TextCase::EqualsIgnoreCase("a", "b"));
}

}  // namespace
}  // namespace engine::text
