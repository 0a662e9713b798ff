#include "tests/engine/net/blank_png.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>

#include "engine/media/texture2d.h"

namespace {

using engine::media::Texture2D;

// The hand-made picture the download tests serve decodes as a PNG of its size, every byte zero,
// whether its rows are shorter or longer than one back-reference and however the run ends.
TEST(BlankPng, DecodesToTransparentBlackPixelsOfItsSize) {
    struct Size {
        std::uint32_t width, height;
    };
    for (const Size size : {Size{1, 1}, Size{5, 3}, Size{64, 1}, Size{65, 2}, Size{300, 7}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        const std::string png = nettest::BlankPng(size.width, size.height);
        auto texture = Texture2D::FromEncoded(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()));
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->Width(), static_cast<int>(size.width));
        EXPECT_EQ(texture->Height(), static_cast<int>(size.height));
        std::span<const std::uint8_t> pixels = texture->RawData();
        EXPECT_EQ(pixels.size(), 4u * size.width * size.height);
        EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](std::uint8_t b) { return b == 0; }));
    }
}

}  // namespace
