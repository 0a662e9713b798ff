// A picture as a texture of its own.
#include "src/authoring/sprite_texture.h"

#include <gtest/gtest.h>

#include "engine/media/texture2d.h"
#include "engine/media/sprite.h"

namespace {

using ZeltorKorvo::Panels::SpriteTexture;

// Each pixel carries its own position, ten times x in red and ten times y in green, so a shifted
// copy shows. The values fit a byte only up to a coordinate of 25.
std::shared_ptr<engine::media::Texture2D> Checker(int w, int h) {
    auto t = engine::media::Texture2D::Create(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) t->SetPixel32(x, y, engine::Color32(static_cast<std::uint8_t>(x * 10), static_cast<std::uint8_t>(y * 10), 0, 255));
    }
    return t;
}

TEST(SpriteTextureTest, AWholeTextureIsTakenAsItIsAndAPartIsCopied) {
    auto texture = Checker(8, 6);
    auto whole = engine::media::Sprite::FromTexture(texture);
    // Compares addresses: a sprite over the whole texture gives back that same texture, not an
    // equal copy.
    EXPECT_EQ(SpriteTexture::TextureFromSprite(whole.get()).get(), texture.get());

    // Same width, lower height: a part, not the whole.
    auto strip = engine::media::Sprite::Create(texture, engine::Rect(0, 0, 8, 2));
    strip->name = "strip";
    auto copied = SpriteTexture::TextureFromSprite(strip.get());
    ASSERT_TRUE(copied);
    EXPECT_NE(copied.get(), texture.get());
    EXPECT_EQ(copied->Width(), 8);
    EXPECT_EQ(copied->Height(), 2);
    EXPECT_EQ(copied->name, "strip");

    auto corner = engine::media::Sprite::Create(texture, engine::Rect(2, 0, 3, 2));
    auto part = SpriteTexture::TextureFromSprite(corner.get());
    ASSERT_TRUE(part);
    // Fatal, as the loops below index by this size.
    ASSERT_EQ(part->Width(), 3);
    ASSERT_EQ(part->Height(), 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            // The rectangle counts from the bottom and the pixel rows from the top: height 2 at y
            // 0 of 6 rows starts at row 6 - 0 - 2 = 4. The first pixel is therefore index 4 * 8 +
            // 2 = 34.
            const engine::Color32 expected = texture->GetPixels32()[static_cast<std::size_t>((4 + y) * 8 + 2 + x)];
            const engine::Color32 got = part->GetPixels32()[static_cast<std::size_t>(y * 3 + x)];
            EXPECT_EQ(got.r, expected.r) << x << "," << y;
            EXPECT_EQ(got.g, expected.g) << x << "," << y;
        }
    }
    EXPECT_EQ(SpriteTexture::TextureFromSprite(nullptr), nullptr);
}

}  // namespace
