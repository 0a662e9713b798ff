// Strings made into sprites: drawn once per string, size, style and colour, with the
// colour in the pixels, from the null backend's blocks and from real fonts offscreen.
#include <gtest/gtest.h>

#include <string>

#include "engine/media/texture2d.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/renderer_factory.h"
#include "engine/render/sdl/sdl_renderers.h"
#include "engine/render/text_sprite_cache.h"
#include "engine/testing/harness.h"
#include "engine/media/sprite.h"

namespace engine::render {
namespace {

TEST(TextSpriteCache, TheSameAskGivesTheSameSpriteAndAnyChangeANewOne) {
    NullRenderer renderer;
    TextSpriteCache cache(renderer);
    auto a = cache.Get("Go", 20.0f, FontStyle::Normal, Color::Red());
    ASSERT_TRUE(a);
    EXPECT_EQ(cache.Get("Go", 20.0f, FontStyle::Normal, Color::Red()), a);
    EXPECT_EQ(cache.Made(), 1);
    // Each ask differs from the first in just one of text, size, style and colour. The list is
    // built in full before the loop starts, so all four sprites are made.
    for (auto other : {cache.Get("Go!", 20.0f, FontStyle::Normal, Color::Red()),
                       cache.Get("Go", 21.0f, FontStyle::Normal, Color::Red()),
                       cache.Get("Go", 20.0f, FontStyle::Bold, Color::Red()),
                       cache.Get("Go", 20.0f, FontStyle::Normal, Color::Blue())}) {
        ASSERT_TRUE(other);
        EXPECT_NE(other, a);
    }
    // The first sprite and the four variants; the repeated ask added nothing.
    EXPECT_EQ(cache.Made(), 5);
    EXPECT_EQ(cache.Count(), 5);
    // An empty string or a size of zero gives no sprite.
    EXPECT_FALSE(cache.Get("", 20.0f));
    EXPECT_FALSE(cache.Get("x", 0.0f));
}

TEST(TextSpriteCache, TheColourIsInThePixelsAndSpacesStayClear) {
    NullRenderer renderer;
    TextSpriteCache cache(renderer);
    // At size 20 each character is 10 pixels wide: A covers columns 0 to 9, the space 10 to 19 and
    // B 20 to 29. The columns read below, 5, 15 and 25, lie inside them.
    auto s = cache.Get("A B", 20.0f, FontStyle::Normal, Color(0, 1, 0, 1));
    ASSERT_TRUE(s);
    const auto& t = *s->texture();
    EXPECT_EQ(t.Width(), 30);  // three advances of 0.5 x size
    EXPECT_EQ(t.Height(), 20);  // ascent + descent
    EXPECT_EQ(t.GetPixel32(5, 8), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(t.GetPixel32(15, 8).a, 0);  // the space
    EXPECT_EQ(t.GetPixel32(25, 8), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(t.GetPixel32(5, 18).a, 0);  // below the baseline
}

TEST(TextSpriteCache, TheLeastRecentlyAskedGoFirstWhenFull) {
    NullRenderer renderer;
    TextSpriteCache cache(renderer);
    auto first = cache.Get("first", 10.0f);
    // Together with "first" this fills the cache exactly, so nothing has been dropped yet.
    for (int i = 0; i < TextSpriteCache::kMaxEntries - 1; ++i) cache.Get("s" + std::to_string(i), 10.0f);
    EXPECT_EQ(cache.Count(), TextSpriteCache::kMaxEntries);
    EXPECT_EQ(cache.Get("first", 10.0f), first);  // asked again: now the most recent
    // One entry too many. The ask just before made "first" recent, which leaves "s0" as the oldest
    // and the one to go.
    cache.Get("one more", 10.0f);
    EXPECT_EQ(cache.Count(), TextSpriteCache::kMaxEntries);
    // Read after the overflow, so the checks below count only sprites made from here on.
    const int made = cache.Made();
    EXPECT_EQ(cache.Get("first", 10.0f), first);
    EXPECT_EQ(cache.Made(), made);
    cache.Get("s0", 10.0f);  // the oldest was dropped: drawn again
    EXPECT_EQ(cache.Made(), made + 1);
}

TEST(TextSpriteCache, RealFontsDrawLettersOffscreen) {
    // The renderer is asked for by name, so it has to be registered before CreateRenderer.
    RegisterSdlRenderers();
    RendererCreation made = CreateRenderer("sdl-offscreen");
    ASSERT_TRUE(made.renderer) << made.error;
    auto& renderer = made.renderer;
    // The cache works through a reference to the renderer, which made owns; made is declared first
    // and so outlives it.
    TextSpriteCache cache(*renderer);
    auto s = cache.Get("Hola", 32.0f, FontStyle::Normal, Color::White());
    ASSERT_TRUE(s);
    const auto& t = *s->texture();
    TextMetrics m = renderer->MeasureText("Hola", 32.0f);
    EXPECT_NEAR(static_cast<float>(t.Width()), m.Width(), 2.0f);
    int ink = 0, clear = 0;
    for (const Color32& p : t.GetPixels32()) {
        // Half covered edge pixels, with alpha from 1 to 128, count as neither ink nor clear.
        if (p.a > 128) ++ink;
        if (p.a == 0) ++clear;
    }
    EXPECT_GT(ink, 50);
    EXPECT_GT(clear, ink);  // letters, not a block
}

TEST(TextSpriteCache, ThePlayersCacheLastsUntilItShutsDown) {
    EXPECT_EQ(TextSpriteCache::Current(), nullptr);
    {
        // The inner scope ends the harness and its player before the last check.
        engine::testing::Harness h;
        TextSpriteCache* cache = TextSpriteCache::Current();
        ASSERT_NE(cache, nullptr);
        EXPECT_EQ(TextSpriteCache::Current(), cache);
        EXPECT_TRUE(cache->Get("7", 12.0f));
    }
    // Current must go back to null here, or later callers would be left with a pointer to a cache
    // that is gone.
    EXPECT_EQ(TextSpriteCache::Current(), nullptr);
}

}  // namespace
}  // namespace engine::render
