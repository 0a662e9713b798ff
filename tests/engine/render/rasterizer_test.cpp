// The software rasterizer on its own: depth, clipping at the near plane, texture
// coordinates across depth, fog and blending, checked pixel by pixel.
#include <gtest/gtest.h>

#include <iterator>

#include "engine/media/texture2d.h"
#include "engine/render/raster/rasterizer.h"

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
// sees the same triangles in the same order: the pictures are equal, and a surface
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

}  // namespace
}  // namespace engine::render
