// One table of behaviours run against every headless renderer backend.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/math/color32.h"
#include "engine/media/texture2d.h"
#include "engine/render/renderer_factory.h"
#include "engine/render/sdl/sdl_renderers.h"

namespace engine::render {
namespace {

// Runs one set of expectations against each backend named at the end, so that backends can stand
// in for one another. SetUp builds a fresh 64 by 48 renderer from the name the test is run with,
// and the tests drive it through the common Renderer interface. Most of them open a frame, draw or
// clip, close it, and then check the counters, clip stack, live textures or pixels. Text measuring
// is checked without a frame open.
class RendererContract : public ::testing::TestWithParam<std::string> {
protected:
    // A failed ASSERT here keeps googletest from running the test body, so the bodies use the
    // renderer without a null check.
    void SetUp() override {
        // Registration comes before creation, because the factory is asked for the backend by
        // name.
        RegisterSdlRenderers();
        RendererOptions options;
        options.width = 64;
        options.height = 48;
        auto made = CreateRenderer(GetParam(), options);
        ASSERT_TRUE(made) << made.error;
        renderer = std::move(made.renderer);
    }
    // Made anew for each test, so counters and live textures start from nothing.
    std::unique_ptr<Renderer> renderer;
};

TEST_P(RendererContract, ReportsTheNameItWasCreatedBy) { EXPECT_EQ(renderer->Name(), GetParam()); }

// No BeginFrame comes first: the draws must leave the counters at their defaults and the push must
// leave no clip behind for a later frame.
TEST_P(RendererContract, DrawsOutsideAFrameAreIgnored) {
    renderer->FillRect({0, 0, 10, 10}, Color::Red());
    renderer->DrawText({.text = "x", .fontSize = 12});
    renderer->PushClipRect({0, 0, 5, 5});
    EXPECT_EQ(renderer->counts(), DrawCounts{});
    EXPECT_EQ(renderer->ClipDepth(), 0);
}

TEST_P(RendererContract, CountsEachKindOfDrawAndTheLastFrame) {
    auto tex = std::shared_ptr<const media::Texture2D>(media::Texture2D::Create(4, 4));
    Vertex tri[7] = {};
    // Each group of three points lies on one line, such as (0,0), (1,5), (2,10), so the triangles
    // have no area. The count is of whole triangles handed in, not of what they cover.
    for (int i = 0; i < 7; ++i) tri[i].position = {static_cast<float>(i), static_cast<float>(i % 3) * 5};
    renderer->BeginFrame(64, 48, Color::Black());
    renderer->FillRect({1, 1, 10, 10}, Color::Red());
    renderer->FillRect({1, 1, 0, 10}, Color::Red());  // empty: nothing
    renderer->OutlineRect({1, 1, 10, 10}, Color::Green(), 2);
    renderer->DrawTexture({.texture = tex, .destination = {0, 0, 8, 8}});
    renderer->DrawTexture({.texture = nullptr, .destination = {0, 0, 8, 8}});  // nothing
    renderer->DrawText({.text = "Hi", .fontSize = 12, .baseline = {2, 20}});
    renderer->DrawText({.text = "", .fontSize = 12});  // nothing
    renderer->DrawTriangles(tri);                        // two whole triangles, one vertex left over
    renderer->EndFrame();
    DrawCounts expected;
    expected.frames = 1;
    expected.fillRects = 1;
    expected.outlineRects = 1;
    expected.textures = 1;
    expected.texts = 1;
    expected.triangles = 2;
    expected.triangleCalls = 1;
    EXPECT_EQ(renderer->counts(), expected);
    // One fill, one outline, one texture, one text and one triangle call make 5; the two triangles
    // inside that call do not add to it.
    EXPECT_EQ(renderer->drawCallCount(), 5);

    renderer->BeginFrame(64, 48, Color::Black());
    renderer->FillRect({1, 1, 3, 3}, Color::Red());
    renderer->EndFrame();
    // The draw calls start again with each frame, while the frame count below runs on.
    EXPECT_EQ(renderer->drawCallCount(), 1);
    EXPECT_EQ(renderer->counts().frames, 2);
}

struct ClipCase {
    const char* name;
    Rect first;
    Rect second;
    Rect expectedAfterBoth;
};

TEST_P(RendererContract, ClipRectanglesIntersectAndRestore) {
    // In the overlapping case x 10..40 meets 30..60 in 30..40 and y 10..30 meets 0..15 in 10..15,
    // which is {30, 10, 10, 5}. Disjoint rectangles keep the larger left and top, with sizes held
    // at zero and not negative. The last case is also cut by the frame: 50..64 by 40..48 leaves 14
    // by 8.
    const ClipCase cases[] = {
        {"nested inside", {10, 10, 30, 20}, {15, 12, 5, 5}, {15, 12, 5, 5}},
        {"overlapping", {10, 10, 30, 20}, {30, 0, 30, 15}, {30, 10, 10, 5}},
        {"disjoint gives empty", {0, 0, 10, 10}, {20, 20, 5, 5}, {20, 20, 0, 0}},
        {"past the frame", {-10, -10, 200, 200}, {50, 40, 100, 100}, {50, 40, 14, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        renderer->BeginFrame(64, 48, Color::Black());
        EXPECT_EQ(renderer->CurrentClip(), Rect(0, 0, 64, 48));
        renderer->PushClipRect(c.first);
        renderer->PushClipRect(c.second);
        EXPECT_EQ(renderer->ClipDepth(), 2);
        EXPECT_EQ(renderer->CurrentClip(), c.expectedAfterBoth);
        renderer->PopClipRect();
        renderer->PopClipRect();
        renderer->PopClipRect();  // unmatched: ignored
        EXPECT_EQ(renderer->ClipDepth(), 0);
        EXPECT_EQ(renderer->CurrentClip(), Rect(0, 0, 64, 48));
        // Left open on purpose: the next case's BeginFrame must find the whole frame as its clip
        // again.
        renderer->PushClipRect(c.first);
        renderer->EndFrame();  // drops what is left
        EXPECT_EQ(renderer->ClipDepth(), 0);
    }
}

TEST_P(RendererContract, MeasuresOneAdvancePerCodePoint) {
    struct Case {
        const char* text;
        size_t codePoints;
    };
    // Broken UTF-8 counts one code point for each bad byte: a lone FF gives one, and the cut-off
    // E2 82 gives two. The literal "a\xFF" "b" is split because the b would otherwise be read as
    // another hex digit.
    const Case cases[] = {
        {"", 0}, {"abc", 3}, {"ñandú", 5}, {"€x", 2}, {"\xF0\x9F\x98\x80", 1}, {"a\xFF" "b", 3}, {"\xE2\x82", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TextMetrics m = renderer->MeasureText(c.text, 20.0f, FontStyle::Normal);
        ASSERT_EQ(m.advances.size(), c.codePoints);
        float sum = 0;
        for (float a : m.advances) {
            EXPECT_GE(a, 0.0f);
            sum += a;
        }
        EXPECT_FLOAT_EQ(m.Width(), sum);
        EXPECT_GT(m.lineHeight, 0.0f);
        EXPECT_GT(m.ascent, 0.0f);
        EXPECT_GT(m.descent, 0.0f);
        // Half a pixel of slack allows for rounding in the font's measures.
        EXPECT_GE(m.lineHeight + 0.5f, m.ascent + m.descent);
    }
}

TEST_P(RendererContract, TextGrowsWithItsSizeAndIsSplittable) {
    TextMetrics small = renderer->MeasureText("Hello", 12.0f);
    TextMetrics big = renderer->MeasureText("Hello", 36.0f);
    // The size grows threefold but only more than twofold is asked, which leaves room for rounding
    // of the advances.
    EXPECT_GT(big.Width(), small.Width() * 2.0f);
    EXPECT_GT(big.lineHeight, small.lineHeight * 2.0f);
    // Without kerning the run's width is the sum of its parts.
    TextMetrics left = renderer->MeasureText("Hel", 24.0f);
    TextMetrics right = renderer->MeasureText("lo", 24.0f);
    TextMetrics whole = renderer->MeasureText("Hello", 24.0f);
    EXPECT_FLOAT_EQ(left.Width() + right.Width(), whole.Width());
    // Size zero still gives one advance for each character, so code that indexes advances by
    // character stays in range.
    EXPECT_EQ(renderer->MeasureText("abc", 0.0f).advances, (std::vector<float>{0, 0, 0}));
}

TEST_P(RendererContract, TextureUploadsFollowTheTextureLife) {
    auto a = std::shared_ptr<media::Texture2D>(media::Texture2D::Create(4, 4));
    auto b = std::shared_ptr<media::Texture2D>(media::Texture2D::Create(2, 2));
    renderer->BeginFrame(64, 48, Color::Black());
    renderer->DrawTexture({.texture = a, .destination = {0, 0, 8, 8}});
    renderer->DrawTexture({.texture = a, .destination = {8, 0, 8, 8}});
    renderer->DrawTexture({.texture = b, .destination = {16, 0, 8, 8}});
    renderer->EndFrame();
    // Texture a is drawn twice but uploaded once, so two textures are live, not three.
    EXPECT_EQ(renderer->LiveTextureCount(), 2);

    // This drops the test's only hold on b. The empty frame that follows gives the renderer its
    // chance to let the upload go, so a backend that kept b alive itself would fail here.
    b.reset();
    renderer->BeginFrame(64, 48, Color::Black());
    renderer->EndFrame();
    EXPECT_EQ(renderer->LiveTextureCount(), 1);

    // Release takes effect at once, without a frame between. The texture itself lives on, so
    // drawing it again must upload it afresh.
    renderer->ReleaseTexture(a.get());
    EXPECT_EQ(renderer->LiveTextureCount(), 0);
    renderer->BeginFrame(64, 48, Color::Black());
    renderer->DrawTexture({.texture = a, .destination = {0, 0, 8, 8}});
    renderer->EndFrame();
    EXPECT_EQ(renderer->LiveTextureCount(), 1);
}

TEST_P(RendererContract, PixelsExistExactlyWhereTheBackendKeepsThem) {
    renderer->BeginFrame(64, 48, Color::Blue());
    renderer->EndFrame();
    auto pixels = renderer->ReadPixels();
    std::string error;
    if (renderer->HasPixels()) {
        ASSERT_TRUE(pixels);
        EXPECT_EQ(pixels->Width(), 64);
        EXPECT_EQ(pixels->Height(), 48);
        EXPECT_EQ(pixels->GetPixel32(10, 10), (Color32{0, 0, 255, 255}));
    } else {
        EXPECT_FALSE(pixels);
        EXPECT_FALSE(renderer->SaveFrame("/nonexistent/never.png", &error));
        // The path could not be written either, so the message is checked to show that the refusal
        // comes from the lack of pixels.
        EXPECT_NE(error.find("keeps no pixels"), std::string::npos) << error;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, RendererContract, ::testing::Values("null", "sdl-offscreen"),
                         [](const auto& testCase) {
                             // googletest allows only letters, digits and underscores in these
                             // names, so "sdl-offscreen" becomes "sdl_offscreen".
                             std::string n = testCase.param;
                             for (char& c : n) c = (c == '-') ? '_' : c;
                             return n;
                         });

}  // namespace
}  // namespace engine::render
