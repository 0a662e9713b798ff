/*
 * Checks Base64 in both directions. Known pairs and a run of 256 byte values must survive encoding
 * followed by decoding, while malformed text must give an empty optional instead of partial bytes.
 * White space in the input is tolerated wherever it stands.
 */
#include "engine/text/base64.h"

#include <gtest/gtest.h>

namespace engine::text {
namespace {

TEST(Base64, Rfc4648Vectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(std::string_view(plain)), encoded);
        const auto decoded = Base64::DecodeToString(encoded);
        // Has to stop the test on an empty result, because the next check dereferences it.
        ASSERT_TRUE(decoded.has_value()) << encoded;
        EXPECT_EQ(*decoded, plain);
    }
}

TEST(Base64, AllByteValuesRoundTrip) {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 256; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(255 - i));
    }
    const std::string text = Base64::Encode(bytes);
    // 256 bytes are 85 groups of three plus one left over, so 86 groups of four characters: 344.
    EXPECT_EQ(text.size(), 344u);
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    // The bits 111111 111111 111011 111101 are 63, 63, 59 and 61, hence two slashes, 7 and 9.
    EXPECT_EQ(text.substr(0, 4), "//79");  // 0xFF 0xFE 0xFD
    EXPECT_EQ(Base64::Decode(text), bytes);
}

TEST(Base64, DecodeRefusesMalformedText) {
    const char* bad[] = {"Zg",   "Zg=",  "Z===", "=Zg=", "Zg==Zg==", "Zm9v!A==", "Zm-v", "Zm_v",
                         "Zg=a", "\xC3\xA9\xC3\xA9", "Zm9vY"};
    for (const char* text : bad) {
        EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
    }
    // White space between groups and inside them is skipped.
    EXPECT_EQ(Base64::DecodeToString("Zm9v\r\nYmFy"), "foobar");
    EXPECT_EQ(Base64::DecodeToString(" Zm 8= "), "fo");
}

}  // namespace
}  // namespace engine::text
