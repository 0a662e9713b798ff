// The software rasterizer on its own: depth, clipping at the near plane, texture
// coordinates across depth, fog and blending, checked pixel by pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <random>
#include <span>
#include <vector>

#include "engine/media/texture2d.h"
#include "engine/render/raster/rasterizer.h"
#include "engine/render/raster/solid_spans.h"

namespace engine::render {
namespace {

constexpr Color32 kClear{0, 0, 0, 255};

RasterView View(bool orthographic = false) {
    RasterView v;
    v.width = 100;
    v.height = 100;
    v.orthographic = orthographic;
    v.halfWidth = orthographic ? 10.0f : 1.0f;  // 90 degrees across in perspective
    v.halfHeight = orthographic ? 10.0f : 1.0f;
    v.nearPlane = 0.5f;
    v.farPlane = 100.0f;
    return v;
}

// A square facing the camera, `half` wide each way, at distance z.
void Square(Rasterizer& r, float half, float z, const Color& color, float fog = 0.0f) {
    RasterVertex a{{-half, -half, z}, {0, 0}, fog}, b{{half, -half, z}, {1, 0}, fog}, c{{half, half, z}, {1, 1}, fog},
        d{{-half, half, z}, {0, 1}, fog};
    RasterShade s{color, nullptr, Color::Blue()};
    r.DrawTriangle(a, b, c, s);
    r.DrawTriangle(a, c, d, s);
}

TEST(Rasterizer, TheNearerSurfaceWinsWhicheverIsDrawnFirst) {
    for (bool nearFirst : {true, false}) {
        Rasterizer r;
        r.Begin(View(), kClear);
        if (nearFirst) Square(r, 1.0f, 5.0f, Color::Red());
        Square(r, 8.0f, 10.0f, Color::Green());
        if (!nearFirst) Square(r, 1.0f, 5.0f, Color::Red());
        EXPECT_EQ(r.PixelAt(50, 50), (Color32{255, 0, 0, 255})) << "near first: " << nearFirst;
        EXPECT_EQ(r.PixelAt(15, 15), (Color32{0, 255, 0, 255})) << "near first: " << nearFirst;
    }
}

TEST(Rasterizer, OrthographicViewsAreDepthTestedToo) {
    Rasterizer r;
    r.Begin(View(true), kClear);
    Square(r, 2.0f, 3.0f, Color::Red());
    Square(r, 5.0f, 9.0f, Color::Green());
    EXPECT_EQ(r.PixelAt(50, 50), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(r.PixelAt(50, 30), (Color32{0, 255, 0, 255}));  // 2 units = 10 px from the centre
    EXPECT_EQ(r.PixelAt(50, 10), kClear);
}

// A floor one unit below the eye from `fromZ` to 10 units ahead.
void Floor(Rasterizer& r, float fromZ, const media::Texture2D* texture = nullptr) {
    RasterVertex a{{-5, -1, fromZ}, {0, 0}, 0}, b{{5, -1, fromZ}, {1, 0}, 0}, c{{5, -1, 10}, {1, 1}, 0},
        d{{-5, -1, 10}, {0, 1}, 0};
    RasterShade s{Color::White(), texture, Color::White()};
    r.DrawTriangle(a, b, c, s);
    r.DrawTriangle(a, c, d, s);
}

TEST(Rasterizer, TrianglesCrossingTheNearPlaneAreClippedNotDropped) {
    for (float fromZ : {0.1f, -5.0f}) {
        Rasterizer r;
        r.Begin(View(), kClear);
        Floor(r, fromZ);
        // The bottom row looks down at the floor about one unit ahead: it is covered.
        EXPECT_EQ(r.PixelAt(50, 99), (Color32{255, 255, 255, 255})) << fromZ;
        EXPECT_EQ(r.PixelAt(2, 99), (Color32{255, 255, 255, 255})) << fromZ;
        // The floor stays below the horizon: points behind the eye do not fold over the top.
        for (int row = 0; row < 50; ++row) EXPECT_EQ(r.PixelAt(50, row), kClear) << fromZ << " row " << row;
        EXPECT_GE(r.FilledTriangles(), 2);
    }
}

TEST(Rasterizer, TrianglesWhollyBehindOrPastTheFarPlaneDrawNothing) {
    Rasterizer r;
    r.Begin(View(), kClear);
    Square(r, 1.0f, -3.0f, Color::Red());
    Square(r, 1.0f, 200.0f, Color::Red());
    EXPECT_EQ(r.FilledTriangles(), 0);
    EXPECT_EQ(r.PixelAt(50, 50), kClear);
}

TEST(Rasterizer, TextureCoordinatesFollowPerspective) {
    // Red for the nearer half of the floor (v below 0.5), blue for the farther half: the
    // change is at z = 5.5, which the row 1 / 4.5 below the centre sees.
    auto texture = media::Texture2D::Create(1, 2);
    texture->SetPixel32(0, 1, {255, 0, 0, 255});  // bottom row: v 0..0.5
    texture->SetPixel32(0, 0, {0, 0, 255, 255});
    Rasterizer r;
    r.Begin(View(), kClear);
    Floor(r, 1.0f, texture.get());
    // Row 65 looks at z = 3.3 (red); straight interpolation across the screen would give blue.
    EXPECT_EQ(r.PixelAt(50, 65), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(r.PixelAt(50, 58), (Color32{0, 0, 255, 255}));  // z = 6.25
}

TEST(Rasterizer, FogBlendsTowardsItsColour) {
    Rasterizer r;
    r.Begin(View(), kClear);
    Square(r, 8.0f, 10.0f, Color::Red(), 0.5f);
    Color32 half = r.PixelAt(50, 50);
    EXPECT_NEAR(half.r, 128, 1);
    EXPECT_EQ(half.g, 0);
    EXPECT_NEAR(half.b, 128, 1);
    r.Begin(View(), kClear);
    Square(r, 8.0f, 10.0f, Color::Red(), 1.0f);
    EXPECT_EQ(r.PixelAt(50, 50), (Color32{0, 0, 255, 255}));
}

TEST(Rasterizer, SeeThroughPixelsBlendAndFaintOnesDoNotHideWhatComesLater) {
    Rasterizer r;
    r.Begin(View(), kClear);
    Square(r, 8.0f, 10.0f, Color::Red());
    Square(r, 1.0f, 5.0f, Color(0, 1, 0, 0.25f));  // faint, in front
    Color32 mixed = r.PixelAt(50, 50);
    EXPECT_NEAR(mixed.r, 191, 1);
    EXPECT_NEAR(mixed.g, 64, 1);
    // The faint square kept no depth: a surface between the two still shows.
    Square(r, 1.0f, 7.0f, Color::Blue());
    EXPECT_EQ(r.PixelAt(50, 50), (Color32{0, 0, 255, 255}));
}

// A faint surface with nothing behind it blends over the clear colour and keeps no depth:
// what comes later behind it shows through, and the clear around it is untouched.
TEST(Rasterizer, AFaintSurfaceOverNothingBlendsOverTheClear) {
    Rasterizer r;
    r.Begin(View(), Color32{0, 0, 200, 255});
    Square(r, 1.0f, 5.0f, Color(0, 1, 0, 0.25f));
    Color32 faint = r.PixelAt(50, 50);
    EXPECT_NEAR(faint.g, 64, 1);
    EXPECT_NEAR(faint.b, 150, 1);
    EXPECT_EQ(r.PixelAt(5, 5), (Color32{0, 0, 200, 255}));
    Square(r, 1.0f, 9.0f, Color::Red());
    EXPECT_EQ(r.PixelAt(50, 50), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(r.PixelAt(5, 5), (Color32{0, 0, 200, 255}));
}

TEST(Rasterizer, BeginClearsColourAndDepth) {
    Rasterizer r;
    r.Begin(View(), kClear);
    Square(r, 1.0f, 1.0f, Color::Red());
    r.Begin(View(), Color32{1, 2, 3, 4});
    EXPECT_EQ(r.PixelAt(50, 50), (Color32{1, 2, 3, 4}));
    Square(r, 1.0f, 50.0f, Color::Green());  // far, but the old near depth is gone
    EXPECT_EQ(r.PixelAt(50, 50), (Color32{0, 255, 0, 255}));
}

// However the drawing is split (read after every triangle, or once at the end), each pixel
// sees the same triangles in the same order: the pictures and their counts of covered
// pixels are equal, and a surface
// covering the view fills every row of a tall picture.
TEST(Rasterizer, APictureReadOnceEqualsOneReadAfterEveryTriangle) {
    RasterView tall = View();
    tall.height = 300;
    tall.halfHeight = 3.0f;
    struct Layer {
        float half, z;
        Color color;
    };
    const Layer layers[] = {
        {100.0f, 30.0f, Color(0.2f, 0.3f, 0.4f, 1.0f)}, {1.0f, 5.0f, Color::Red()},
        {2.0f, 6.0f, Color(0.0f, 1.0f, 0.0f, 0.6f)},   {0.5f, 2.0f, Color(0.0f, 0.0f, 1.0f, 0.3f)},
        {3.0f, 4.0f, Color(1.0f, 1.0f, 0.0f, 0.8f)},
    };
    Rasterizer stepwise, once;
    stepwise.Begin(tall, kClear);
    once.Begin(tall, kClear);
    for (const Layer& l : layers) {
        Square(stepwise, l.half, l.z, l.color);
        (void)stepwise.PixelAt(0, 0);
        Square(once, l.half, l.z, l.color);
    }
    int different = 0, background = 0;
    for (int row = 0; row < tall.height; ++row) {
        for (int x = 0; x < tall.width; ++x) {
            different += stepwise.PixelAt(x, row) == once.PixelAt(x, row) ? 0 : 1;
        }
        background += once.PixelAt(3, row) == kClear ? 1 : 0;
    }
    EXPECT_EQ(different, 0);
    EXPECT_EQ(stepwise.CoveredPixels(), once.CoveredPixels()) << "a picture drawn again counts its pixels once";
    EXPECT_EQ(background, 0) << "rows the view-wide square left undrawn";
    const Color32 ground = once.PixelAt(3, 3);
    EXPECT_NEAR(ground.r, 51, 1);
    EXPECT_NEAR(ground.g, 77, 1);
    EXPECT_NEAR(ground.b, 102, 1);
    // The see-through layers before the red square tint it.
    const Color32 centre = once.PixelAt(50, 150);
    EXPECT_NE(centre, (Color32{255, 0, 0, 255}));
    EXPECT_GT(centre.r, 100);
    EXPECT_EQ(once.FilledTriangles(), 2 * static_cast<int>(std::size(layers)));
}

// The loops for any processor and those for one with eight-wide instructions fill the
// same pixels: triangles of one colour and textured, faded and clear, slivers and wide
// ones, crossing bands and the picture's edges.
TEST(Rasterizer, TheFourAndEightWideLoopsDrawTheSamePicture) {
    if (SolidSpans::Widest() != SolidSpans::Width::Eight) GTEST_SKIP() << "this processor runs four at a time only";
    auto texture = media::Texture2D::Create(3, 2);
    for (int i = 0; i < 6; ++i) texture->SetPixel32(i % 3, i / 3, Color32(static_cast<std::uint8_t>(40 * i), 200, 90, 255));
    RasterView view = View();
    view.width = 173;
    view.height = 131;
    std::mt19937 random(5);
    std::uniform_real_distribution<float> across(-1.6f, 1.6f), depth(0.6f, 12.0f), unit(0.0f, 1.0f);
    std::vector<RasterVertex> corners;
    std::vector<RasterShade> shades;
    for (int t = 0; t < 300; ++t) {
        for (int k = 0; k < 3; ++k) {
            const float z = depth(random);
            corners.push_back({{across(random) * z, across(random) * z, z}, {unit(random) * 3.0f, unit(random)},
                               t % 3 == 0 ? 0.0f : unit(random) * 1.4f - 0.2f});
        }
        const float alpha = t % 5 == 0 ? 0.5f : 1.0f;
        shades.push_back({Color(unit(random), unit(random), unit(random), alpha), t % 4 == 0 ? texture.get() : nullptr,
                          Color(0.3f, 0.4f, 0.9f, 1.0f)});
    }
    Rasterizer four, eight;
    four.UseWidth(SolidSpans::Width::Four);
    eight.UseWidth(SolidSpans::Width::Eight);
    for (Rasterizer* r : {&four, &eight}) {
        r->Begin(view, kClear, RasterLayout::Argb);
        for (std::size_t t = 0; t < shades.size(); ++t) {
            r->DrawTriangle(corners[3 * t], corners[3 * t + 1], corners[3 * t + 2], shades[t]);
        }
    }
    const auto a = four.Pixels(), b = eight.Pixels();
    ASSERT_EQ(a.size(), b.size());
    std::size_t different = 0;
    for (std::size_t i = 0; i < a.size(); ++i) different += a[i] == b[i] ? 0 : 1;
    EXPECT_EQ(different, 0u);
    EXPECT_EQ(four.CoveredPixels(), eight.CoveredPixels());
    EXPECT_GT(four.CoveredPixels(), static_cast<long long>(view.width) * view.height) << "the triangles overlap";
}


// Both layouts hold the same picture: the word layout only swaps red and blue in memory.
TEST(Rasterizer, TheWordLayoutHoldsTheSamePictureWithRedAndBlueSwapped) {
    auto texture = media::Texture2D::Create(2, 2);
    texture->SetPixel32(0, 0, {250, 10, 60, 255});
    texture->SetPixel32(1, 0, {20, 200, 90, 255});
    texture->SetPixel32(0, 1, {30, 40, 220, 120});
    texture->SetPixel32(1, 1, {180, 170, 0, 255});
    const Color32 clear{10, 20, 200, 255};
    Rasterizer rgba, argb;
    rgba.Begin(View(), clear, RasterLayout::Rgba);
    argb.Begin(View(), clear, RasterLayout::Argb);
    for (Rasterizer* r : {&rgba, &argb}) {
        Square(*r, 6.0f, 12.0f, Color(0.9f, 0.4f, 0.1f, 1.0f), 0.3f);
        Floor(*r, 1.0f, texture.get());
        Square(*r, 1.0f, 4.0f, Color(0.1f, 0.8f, 0.3f, 0.6f));
    }
    EXPECT_EQ(argb.layout(), RasterLayout::Argb);
    std::span<const std::uint8_t> a = rgba.Pixels(), b = argb.Pixels();
    ASSERT_EQ(a.size(), 100u * 100u * 4u);
    ASSERT_EQ(b.size(), a.size());
    int different = 0, unlike = 0;
    for (std::size_t i = 0; i < a.size(); i += 4) {
        different += (a[i] == b[i + 2] && a[i + 1] == b[i + 1] && a[i + 2] == b[i] && a[i + 3] == b[i + 3]) ? 0 : 1;
    }
    for (int row = 0; row < 100; ++row) {
        for (int x = 0; x < 100; ++x) unlike += rgba.PixelAt(x, row) == argb.PixelAt(x, row) ? 0 : 1;
    }
    EXPECT_EQ(different, 0);
    EXPECT_EQ(unlike, 0);
    // Colours read as red, green, blue and alpha whatever the layout.
    EXPECT_EQ(argb.PixelAt(2, 2), clear);
    EXPECT_EQ(b[2], 10);  // red is the third byte of a word
    EXPECT_EQ(b[0], 200);
}

// An orthographic rectangle over whole pixels `from` .. `from + count - 1` of rows 10..12.
void Bar(Rasterizer& r, int from, int count, const Color& color, float fogLeft, float fogRight,
         const media::Texture2D* texture = nullptr) {
    // 10 units across 100 pixels, x = 0 at pixel 50; y from row 10 to row 13.
    auto at = [](float px) { return (px - 50.0f) / 5.0f; };
    const float x0 = at(static_cast<float>(from)), x1 = at(static_cast<float>(from + count));
    const float top = (50.0f - 10.0f) / 5.0f, bottom = (50.0f - 13.0f) / 5.0f;
    RasterVertex a{{x0, bottom, 5}, {0, 0}, fogLeft}, b{{x1, bottom, 5}, {1, 0}, fogRight},
        c{{x1, top, 5}, {1, 1}, fogRight}, d{{x0, top, 5}, {0, 1}, fogLeft};
    RasterShade s{color, texture, Color(0.1f, 0.2f, 1.0f, 1.0f)};
    r.DrawTriangle(a, b, c, s);
    r.DrawTriangle(a, c, d, s);
}

// Spans of every length and at the picture's right edge colour exactly their pixels, with
// or without fog, and what lies beside them keeps its colour.
TEST(Rasterizer, SpansOfEveryLengthColourExactlyTheirPixels) {
    struct Case {
        int from, count;
        float fog;
    };
    const Case cases[] = {{20, 1, 0}, {20, 2, 0}, {21, 3, 0}, {22, 4, 0}, {23, 5, 0}, {20, 7, 0},
                          {19, 9, 0}, {99, 1, 0}, {93, 7, 0}, {0, 100, 0}, {20, 1, 0.25f}, {21, 3, 0.25f},
                          {22, 6, 0.25f}, {95, 5, 0.25f}, {0, 100, 0.25f}};
    for (const Case& c : cases) {
        Rasterizer r;
        r.Begin(View(true), kClear);
        Bar(r, c.from, c.count, Color::Red(), c.fog, c.fog);
        const Color32 expected = c.fog > 0.0f ? Color32{198, 13, 64, 255} : Color32{255, 0, 0, 255};
        for (int row : {9, 10, 12, 13}) {
            const bool inside = row >= 10 && row <= 12;
            for (int x = 0; x < 100; ++x) {
                const bool covered = inside && x >= c.from && x < c.from + c.count;
                ASSERT_EQ(r.PixelAt(x, row), covered ? expected : kClear)
                    << "from " << c.from << " count " << c.count << " fog " << c.fog << " at " << x << "," << row;
            }
        }
        // Pixels on the shared diagonal count for both triangles.
        EXPECT_GE(r.CoveredPixels(), 3LL * c.count);
    }
}

// Fog across a span gives each pixel the same colour whether the surface is one colour
// (shaded several pixels at a time) or a white texture times that colour (pixel by pixel).
TEST(Rasterizer, FogAcrossASpanIsTheSameForOneColourAndForATexture) {
    auto white = media::Texture2D::Create(1, 1);
    white->SetPixel32(0, 0, {255, 255, 255, 255});
    const Color colour(0.8f, 0.35f, 0.05f, 1.0f);
    for (int count : {5, 37, 100}) {
        Rasterizer plain, textured;
        for (Rasterizer* r : {&plain, &textured}) r->Begin(View(true), kClear, RasterLayout::Argb);
        // From no fog past full fog: the ends clamp.
        Bar(plain, 0, count, colour, -0.2f, 1.3f);
        Bar(textured, 0, count, colour, -0.2f, 1.3f, white.get());
        int different = 0, shades = 0;
        Color32 last{};
        for (int x = 0; x < count; ++x) {
            different += plain.PixelAt(x, 11) == textured.PixelAt(x, 11) ? 0 : 1;
            shades += plain.PixelAt(x, 11) == last ? 0 : 1;
            last = plain.PixelAt(x, 11);
        }
        EXPECT_EQ(different, 0) << count;
        EXPECT_GT(shades, count / 4) << "the fog changes along the span";
        EXPECT_EQ(plain.PixelAt(count - 1, 11), (Color32{26, 51, 255, 255})) << "all fog at the far end";
    }
}

}  // namespace
}  // namespace engine::render
