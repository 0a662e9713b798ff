// The offscreen renderer's own texture copies: tinted and translucent copies give SDL's
// blended sums, mirrors and half turns land mirrored, quarter turns land turned, and turned
// or mirrored sprites moving over a kept layer leave the frame as drawn in full.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/math/color32.h"
#include "engine/media/texture2d.h"
#include "engine/render/sdl/sdl_renderer.h"

namespace engine::render {
namespace {

constexpr int kW = 40;
constexpr int kH = 30;

// The pixel at frame point (x, y), origin bottom-left, from a read-back frame (top row first).
Color32 At(const media::Texture2D& frame, int x, int y) { return frame.GetPixel32(x, frame.Height() - 1 - y); }

std::unique_ptr<SdlRenderer> Offscreen() {
    RendererOptions options;
    options.width = kW;
    options.height = kH;
    std::string error;
    auto r = SdlRenderer::CreateOffscreen(options, error);
    EXPECT_TRUE(r) << error;
    return r;
}

// Texel (x, y) (rows from the top, as the texture keeps them) of the patterned textures:
// every texel its own colour.
Color32 Pattern(int x, int y, std::uint8_t alpha) {
    return Color32{static_cast<std::uint8_t>(30 + 50 * x), static_cast<std::uint8_t>(40 + 60 * y),
                   static_cast<std::uint8_t>(200 - 20 * x - 10 * y), alpha};
}

std::shared_ptr<media::Texture2D> Patterned(int w, int h, std::uint8_t alpha) {
    auto t = media::Texture2D::Create(w, h);
    t->filterMode = media::FilterMode::Point;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) t->SetPixel32(x, y, Pattern(x, y, alpha));
    }
    return t;
}

int Channel(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// The same copy made by SDL's own blitter, as the renderer made it before it had loops of
// its own: the frame's backdrop, then the texture blitted with its tint and blending.
SDL_Surface* BlittedBySdl(const media::Texture2D& texture, const Color& backdrop, const Color& tint, int x, int top) {
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(frame, nullptr,
                 SDL_MapRGBA(frame->format, static_cast<Uint8>(Channel(backdrop.r)), static_cast<Uint8>(Channel(backdrop.g)),
                             static_cast<Uint8>(Channel(backdrop.b)), 255));
    SDL_Surface* texels = SDL_CreateRGBSurfaceWithFormat(0, texture.Width(), texture.Height(), 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < texture.Height(); ++y) {
        for (int tx = 0; tx < texture.Width(); ++tx) {
            const Color32 c = texture.GetPixel32(tx, y);
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(texels->pixels) + y * texels->pitch);
            row[tx] = SDL_MapRGBA(texels->format, c.r, c.g, c.b, c.a);
        }
    }
    SDL_SetSurfaceColorMod(texels, static_cast<Uint8>(Channel(tint.r)), static_cast<Uint8>(Channel(tint.g)),
                           static_cast<Uint8>(Channel(tint.b)));
    SDL_SetSurfaceAlphaMod(texels, static_cast<Uint8>(Channel(tint.a)));
    SDL_SetSurfaceBlendMode(texels, SDL_BLENDMODE_BLEND);
    SDL_Rect at{x, top, texture.Width(), texture.Height()};
    SDL_BlitSurface(texels, nullptr, frame, &at);
    SDL_FreeSurface(texels);
    return frame;
}

// Tinted, translucent or both, over widths that end on each lane of the four-pixel loop:
// every channel exactly SDL's sum where it tints or copies (the same formula as its tinting
// blitter), and within two steps of its untinted blend.
TEST(SdlOffscreenCopies, TintedAndTranslucentCopiesGiveSdlsBlendedSums) {
    struct Case {
        const char* what;
        Color tint;
        std::uint8_t alpha;
        int width;
        int worst;  // the largest step allowed between the two
    };
    const Case cases[] = {
        {"opaque, untinted", Color::White(), 255, 7, 0},
        // SDL's own untinted blend divides by 256, not 255.
        {"translucent texels", Color::White(), 140, 9, 2},
        {"a colour tint", Color(0.9f, 0.5f, 0.2f, 1.0f), 255, 6, 0},
        {"a translucent tint", Color(1.0f, 1.0f, 1.0f, 0.45f), 255, 5, 0},
        {"both", Color(0.3f, 0.8f, 0.6f, 0.7f), 90, 8, 0},
    };
    const Color backdrop(0.2f, 0.35f, 0.5f, 1.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto texture = Patterned(c.width, 3, c.alpha);
        auto r = Offscreen();
        ASSERT_TRUE(r);
        r->BeginFrame(kW, kH, backdrop);
        // Frame rows from the top 10..12, columns 5 on.
        r->DrawTexture({.texture = texture, .destination = {5, static_cast<float>(kH - 13), static_cast<float>(c.width), 3},
                        .tint = c.tint});
        r->EndFrame();
        auto frame = r->ReadPixels();
        ASSERT_TRUE(frame);
        SDL_Surface* sdl = BlittedBySdl(*texture, backdrop, c.tint, 5, 10);
        int worst = 0;
        for (int y = 0; y < kH; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(sdl->pixels) + y * sdl->pitch);
            for (int x = 0; x < kW; ++x) {
                const Color32 ours = frame->GetPixel32(x, y);
                Uint8 sr = 0, sg = 0, sb = 0, sa = 0;
                SDL_GetRGBA(row[x], sdl->format, &sr, &sg, &sb, &sa);
                worst = std::max({worst, std::abs(ours.r - sr), std::abs(ours.g - sg), std::abs(ours.b - sb)});
            }
        }
        SDL_FreeSurface(sdl);
        EXPECT_LE(worst, c.worst);
    }
}

