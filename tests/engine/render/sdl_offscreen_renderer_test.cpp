/*
 * Draws small scenes into an offscreen renderer and checks the pixels that come out, along with
 * the counts of cached copies and text runs. The usual path is BeginFrame, some draws, EndFrame,
 * then ReadPixels through Frame, with At turning bottom-left frame points into the top-first rows
 * of the picture. Each test has its own renderer, so caches start empty and build up only across
 * the frames of that test. Expected values are mostly taken just inside and just outside an edge,
 * so a shift of one pixel fails.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/math/color32.h"
#include "engine/media/texture2d.h"
#include "engine/render/sdl/sdl_renderer.h"

namespace engine::render {
namespace {



constexpr int kW = 40;
constexpr int kH = 30;

// The pixel at frame point (x, y), origin bottom-left, from a read-back frame (top row first).
Color32 At(const media::Texture2D& frame, int x, int y) { return frame.GetPixel32(x, frame.Height() - 1 - y); }

class SdlOffscreen : public ::testing::Test {
protected:
    void SetUp() override {
        RendererOptions options;
        options.width = kW;
        options.height = kH;
        std::string error;
        renderer = SdlRenderer::CreateOffscreen(options, error);
        // When this fails GoogleTest skips the test body, so the tests can use the renderer
        // unchecked.
        ASSERT_TRUE(renderer) << error;
    }
    std::shared_ptr<media::Texture2D> Frame() {
        auto f = renderer->ReadPixels();
        EXPECT_TRUE(f);
        return f;
    }
    std::unique_ptr<SdlRenderer> renderer;
};

const Color32 kBlack{0, 0, 0, 255};
const Color32 kRed{255, 0, 0, 255};
const Color32 kGreen{0, 255, 0, 255};
const Color32 kBlue{0, 0, 255, 255};

TEST_F(SdlOffscreen, RectanglesLandWithTheOriginBottomLeft) {
    renderer->BeginFrame(kW, kH, Color::Black());
    // Covers x 2 to 11 and y 3 to 7: the far edges 12 and 8 are not part of it, which is why
    // (11,7) is red while (12,7) and (11,8) are black.
    renderer->FillRect({2, 3, 10, 5}, Color::Red());
    // The line grows inwards from the rectangle: with thickness 2 the left side takes columns 20
    // and 21, and the top takes rows 18 and 19, so (22,15) and (25,17) stay black.
    renderer->OutlineRect({20, 10, 10, 10}, Color::Green(), 2);
    renderer->FillRect({0, 25, 5, 5}, Color(0, 0, 1, 0.5f));
    renderer->EndFrame();
    auto f = Frame();
    struct Case {
        int x, y;
        Color32 expected;
    };
    const Case cases[] = {
        {2, 3, kRed},    {11, 7, kRed},   {12, 7, kBlack}, {11, 8, kBlack}, {1, 3, kBlack}, {2, 2, kBlack},
        {20, 10, kGreen}, {21, 15, kGreen}, {22, 15, kBlack}, {25, 15, kBlack}, {29, 19, kGreen}, {25, 18, kGreen},
        {25, 17, kBlack}, {2, 27, Color32{0, 0, 128, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.x << "," << c.y << ")");
        Color32 p = At(*f, c.x, c.y);
        // The half-transparent blue comes to 127.5 before rounding, so a difference of one is
        // allowed.
        EXPECT_NEAR(p.r, c.expected.r, 1);
        EXPECT_NEAR(p.g, c.expected.g, 1);
        EXPECT_NEAR(p.b, c.expected.b, 1);
    }
}

TEST_F(SdlOffscreen, ClipRectanglesCutDraws) {
    renderer->BeginFrame(kW, kH, Color::Black());
    renderer->PushClipRect({5, 5, 10, 10});
    renderer->FillRect({0, 0, kW, kH}, Color::Red());
    renderer->PushClipRect({30, 30, 5, 5});  // disjoint: nothing at all
    // Two clips that do not meet must let nothing through. If the inner clip replaced the outer
    // one, or an empty overlap counted as no clip, green would show on the frame or over the red
    // square.
    renderer->FillRect({0, 0, kW, kH}, Color::Green());
    renderer->PopClipRect();
    renderer->PopClipRect();
    // Drawn after both pops, at x 30 and beyond the outer clip, so it appears only if the clip
    // stack is really empty again.
    renderer->FillRect({30, 0, 5, 5}, Color::Blue());
    renderer->EndFrame();
    auto f = Frame();
    EXPECT_EQ(At(*f, 5, 5), kRed);
    EXPECT_EQ(At(*f, 14, 14), kRed);
    EXPECT_EQ(At(*f, 15, 14), kBlack);
    EXPECT_EQ(At(*f, 4, 5), kBlack);
    EXPECT_EQ(At(*f, 31, 31 - 5), kBlack);
    EXPECT_EQ(At(*f, 32, 2), kBlue);
}

// A 4x4 texture: bottom-left quadrant red, bottom-right green, top-left blue, top-right white.
std::shared_ptr<media::Texture2D> Quadrants() {
    auto t = media::Texture2D::Create(4, 4);
    // Without point sampling the quadrants would run into each other when the 4x4 picture is
    // stretched to 20x20.
    t->filterMode = media::FilterMode::Point;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            bool top = y < 2;  // rows are stored top first
            bool right = x >= 2;
            Color32 p = top ? (right ? Color32{255, 255, 255, 255} : kBlue) : (right ? kGreen : kRed);
            t->SetPixel32(x, y, p);
        }
    }
    return t;
}

TEST_F(SdlOffscreen, TexturePartsTintsFlipsAndUvRects) {
    auto tex = Quadrants();
    struct Case {
        const char* name;
        TextureDraw draw;
        Color32 bottomLeft;
        Color32 topRight;
    };
    // The base draw; the other cases are copies of it that change one aspect each, so a failure
    // points to that feature.
    TextureDraw whole{.texture = tex, .destination = {0, 0, 20, 20}};
    TextureDraw part = whole;
    // Source rectangles are in texels with the origin at the bottom left, though rows are stored
    // top first: x 2, y 0 is the bottom-right quadrant.
    part.source = {2, 0, 2, 2};  // the green quadrant
    TextureDraw tinted = whole;
    // The tint multiplies each channel: red (255,0,0) times (0,1,1) is black, and white becomes
    // (0,255,255).
    tinted.tint = Color(0, 1, 1, 1);
    TextureDraw flipped = whole;
    // Flipping both axes swaps opposite corners, so white moves to the bottom left and red to the
    // top right.
    flipped.flipX = true;
    flipped.flipY = true;
    TextureDraw uv = whole;
    uv.useUvRect = true;
    // Fractions of the texture, also counted from the bottom: y from 0.5 to 1 is the upper half
    // and x from 0 to 0.5 the left one.
    uv.uvRect = {0, 0.5f, 0.5f, 0.5f};  // the blue quadrant
    const Case cases[] = {
        {"whole", whole, kRed, Color32{255, 255, 255, 255}},
        {"source rect", part, kGreen, kGreen},
        {"tint", tinted, kBlack, Color32{0, 255, 255, 255}},
        {"flipped", flipped, Color32{255, 255, 255, 255}, kRed},
        {"uv rect", uv, kBlue, kBlue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        renderer->BeginFrame(kW, kH, Color::Black());
        renderer->DrawTexture(c.draw);
        renderer->EndFrame();
        auto f = Frame();
        // On the 20x20 destination each quadrant is 10 pixels wide, so (1,1) and (18,18) lie well
        // inside opposite ones.
        EXPECT_EQ(At(*f, 1, 1), c.bottomLeft);
        EXPECT_EQ(At(*f, 18, 18), c.topRight);
        EXPECT_EQ(At(*f, 25, 25), kBlack);
    }
}

TEST_F(SdlOffscreen, NineSliceKeepsCornersAtTheirSize) {
    // 6x6: a one-pixel red frame around green.
    auto t = media::Texture2D::Create(6, 6);
    t->filterMode = media::FilterMode::Point;
    t->Fill(kGreen);
    for (int i = 0; i < 6; ++i) {
        t->SetPixel32(i, 0, kRed);
        t->SetPixel32(i, 5, kRed);
        t->SetPixel32(0, i, kRed);
        t->SetPixel32(5, i, kRed);
    }
    renderer->BeginFrame(kW, kH, Color::Black());
    // A one-texel border at scale 2 is two pixels wide, so red takes columns 0, 1, 28 and 29, and
    // at the top rows 18 and 19. A plain stretch would make each texel 30 / 6 = 5 pixels wide and
    // turn (2,10) red.
    renderer->DrawTexture({.texture = t, .destination = {0, 0, 30, 20}, .border = {1, 1, 1, 1}, .borderScale = 2});
    renderer->EndFrame();
    auto f = Frame();
    EXPECT_EQ(At(*f, 0, 0), kRed);
    EXPECT_EQ(At(*f, 1, 10), kRed);   // left edge, two pixels wide
    EXPECT_EQ(At(*f, 2, 10), kGreen);
    EXPECT_EQ(At(*f, 27, 10), kGreen);
    EXPECT_EQ(At(*f, 28, 10), kRed);
    EXPECT_EQ(At(*f, 15, 19), kRed);  // top edge
    EXPECT_EQ(At(*f, 15, 17), kGreen);
    EXPECT_EQ(At(*f, 15, 10), kGreen);
}

TEST_F(SdlOffscreen, StretchedCopiesAreKeptWhileDrawnAndFollowTheirTexture) {
    auto t = media::Texture2D::Create(2, 2);
    t->filterMode = media::FilterMode::Point;
    t->Fill(kRed);
    // The same draw is used in every frame, so the renderer can find its stretched copy again. The
    // half tint gives 255 * 0.5 = 127.5, which is expected as 128.
    const TextureDraw draw{.texture = t, .destination = {0, 0, 10, 10}, .tint = Color(1, 1, 1, 0.5f)};
    for (int frame = 0; frame < 3; ++frame) {
        renderer->BeginFrame(kW, kH, Color::Black());
        renderer->DrawTexture(draw);
        renderer->EndFrame();
        // The count stays at 1: later frames reuse the first copy and do not add their own.
        EXPECT_EQ(renderer->CachedScaledCopies(), 1) << "frame " << frame;
    }
    EXPECT_EQ(At(*Frame(), 9, 9), (Color32{128, 0, 0, 255}));
    // New pixels in the same texture draw at once, not the stretched copy of the old ones.
    t->Fill(kGreen);
    renderer->BeginFrame(kW, kH, Color::Black());
    renderer->DrawTexture(draw);
    renderer->EndFrame();
    // A cache that looked only at the texture object and the size would still show red here, so a
    // change of pixels has to make the old copy invalid.
    EXPECT_EQ(At(*Frame(), 5, 5), (Color32{0, 128, 0, 255}));
    // Frames that do not draw the copy let it expire. Keeping unused copies for longer than three
    // frames would break the check below.
    for (int frame = 0; frame < 3; ++frame) {
        renderer->BeginFrame(kW, kH, Color::Black());
        renderer->EndFrame();
    }
    EXPECT_EQ(renderer->CachedScaledCopies(), 0);
}

TEST_F(SdlOffscreen, TranslucentFillsBlendInsideTheClipOnly) {
    renderer->BeginFrame(kW, kH, Color::Blue());
    renderer->PushClipRect({0, 0, 20, 30});
    // The fill spans x 10 to 29 but the clip ends at 19, so (19,9) is blended and (20,5) stays
    // blue. Alpha 0.25 is 63.75, rounded to 64, which leaves 255 - 64 = 191 of the blue.
    renderer->FillRect({10, 0, 20, 10}, Color(1, 0, 0, 0.25f));
    renderer->PopClipRect();
    // White at half alpha adds 128 to each channel and keeps 127 of the blue, so blue comes back
    // to 255.
    renderer->FillRect({0, 20, 10, 10}, Color(1, 1, 1, 0.5f));
    renderer->EndFrame();
    auto f = Frame();
    EXPECT_EQ(At(*f, 10, 0), (Color32{64, 0, 191, 255}));
    EXPECT_EQ(At(*f, 19, 9), (Color32{64, 0, 191, 255}));
    EXPECT_EQ(At(*f, 20, 5), kBlue);
    EXPECT_EQ(At(*f, 10, 10), kBlue);
    EXPECT_EQ(At(*f, 5, 25), (Color32{128, 128, 255, 255}));
    EXPECT_EQ(At(*f, 5, 19), kBlue);
}

TEST_F(SdlOffscreen, TrianglesFillTheirArea) {
    Vertex tri[3] = {{{0, 0}, Color::Red()}, {{20, 0}, Color::Red()}, {{0, 20}, Color::Red()}};
    renderer->BeginFrame(kW, kH, Color::Black());
    renderer->DrawTriangles(tri);
    renderer->EndFrame();
    auto f = Frame();
    EXPECT_EQ(At(*f, 2, 2), kRed);
    // The slanted edge runs along x + y = 20. The centre of this pixel adds up to 15.5 + 2.5 = 18
    // and is inside; that of (15,15) adds up to 31 and is outside.
    EXPECT_EQ(At(*f, 15, 2), kRed);
    EXPECT_EQ(At(*f, 15, 15), kBlack);  // beyond the hypotenuse
}

// A filled rectangle covers exactly the pixels that the same rectangle drawn as two
// triangles covers, wherever its edges fall between pixels.
TEST_F(SdlOffscreen, AFilledRectangleCoversThePixelsOfItsQuadAsTriangles) {
    // The offsets put edges before, after and exactly on pixel centres. At 0.5 the left edge is at
    // 3.5, the centre of column 3, where both ways of drawing must settle the tie alike.
    const float offsets[] = {0.0f, 0.1f, 0.25f, 0.4f, 0.5f, 0.6f, 0.75f, 0.9f};
    for (float ox : offsets) {
        for (float oy : offsets) {
            // Growing the size moves the right and top edges apart from the left and bottom ones,
            // and by different amounts, so each edge meets its own rounding case.
            for (float grow : {0.0f, 0.3f, 0.5f, 0.8f}) {
                const Rect r(3.0f + ox, 4.0f + oy, 11.0f + grow, 7.0f + grow * 0.5f);
                SCOPED_TRACE(::testing::Message() << r.x << "," << r.y << " " << r.width << "x" << r.height);
                renderer->BeginFrame(kW, kH, Color::Black());
                renderer->FillRect(r, Color::Red());
                renderer->EndFrame();
                auto asRect = Frame();
                // Two triangles that share the diagonal from the bottom-left to the top-right
                // corner. A gap along it would count as differing pixels too.
                const Vertex quad[6] = {{{r.XMin(), r.YMin()}, Color::Red()}, {{r.XMin(), r.YMax()}, Color::Red()},
                                        {{r.XMax(), r.YMax()}, Color::Red()}, {{r.XMax(), r.YMax()}, Color::Red()},
                                        {{r.XMax(), r.YMin()}, Color::Red()}, {{r.XMin(), r.YMin()}, Color::Red()}};
                renderer->BeginFrame(kW, kH, Color::Black());
                renderer->DrawTriangles(quad);
                renderer->EndFrame();
                auto asTriangles = Frame();
                ASSERT_TRUE(asRect && asTriangles);
                int differing = 0;
                for (int y = 0; y < kH; ++y) {
                    for (int x = 0; x < kW; ++x) differing += At(*asRect, x, y) == At(*asTriangles, x, y) ? 0 : 1;
                }
                EXPECT_EQ(differing, 0);
            }
        }
    }
}

TEST_F(SdlOffscreen, TextInksInsideItsMeasuredBoxOnly) {
    renderer->BeginFrame(kW * 4, kH * 2, Color::Black());
    TextMetrics m = renderer->MeasureText("Hi", 24.0f, FontStyle::Bold);
    Vector2 baseline{10, 20};
    renderer->DrawText({.text = "Hi", .fontSize = 24.0f, .style = FontStyle::Bold, .color = Color::White(),
                        .baseline = baseline});
    renderer->EndFrame();
    auto f = Frame();
    int inked = 0, outside = 0;
    for (int y = 0; y < f->Height(); ++y) {
        for (int x = 0; x < f->Width(); ++x) {
            // Faint pixels at the smoothed edges of the letters are left out; only those at least
            // half bright count as ink.
            if (At(*f, x, y).r < 128) continue;
            const auto fx = static_cast<float>(x);
            const auto fy = static_cast<float>(y);
            // The box runs from descent below the baseline to ascent above it, and one pixel of
            // slack on each side allows for rounding.
            bool inside = fx >= baseline.x - 1 && fx <= baseline.x + m.Width() + 1 && fy >= baseline.y - m.descent - 1 &&
                          fy <= baseline.y + m.ascent + 1;
            (inside ? inked : outside)++;
        }
    }
    // Guards the next check, which an empty frame would pass as well.
    EXPECT_GT(inked, 40);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(renderer->CachedTextRuns(), 1);
    // The same run again reuses its texture; in another colour it has its own.
    renderer->BeginFrame(kW * 4, kH * 2, Color::Black());
    renderer->DrawText({.text = "Hi", .fontSize = 24.0f, .style = FontStyle::Bold, .color = Color::White(),
                        .baseline = baseline});
    renderer->EndFrame();
    EXPECT_EQ(renderer->CachedTextRuns(), 1);
    renderer->BeginFrame(kW * 4, kH * 2, Color::Black());
    renderer->DrawText({.text = "Hi", .fontSize = 24.0f, .style = FontStyle::Bold, .color = Color::Red(),
                        .baseline = baseline});
    renderer->EndFrame();
    // Colour is part of what identifies a cached run, and the white one is still held beside the
    // red one.
    EXPECT_EQ(renderer->CachedTextRuns(), 2);
    int red = 0;
    auto f2 = Frame();
    ASSERT_TRUE(f2);
    for (int y = 0; y < f2->Height(); ++y) {
        // Only pure red counts, so a reused white run, which also has green and blue, adds
        // nothing.
        for (int x = 0; x < f2->Width(); ++x) red += At(*f2, x, y) == Color32(255, 0, 0, 255) ? 1 : 0;
    }
    EXPECT_GT(red, 20) << "the red run is drawn in red";
}

TEST_F(SdlOffscreen, TheFrameFollowsTheRequestedSize) {
    // A size other than the one the renderer was created with; (16,8) is the last pixel of the new
    // frame, so the clear has to reach its far corner.
    renderer->BeginFrame(17, 9, Color::Green());
    renderer->EndFrame();
    auto f = Frame();
    EXPECT_EQ(f->Width(), 17);
    EXPECT_EQ(f->Height(), 9);
    EXPECT_EQ(At(*f, 16, 8), kGreen);
}

TEST_F(SdlOffscreen, SavesAPngThatDecodesToTheFrame) {
    renderer->BeginFrame(kW, kH, Color::Black());
    renderer->FillRect({0, 0, 10, 10}, Color::Red());
    renderer->EndFrame();
    // The process id keeps test runs going on at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("zk_render_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string path = (dir / "frame.png").string();
    std::string error;
    ASSERT_TRUE(renderer->SaveFrame(path, &error)) << error;
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto decoded = media::Texture2D::FromEncoded(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Width(), kW);
    // The red square is at the bottom left, so a file written upside down would have black here.
    EXPECT_EQ(At(*decoded, 5, 5), kRed);
    EXPECT_EQ(At(*decoded, 15, 15), kBlack);
    // The directory "missing" was never made: saving must fail and give its reason, not create the
    // path.
    EXPECT_FALSE(renderer->SaveFrame((dir / "missing" / "x.png").string(), &error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine::render
