// The offscreen SDL renderer with drawing turned off: it measures and rasterises texts as
// the drawing one does, counts and compares its frames, and keeps no pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/texture2d.h"
#include "engine/render/sdl/sdl_renderer.h"

namespace engine::render {
namespace {

// The two renderers compared in each test differ only in options.draws. A failed creation is
// reported here but still returns null, so callers assert on the pointer before using it.
std::unique_ptr<SdlRenderer> Make(bool draws) {
    RendererOptions options;
    options.width = 64;
    options.height = 48;
    options.draws = draws;
    std::string error;
    auto made = SdlRenderer::CreateOffscreen(options, error);
    EXPECT_TRUE(made) << error;
    return made;
}

// One frame with a draw of every kind.
void DrawAFrame(Renderer& r) {
    r.BeginFrame(64, 48, Color::Black());
    r.FillRect({2, 3, 10, 5}, Color::Red());
    r.OutlineRect({20, 10, 10, 10}, Color::Green(), 2);
    // The clip holds only for the text. It is popped before the texture is drawn, since that
    // starts at (30, 30), just where the clip ends.
    r.PushClipRect({0, 0, 30, 30});
    r.DrawText({.text = "Hi", .fontSize = 18.0f, .style = FontStyle::Bold, .color = Color::White(),
                .baseline = {4, 20}});
    r.PopClipRect();
    auto texture = media::Texture2D::Create(4, 4);
    r.DrawTexture({.texture = texture, .destination = {30, 30, 8, 8}});
    const Vertex triangle[3] = {{{40, 2}, Color::Blue()}, {{60, 2}, Color::Blue()}, {{50, 20}, Color::Blue()}};
    r.DrawTriangles(triangle);
    r.EndFrame();
}

TEST(SdlMeasuringRenderer, MeasuresEveryRunAsTheDrawingRendererDoes) {
    auto drawing = Make(true), measuring = Make(false);
    ASSERT_TRUE(drawing && measuring);
    // The runs include letters of more than one byte in UTF-8 and a lone space, which has an
    // advance but no visible shape.
    const std::vector<std::string> runs = {"Hi", "Wörter, die passen", "¿Qué tal?", "0123456789", " "};
    for (const FontStyle style : {FontStyle::Normal, FontStyle::Bold, FontStyle::Italic, FontStyle::BoldItalic}) {
        for (const float size : {9.5f, 14.0f, 24.0f, 41.3f}) {
            for (const auto& run : runs) {
                SCOPED_TRACE(run + " " + ToString(style) + " " + std::to_string(size));
                const TextMetrics a = drawing->MeasureText(run, size, style);
                const TextMetrics b = measuring->MeasureText(run, size, style);
                // Compared exactly, not within a tolerance: text laid out with the measuring
                // renderer must break and align just as it does when drawn, and advances covers
                // the positions inside the run too.
                EXPECT_EQ(a.advances, b.advances);
                EXPECT_EQ(a.lineHeight, b.lineHeight);
                EXPECT_EQ(a.ascent, b.ascent);
                EXPECT_EQ(a.descent, b.descent);
            }
        }
    }
}

TEST(SdlMeasuringRenderer, RasterisesARunToTheSamePixels) {
    auto drawing = Make(true), measuring = Make(false);
    ASSERT_TRUE(drawing && measuring);
    auto a = drawing->RasterizeText("Ready?", 22.0f, FontStyle::Bold);
    auto b = measuring->RasterizeText("Ready?", 22.0f, FontStyle::Bold);
    ASSERT_TRUE(a && b);
    // The sizes are compared first, because equal bytes alone would not tell a 2 x 6 picture from
    // a 3 x 4 one.
    ASSERT_EQ(a->Width(), b->Width());
    ASSERT_EQ(a->Height(), b->Height());
    const auto pa = a->RawData(), pb = b->RawData();
    EXPECT_EQ(std::vector<std::uint8_t>(pa.begin(), pa.end()), std::vector<std::uint8_t>(pb.begin(), pb.end()));
}

TEST(SdlMeasuringRenderer, CountsItsFramesButKeepsNoPixels) {
    auto drawing = Make(true), measuring = Make(false);
    ASSERT_TRUE(drawing && measuring);
    DrawAFrame(*drawing);
    DrawAFrame(*measuring);
    // Both were given the same calls, so turning drawing off must not change what is counted.
    EXPECT_EQ(measuring->counts(), drawing->counts());
    EXPECT_EQ(measuring->drawCallCount(), drawing->drawCallCount());
    EXPECT_TRUE(drawing->KeepsPixels());
    EXPECT_TRUE(drawing->HasPixels());
    EXPECT_TRUE(drawing->ReadPixels());
    EXPECT_FALSE(measuring->KeepsPixels());
    EXPECT_FALSE(measuring->HasPixels());
    // Having no pixels is an ordinary answer here: reading gives null and saving gives false, even
    // after a complete frame.
    EXPECT_EQ(measuring->ReadPixels(), nullptr);
    EXPECT_FALSE(measuring->SaveFrame("unused.png"));
    EXPECT_FALSE(measuring->TakesRaster({0, 0, 64, 48}, 64, 48));
    // The frame did contain a text, yet no rasterised run is cached and no draws are kept from a
    // layer, as nothing is painted.
    EXPECT_EQ(measuring->CachedTextRuns(), 0);
    EXPECT_EQ(measuring->lastFrameKeptDraws(), 0);
}

TEST(SdlMeasuringRenderer, AnUnchangedFrameIsNotPresentedAgainAsWhenDrawing) {
    auto drawing = Make(true), measuring = Make(false);
    ASSERT_TRUE(drawing && measuring);
    for (Renderer* r : {static_cast<Renderer*>(drawing.get()), static_cast<Renderer*>(measuring.get())}) {
        // Has to be set before the frames it should affect. The first frame is presented, the
        // second is identical and skipped, and the third is presented because its rectangle is 11
        // wide instead of 10, which makes 2 of 3.
        r->SetSkipUnchangedFrames(true);
        r->BeginFrame(64, 48, Color::Black());
        r->FillRect({2, 3, 10, 5}, Color::Red());
        r->EndFrame();
        r->BeginFrame(64, 48, Color::Black());
        r->FillRect({2, 3, 10, 5}, Color::Red());
        r->EndFrame();
        r->BeginFrame(64, 48, Color::Black());
        r->FillRect({2, 3, 11, 5}, Color::Red());
        r->EndFrame();
    }
    EXPECT_EQ(drawing->presentedFrames(), 2);
    // The measuring renderer has no pixels to compare, so it must find the repeated frame from the
    // draws alone.
    EXPECT_EQ(measuring->presentedFrames(), 2);
}

}  // namespace
}  // namespace engine::render
