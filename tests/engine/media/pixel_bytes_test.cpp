/*
 * Tests a byte buffer that either makes its own block or takes over one made elsewhere, together
 * with the function that releases it. A counting release shows when the block is given back.
 */
#include "engine/media/pixel_bytes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <span>
#include <utility>

namespace engine::media {
namespace {

// Counts calls of CountingRelease; a test sets it to 0 before use.
int gReleased = 0;
void CountingRelease(void* block) {
    ++gReleased;
    std::free(block);
}

TEST(PixelBytes, MadeBytesHoldTheirValueAndAnEmptyBlockHasNone) {
    PixelBytes grey(6, 128);
    ASSERT_EQ(grey.size(), 6u);
    for (std::uint8_t b : grey) EXPECT_EQ(b, 128);
    grey.assign(3, 0);
    ASSERT_EQ(grey.size(), 3u);
    EXPECT_EQ(grey[2], 0);
    const std::span<const std::uint8_t> view = grey;
    EXPECT_EQ(view.size(), 3u);
    PixelBytes none(0, 7);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.begin(), none.end());
}

// A taken-over block is given back once, through its own release, whoever holds it last.
TEST(PixelBytes, AnAdoptedBlockIsReleasedOnceByItsLastHolder) {
    gReleased = 0;
    {
        auto* block = static_cast<std::uint8_t*>(std::malloc(4));
        block[0] = 9;
        PixelBytes first = PixelBytes::Adopt(block, 4, &CountingRelease);
        PixelBytes second = std::move(first);
        EXPECT_TRUE(first.empty());
        EXPECT_EQ(second.data(), block);
        EXPECT_EQ(second[0], 9);
        // third's own block is not tied to CountingRelease, so replacing it by the move leaves the
        // count at 0.
        PixelBytes third(2, 1);
        third = std::move(second);
        EXPECT_EQ(gReleased, 0);
        third.assign(1, 0);
        EXPECT_EQ(gReleased, 1) << "replaced: the block goes back";
    }
    // Still 1: no holder was left with the block at the end of the scope.
    EXPECT_EQ(gReleased, 1);
}

}  // namespace
}  // namespace engine::media
