/*
 * Checks a cache of painted textures whose pictures live as long as one engine run. Each test
 * hands the cache a painter that counts its calls, so the count tells a fresh painting from a kept
 * one, and a pixel read back tells whose picture came out. The harness opens and closes a run, so
 * its lifetime decides what may be shared.
 */
#include "src/games/shell/painted_textures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "engine/media/texture2d.h"
#include "engine/testing/harness.h"

namespace {

using ZeltorKorvo::UI::PaintedTextures;

// A painter that counts its calls and paints one pixel in `shade`.
PaintedTextures::Painter Counting(int* calls, float shade) {
    return [calls, shade] {
        ++*calls;
        auto texture = engine::media::Texture2D::Create(1, 1);
        texture->SetPixel(0, 0, engine::Color(shade, shade, shade, 1.0f));
        return texture;
    };
}

TEST(PaintedTextures, AKeyIsPaintedOncePerRunAndEachKeyHasItsOwnPicture) {
    engine::testing::Harness h;
    int calls = 0;
    const auto first = PaintedTextures::Get("test/grey", Counting(&calls, 0.5f));
    const auto again = PaintedTextures::Get("test/grey", Counting(&calls, 0.5f));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(first, again);
    const auto other = PaintedTextures::Get("test/white", Counting(&calls, 1.0f));
    EXPECT_EQ(calls, 2);
    EXPECT_NE(other, first);
    EXPECT_EQ(other->GetPixel32(0, 0), engine::Color32(255, 255, 255, 255));
    EXPECT_EQ(first->GetPixel32(0, 0), engine::Color32(engine::Color(0.5f, 0.5f, 0.5f, 1.0f)));
}

TEST(PaintedTextures, TheNextRunPaintsAnewAndOutsideARunNothingIsKept) {
    int calls = 0;
    std::optional<engine::testing::Harness> run;
    run.emplace();
    const auto first = PaintedTextures::Get("test/grey", Counting(&calls, 0.5f));
    // Ending the run drops the grey picture, so the same key with shade 0.25 has to call the
    // painter again instead of giving back the 0.5 texture.
    run.reset();
    run.emplace();
    const auto second = PaintedTextures::Get("test/grey", Counting(&calls, 0.25f));
    EXPECT_EQ(calls, 2);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->GetPixel32(0, 0), engine::Color32(engine::Color(0.25f, 0.25f, 0.25f, 1.0f)));
    run.reset();

    // With no run alive each call paints, which takes the count from 2 to 4 for one and the same
    // key.
    const auto outside = PaintedTextures::Get("test/grey", Counting(&calls, 0.5f));
    const auto outsideAgain = PaintedTextures::Get("test/grey", Counting(&calls, 0.5f));
    EXPECT_EQ(calls, 4);
    EXPECT_NE(outside, outsideAgain);
}

TEST(PaintedTextures, KeysTellApartValuesThatPrintAlike) {
    EXPECT_EQ(PaintedTextures::Key("fish", {engine::Color(0.3f, 0.75f, 0.95f, 1.0f)}, {1.0f}),
              PaintedTextures::Key("fish", {engine::Color(0.3f, 0.75f, 0.95f, 1.0f)}, {1.0f}));
    // The two floats are direct neighbours and look the same when printed to a few digits, so a
    // key made from rounded text would let them share one picture.
    EXPECT_NE(PaintedTextures::Key("fish", {0.3f}), PaintedTextures::Key("fish", {std::nextafter(0.3f, 1.0f)}));
    EXPECT_NE(PaintedTextures::Key("fish", {engine::Color(0.3f, 0.75f, 0.95f, 1.0f)}),
              PaintedTextures::Key("fish", {engine::Color(0.3f, 0.75f, 0.95f, 0.5f)}));
    EXPECT_NE(PaintedTextures::Key("fish", {1.0f}), PaintedTextures::Key("bubble", {1.0f}));
}

}  // namespace
