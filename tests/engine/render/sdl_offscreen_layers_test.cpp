// The offscreen renderer's own pixel loops: a whole-frame fill kept back until something
// draws over part of it, opaque copies that replace what is below, translucent fills
// blended several pixels at a time, and pictures redrawn into the upload they have.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/math/color32.h"
#include "engine/media/texture2d.h"
#include "engine/render/sdl/sdl_renderer.h"

namespace engine::render {
namespace {

// Width and height differ, so a mix-up of the two axes shows up as wrong pixels.
constexpr int kW = 40;
constexpr int kH = 30;

// The pixel at frame point (x, y), origin bottom-left, from a read-back frame (top row first).
Color32 At(const media::Texture2D& frame, int x, int y) { return frame.GetPixel32(x, frame.Height() - 1 - y); }

// GoogleTest builds a new fixture for each test, so no pending fill, clip or upload is carried
// from one test to the next.
class SdlOffscreenLayers : public ::testing::Test {
protected:
    void SetUp() override {
        RendererOptions options;
        options.width = kW;
        options.height = kH;
        std::string error;
        renderer = SdlRenderer::CreateOffscreen(options, error);
        // A fatal failure in SetUp keeps the test body from running, which is why the tests use
        // the renderer without a null check.
        ASSERT_TRUE(renderer) << error;
    }
    std::shared_ptr<media::Texture2D> Frame() {
        auto f = renderer->ReadPixels();
        // ASSERT_TRUE compiles only in functions returning void, hence the non-fatal check in this
        // one.
        EXPECT_TRUE(f);
        return f;
    }
    static std::shared_ptr<media::Texture2D> Solid(int w, int h, Color32 c) {
        auto t = media::Texture2D::Create(w, h);
        // Point sampling takes one texel per pixel, so a stretched picture has no mixed colours
        // and the tests can name exact values.
        t->filterMode = media::FilterMode::Point;
        t->Fill(c);
        return t;
    }
    std::unique_ptr<SdlRenderer> renderer;
};

const Color32 kRed{255, 0, 0, 255};
const Color32 kGreen{0, 255, 0, 255};
const Color32 kBlue{0, 0, 255, 255};

// Whole-frame fills wait; a clip pushed before the next draw must not cut them.
TEST_F(SdlOffscreenLayers, AWholeFrameFillStaysWholeWhenAClipComesBeforeTheNextDraw) {
    struct Case {
        const char* what;
        bool fillAfterClear;
    };
    // Both ways of filling the whole frame are tried: by BeginFrame alone, which leaves blue, and
    // by a red fill on top of it.
    for (const Case& c : {Case{"the clear", false}, Case{"a fill of the frame", true}}) {
        SCOPED_TRACE(c.what);
        renderer->BeginFrame(kW, kH, Color::Blue());
        if (c.fillAfterClear) renderer->FillRect({0, 0, kW, kH}, Color::Red());
        // The clip covers x and y from 5 to 14. Pixels (5,5) and (14,14) therefore turn green,
        // while (4,7) and (15,14), one column outside, keep the colour below.
        renderer->PushClipRect({5, 5, 10, 10});
        // The rectangle spans the frame but the clip does not. Judging by the rectangle alone
        // would treat this as a whole-frame fill and turn everything green.
        renderer->FillRect({0, 0, kW, kH}, Color::Green());
        renderer->PopClipRect();
        renderer->EndFrame();
        auto f = Frame();
        const Color32 under = c.fillAfterClear ? kRed : kBlue;
        // The two far corners lie outside the clip. They lose their colour if the waiting fill is
        // carried out only once the clip is in force.
        EXPECT_EQ(At(*f, 0, 0), under);
        EXPECT_EQ(At(*f, kW - 1, kH - 1), under);
        EXPECT_EQ(At(*f, 4, 7), under);
        EXPECT_EQ(At(*f, 5, 5), kGreen);
        EXPECT_EQ(At(*f, 14, 14), kGreen);
        EXPECT_EQ(At(*f, 15, 14), under);
    }
}

// Whatever draws first over part of the frame sees the pending fill below it.
TEST_F(SdlOffscreenLayers, EveryKindOfDrawLandsOverTheFillBeforeIt) {
    auto red = Solid(2, 2, kRed);
    struct Case {
        const char* what;
        std::function<void()> draw;
        int x, y;
    };
    const Vertex tri[3] = {{{0, 0}, Color::Red()}, {{10, 0}, Color::Red()}, {{0, 10}, Color::Red()}};
    // Each case names a pixel that its draw must cover. The outline is one pixel thick, so it is
    // checked on its corner (0,0); the turned copy is checked near its middle, because turning
    // moves its corners.
    const Case cases[] = {
        {"a small opaque fill", [&] { renderer->FillRect({0, 0, 4, 4}, Color::Red()); }, 1, 1},
        {"a translucent fill", [&] { renderer->FillRect({0, 0, 4, 4}, Color(1, 0, 0, 0.5f)); }, 1, 1},
        {"an outline", [&] { renderer->OutlineRect({0, 0, 6, 6}, Color::Red(), 1); }, 0, 0},
        {"a copy", [&] { renderer->DrawTexture({.texture = red, .destination = {0, 0, 2, 2}}); }, 1, 1},
        {"a stretched copy", [&] { renderer->DrawTexture({.texture = red, .destination = {0, 0, 6, 6}}); }, 1, 1},
        {"a turned copy",
         [&] { renderer->DrawTexture({.texture = red, .destination = {0, 0, 6, 6}, .rotation = 10.0f}); }, 3, 3},
        {"triangles", [&] { renderer->DrawTriangles(tri); }, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        renderer->BeginFrame(kW, kH, Color::Black());
        // Blue differs from the black clear, so a lost fill is told apart from a kept one. It also
        // has no red, so red at the checked pixel can come only from the draw.
        renderer->FillRect({0, 0, kW, kH}, Color::Blue());
        c.draw();
        renderer->EndFrame();
        auto f = Frame();
        EXPECT_EQ(At(*f, 30, 20), kBlue) << "the fill is gone where nothing was drawn";
        // The limit of 100 leaves room for the translucent case, where half of 255 gives about
        // 127.
        EXPECT_GT(At(*f, c.x, c.y).r, 100) << "the draw is missing";
    }
}

TEST_F(SdlOffscreenLayers, AnOpaqueCopyOfTheWholeFrameReplacesItAndATranslucentOneBlends) {
    struct Case {
        const char* what;
        Color32 texel;
        float tintAlpha;
        Color32 expected;
    };
    // Green at alpha 128 over red leaves 255 * 127 / 255 = 127 of the red and adds 255 * 128 / 255
    // = 128 of green. A tint of 0.5 makes opaque texels just as translucent, so the texture's own
    // alpha is not enough to choose a plain copy.
    const Case cases[] = {
        {"opaque", kGreen, 1.0f, kGreen},
        {"translucent texels", Color32{0, 255, 0, 128}, 1.0f, Color32{127, 128, 0, 255}},
        {"opaque texels, half tint", kGreen, 0.5f, Color32{127, 128, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto picture = Solid(kW, kH, c.texel);
        renderer->BeginFrame(kW, kH, Color::Red());
        // Picture, destination and frame have the same size, so nothing is scaled and only the
        // alpha separates the cases.
        renderer->DrawTexture({.texture = picture, .destination = {0, 0, kW, kH}, .tint = Color(1, 1, 1, c.tintAlpha)});
        renderer->EndFrame();
        auto f = Frame();
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{kW - 1, kH - 1}, std::pair{17, 11}}) {
            const Color32 p = At(*f, x, y);
            // Half of 255 is not a whole number, so red and green may be off by one. Blue is zero
            // in both the picture and the background and must stay exactly zero.
            EXPECT_NEAR(p.r, c.expected.r, 1) << x << "," << y;
            EXPECT_NEAR(p.g, c.expected.g, 1) << x << "," << y;
            EXPECT_EQ(p.b, c.expected.b) << x << "," << y;
        }
    }
}

// Every pixel of a translucent fill is src * a / 255 + dst * (255 - a) / 255, each term cut
// down, whatever the fill's width (pixels go four at a time, the rest one by one).
TEST_F(SdlOffscreenLayers, TranslucentFillsGiveTheSameSumsAtEveryWidth) {
    // A background whose every pixel differs.
    auto ground = media::Texture2D::Create(kW, kH);
    ground->filterMode = media::FilterMode::Point;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            // Green falls by 5 per column and blue rises by 8 per row, so no two pixels are alike
            // and a blend that reads a neighbour is caught. Red may wrap: at (39,29) the sum 263
            // becomes 7.
            ground->SetPixel32(x, y, Color32(static_cast<std::uint8_t>(x * 6 + y), static_cast<std::uint8_t>(255 - x * 5),
                                             static_cast<std::uint8_t>(y * 8), 255));
        }
    }
    // The alphas include 1 and 254, the ends of the translucent range, where cutting down matters
    // most: at alpha 1 a source of 200 adds 200 * 1 / 255 = 0.
    const Color32 fills[] = {{255, 0, 0, 128}, {10, 200, 30, 1}, {255, 255, 255, 254}, {90, 60, 250, 77}};
    for (const Color32& fill : fills) {
        // Widths 1 to 3 use only the single-pixel path, 4 and 8 only groups of four, and the
        // others both; 9 is two groups and one pixel.
        for (int width = 1; width <= 9; ++width) {
            SCOPED_TRACE(::testing::Message() << "alpha " << int(fill.a) << ", width " << width);
            renderer->BeginFrame(kW, kH, Color::Black());
            renderer->DrawTexture({.texture = ground, .destination = {0, 0, kW, kH}});
            // Read in the middle of the frame, so the expected sums start from the pixels really
            // below the fill and not from what the ground was meant to hold.
            auto before = renderer->ReadPixels();
            ASSERT_TRUE(before);
            // The sums below use the byte values, so they match only if the float colour comes
            // back to the same bytes.
            renderer->FillRect({3, 2, static_cast<float>(width), 5}, Color(fill));
            renderer->EndFrame();
            auto f = Frame();
            const unsigned a = fill.a, keep = 255u - a;
            int wrong = 0;
            for (int y = 0; y < kH; ++y) {
                for (int x = 0; x < kW; ++x) {
                    const Color32 d = At(*before, x, y);
                    Color32 expected = d;
                    // Pixels outside columns 3 to 2 + width and rows 2 to 6 must stay as they
                    // were, which catches a group of four written past the end of a row.
                    if (x >= 3 && x < 3 + width && y >= 2 && y < 7) {
                        auto blend = [&](unsigned s, unsigned dst) {
                            return static_cast<std::uint8_t>(s * a / 255u + dst * keep / 255u);
                        };
                        // The alpha channel goes through the same sum: 255 * a / 255 + 255 * keep
                        // / 255 is a + keep, so an opaque frame stays at 255.
                        expected = Color32(blend(fill.r, d.r), blend(fill.g, d.g), blend(fill.b, d.b), blend(255, d.a));
                    }
                    const Color32 got = At(*f, x, y);
                    if (!(got == expected)) {
                        // Only the first three wrong pixels of a case are printed, but all are
                        // counted, so a broken blend does not flood the log.
                        if (++wrong <= 3) {
                            ADD_FAILURE() << "at " << x << "," << y << ": " << int(got.r) << " " << int(got.g) << " "
                                          << int(got.b) << " " << int(got.a) << ", expected " << int(expected.r) << " "
                                          << int(expected.g) << " " << int(expected.b) << " " << int(expected.a);
                        }
                    }
                }
            }
            EXPECT_EQ(wrong, 0);
        }
    }
}

// A picture redrawn every frame (a camera's) goes into the upload it already has.
TEST_F(SdlOffscreenLayers, NewPixelsOfTheSameSizeShowAndKeepOneUpload) {
    auto picture = Solid(kW, kH, kRed);
    const Color32 colours[] = {kGreen, kBlue, Color32{10, 20, 30, 255}, Color32{200, 100, 50, 0}};
    for (const Color32& c : colours) {
        // The texture object stays the same and only its pixels change, so the renderer has to
        // notice the new content or it would show the previous colour.
        picture->Fill(c);
        renderer->BeginFrame(kW, kH, Color::Black());
        renderer->DrawTexture({.texture = picture, .destination = {0, 0, kW, kH}});
        renderer->EndFrame();
        const Color32 got = At(*Frame(), 20, 15);
        // A clear picture leaves the black clear below it.
        const Color32 expected = c.a == 0 ? Color32{0, 0, 0, 255} : c;
        EXPECT_EQ(got, expected) << int(c.r) << " " << int(c.g) << " " << int(c.b) << " " << int(c.a);
        // Checked after every colour: an upload made anew without dropping the last one would
        // raise the count to 2 on the second round.
        EXPECT_EQ(renderer->LiveTextureCount(), 1);
    }
    // Another size makes another upload; the old one is not drawn.
    picture->Reinitialize(4, 4);
    picture->Fill(kGreen);
    renderer->BeginFrame(kW, kH, Color::Black());
    renderer->DrawTexture({.texture = picture, .destination = {0, 0, 4, 4}});
    renderer->EndFrame();
    auto f = Frame();
    EXPECT_EQ(At(*f, 1, 1), kGreen);
    // The destination ends at pixel 3 in both directions, so this one shows the black clear unless
    // the 40x30 picture is still drawn.
    EXPECT_EQ(At(*f, 20, 15), (Color32{0, 0, 0, 255}));
    // Still one: the upload of the old size must be gone, not kept beside the 4x4 one.
    EXPECT_EQ(renderer->LiveTextureCount(), 1);
}

}  // namespace
}  // namespace engine::render
