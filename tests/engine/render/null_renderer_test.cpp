/*
 * Checks the renderer that stands in for a real one by answering and counting instead of being
 * judged on pixels. Text sizes come from simple arithmetic, while drawn texts, the clear colour
 * and texture uploads are recorded for tests to read back.
 */
#include "engine/render/null/null_renderer.h"

#include <gtest/gtest.h>

#include "engine/media/texture2d.h"

namespace engine::render {
namespace {

TEST(NullRenderer, AnswersTextMetricsFromTheFontSize) {
    NullRenderer r;
    struct Case {
        const char* text;
        float size;
        float width;
        float lineHeight;
    };
    // Each character is half the font size wide, so "abcd" at 10 gives 4 * 5 = 20. The accented
    // letter counts once although UTF-8 stores it in two bytes. Empty text has no width but keeps
    // its line height, 1.2 * 30 = 36.
    const Case cases[] = {{"abcd", 10, 20, 12}, {"ñ", 20, 10, 24}, {"", 30, 0, 36}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TextMetrics m = r.MeasureText(c.text, c.size, FontStyle::Bold);
        EXPECT_FLOAT_EQ(m.Width(), c.width);
        EXPECT_FLOAT_EQ(m.lineHeight, c.lineHeight);
        EXPECT_FLOAT_EQ(m.ascent, 0.8f * c.size);
        EXPECT_FLOAT_EQ(m.descent, 0.2f * c.size);
    }
}

TEST(NullRenderer, RecordsTheTextsOfTheFrameAndTheClearColour) {
    NullRenderer r;
    r.BeginFrame(10, 10, Color::Red());
    r.DrawText({.text = "one", .fontSize = 10});
    r.DrawText({.text = "two", .fontSize = 10});
    r.EndFrame();
    EXPECT_EQ(r.frameTexts(), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(r.lastClear(), Color::Red());
    // The recorded texts outlast EndFrame and are cleared only here.
    r.BeginFrame(10, 10, Color::Black());
    EXPECT_TRUE(r.frameTexts().empty());
}

TEST(NullRenderer, UploadsAgainWhenPixelsChangeOrTheAddressIsReused) {
    NullRenderer r;
    auto t = std::shared_ptr<media::Texture2D>(media::Texture2D::Create(2, 2));
    r.BeginFrame(10, 10, Color::Black());
    r.DrawTexture({.texture = t, .destination = {0, 0, 2, 2}});
    r.DrawTexture({.texture = t, .destination = {0, 0, 2, 2}});
    EXPECT_EQ(r.uploads(), 1);
    // The texture keeps its address, so the changed pixels alone must cause the second upload. It
    // replaces the first, leaving one live texture.
    t->SetPixel32(0, 0, {1, 2, 3, 4});
    r.DrawTexture({.texture = t, .destination = {0, 0, 2, 2}});
    EXPECT_EQ(r.uploads(), 2);
    r.EndFrame();
    EXPECT_EQ(r.LiveTextureCount(), 1);
}

TEST(NullRenderer, BeginFrameWithoutSizeUsesTheScreen) {
    NullRenderer r;
    r.BeginFrame();
    EXPECT_EQ(r.FrameWidth(), 540);
    EXPECT_EQ(r.FrameHeight(), 960);
    r.EndFrame();
}

}  // namespace
}  // namespace engine::render
