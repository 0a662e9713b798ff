/*
 * Tests the picture codec's limits and its handling of wrong input: sizes are refused from the
 * header alone, encoders refuse buffers that do not match the size, and a small PNG survives
 * encoding and decoding unchanged.
 */
#include "engine/media/image_codec.h"

#include <gtest/gtest.h>

namespace engine::media {
namespace {

// Every byte is 200, alpha included, so a lossless round trip can be checked against 16 equal
// bytes.
std::vector<std::uint8_t> SmallPng() {
    const std::vector<std::uint8_t> rgba(2 * 2 * 4, 200);
    return ImageCodec::EncodePng(rgba, 2, 2);
}

// A PNG whose header announces width x height (the decoder checks no CRC).
std::vector<std::uint8_t> Announcing(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> png = SmallPng();
    // 33 bytes are the 8-byte signature and the whole IHDR chunk. The pixel data is cut off, so a
    // size within the limits must still fail as damaged.
    png.resize(33);
    for (int i = 0; i < 4; ++i) {
        // Width starts at byte 16 and height at byte 20, highest byte first: 8193 is stored as 0,
        // 0, 32, 1.
        png[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
    }
    return png;
}

TEST(ImageCodec, SizeLimitsAreCheckedBeforeDecoding) {
    struct Case {
        std::uint32_t width, height;
        const char* error;
    };
    const Case cases[] = {
        {20000, 1, "picture size 20000x1 is out of range"},
        {12000, 12000, "picture size 12000x12000 is out of range"},
        {8193, 16, "picture size 8193x16 is out of range"},          // one side past 8,192
        {4100, 4100, "picture size 4100x4100 is out of range"},      // sides fit, 16 Mi pixels do not
        {8, 8, "damaged picture"},                                    // within limits: cut-off data
    };
    for (const Case& c : cases) {
        DecodedImage image;
        std::string error;
        EXPECT_FALSE(ImageCodec::Decode(Announcing(c.width, c.height), 16384, &image, &error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(ImageCodec, EncodersRefuseBuffersOfTheWrongSize) {
    const std::vector<std::uint8_t> rgba(2 * 2 * 4, 0);
    // 16 bytes fill 2x2 pixels; 2x3 would need 24.
    EXPECT_TRUE(ImageCodec::EncodePng(rgba, 2, 3).empty());
    EXPECT_TRUE(ImageCodec::EncodeJpg(rgba, 0, 2, 75).empty());
    EXPECT_FALSE(ImageCodec::EncodeJpg(rgba, 2, 2, 500).empty()) << "quality is clamped, not refused";
    DecodedImage image;
    ASSERT_TRUE(ImageCodec::Decode(SmallPng(), 16384, &image));
    EXPECT_EQ(image.width, 2);
    EXPECT_EQ(std::vector<std::uint8_t>(image.rgba.begin(), image.rgba.end()), std::vector<std::uint8_t>(16, 200));
    EXPECT_FALSE(ImageCodec::Decode(SmallPng(), 16384, nullptr));
}

}  // namespace
}  // namespace engine::media