// Mirrored left to right, top to bottom, both, or half turned (the same as both): each
// texel lands where the mirror puts it.
TEST(SdlOffscreenCopies, MirrorsAndHalfTurnsLandMirrored) {
    struct Case {
        const char* what;
        bool flipX, flipY;
        float rotation;
    };
    const Case cases[] = {
        {"as it is", false, false, 0.0f},     {"left to right", true, false, 0.0f},
        {"top to bottom", false, true, 0.0f}, {"both ways", true, true, 0.0f},
        {"half a turn", false, false, 180.0f}, {"half a turn back", false, false, -180.0f},
        {"mirrored and half turned", true, false, 180.0f},
    };
    auto texture = Patterned(5, 3, 255);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = Offscreen();
        ASSERT_TRUE(r);
        r->BeginFrame(kW, kH, Color::Black());
        r->DrawTexture({.texture = texture, .destination = {10, 6, 5, 3}, .flipX = c.flipX, .flipY = c.flipY,
                        .rotation = c.rotation});
        r->EndFrame();
        auto frame = r->ReadPixels();
        ASSERT_TRUE(frame);
        const bool turned = c.rotation != 0.0f;
        const bool mirrorX = c.flipX != turned, mirrorY = c.flipY != turned;
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x) {
                // Frame rows run up from the draw's bottom; texture rows down from its top.
                EXPECT_EQ(At(*frame, 10 + x, 6 + y), Pattern(mirrorX ? 4 - x : x, mirrorY ? y : 2 - y, 255))
                    << "texel " << x << ", " << y;
            }
        }
        EXPECT_EQ(At(*frame, 9, 7), (Color32{0, 0, 0, 255}));
        EXPECT_EQ(At(*frame, 15, 7), (Color32{0, 0, 0, 255}));
    }
}

// A quarter turn counter-clockwise puts the picture's top row down its left side, and a
// quarter turn clockwise down its right; nothing lands outside the turned square.
TEST(SdlOffscreenCopies, QuarterTurnsLandTurned) {
    auto texture = media::Texture2D::Create(6, 6);
    texture->filterMode = media::FilterMode::Point;
    texture->Fill(Color32{0, 0, 255, 255});
    for (int x = 0; x < 6; ++x) texture->SetPixel32(x, 0, Color32{255, 0, 0, 255});  // the top row
    for (const float rotation : {90.0f, -90.0f}) {
        SCOPED_TRACE(rotation);
        auto r = Offscreen();
        ASSERT_TRUE(r);
        r->BeginFrame(kW, kH, Color::Black());
        r->DrawTexture({.texture = texture, .destination = {10, 10, 6, 6}, .rotation = rotation});
        r->EndFrame();
        auto frame = r->ReadPixels();
        ASSERT_TRUE(frame);
        const int redColumn = rotation > 0.0f ? 10 : 15, blueColumn = rotation > 0.0f ? 15 : 10;
        for (int y = 10; y < 16; ++y) {
            EXPECT_EQ(At(*frame, redColumn, y), (Color32{255, 0, 0, 255})) << "row " << y;
            EXPECT_EQ(At(*frame, blueColumn, y), (Color32{0, 0, 255, 255})) << "row " << y;
        }
        for (int y = 8; y < 18; ++y) {
            EXPECT_EQ(At(*frame, 8, y), (Color32{0, 0, 0, 255}));
            EXPECT_EQ(At(*frame, 17, y), (Color32{0, 0, 0, 255}));
        }
    }
}

// Turned, mirrored, scaled and tinted sprites and a text moving over a still backdrop: the
// renderer puts back only what it wrote since the kept layer, and each frame still looks as
// the same frame drawn in full on a fresh renderer.
TEST(SdlOffscreenCopies, MovingTurnedAndMirroredSpritesOverAKeptLayerLookAsDrawnInFull) {
    auto sprite = Patterned(7, 5, 200);
    sprite->filterMode = media::FilterMode::Bilinear;
    auto backdrop = Patterned(4, 4, 255);
    auto draw = [&](Renderer& r, int step) {
        r.BeginFrame(kW, kH, Color::Black());
        r.DrawTexture({.texture = backdrop, .destination = {0, 0, kW, kH}});
        r.FillRect({3, 3, 20, 12}, Color(1.0f, 1.0f, 1.0f, 0.3f));
        const float s = static_cast<float>(step);
        r.DrawTexture({.texture = sprite, .destination = {2 + 2 * s, 4, 7, 5}, .rotation = 25.0f + 17.0f * s});
        r.DrawTexture({.texture = sprite, .destination = {30 - 3 * s, 12, 14, 10}, .tint = Color(1, 0.5f, 0.5f, 0.8f),
                       .flipX = step % 2 == 0, .rotation = step % 3 == 0 ? 180.0f : 0.0f});
        r.DrawText({.text = "Go", .fontSize = 10, .color = Color::White(), .baseline = {4 + s, 20}});
        r.EndFrame();
    };
    auto kept = Offscreen();
    ASSERT_TRUE(kept);
    for (int step = 0; step < 8; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        draw(*kept, step);
        auto full = Offscreen();
        ASSERT_TRUE(full);
        full->SetKeepLayers(false);
        draw(*full, step);
        auto a = kept->ReadPixels(), b = full->ReadPixels();
        ASSERT_TRUE(a && b);
        int differ = 0;
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) differ += a->GetPixel32(x, y) == b->GetPixel32(x, y) ? 0 : 1;
        }
        EXPECT_EQ(differ, 0);
        if (step >= 2) {
            EXPECT_GT(kept->lastFrameKeptDraws(), 0) << "the backdrop comes from the kept layer";
        }
    }
}

}  // namespace
}  // namespace engine::render
