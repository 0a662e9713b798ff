#pragma once

// The current screen drawn with plain rectangles where a graphic's mesh is one-colour
// quads, against the same screen with every mesh drawn as triangles, pixel by pixel; and
// the player's frame drawn over the layer its renderer kept, against the same frame drawn
// in full on a fresh renderer.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>
#include <string>

#include "engine/media/texture2d.h"
#include "engine/render/renderer.h"
#include "engine/testing/render_capture.h"
#include "engine/ui/graphic.h"
#include "tests/screens/screen_player.h"

namespace zeltor_screens {

// The distance ScreenPlayer::Distance gives, the largest there is.
inline constexpr int kWorstDistance = 3 * 255;

// How many pixels of two frames of one size lie at each distance ScreenPlayer::Distance
// gives (read straight from the frames' bytes), by distance 0 ... kWorstDistance. Rows
// that are byte for byte the same are counted whole.
inline void CountPixelDistances(const engine::media::Texture2D& a, const engine::media::Texture2D& b,
                                std::array<int, kWorstDistance + 1>* counts) {
    counts->fill(0);
    const auto pa = a.RawData(), pb = b.RawData();
    ASSERT_EQ(pa.size(), pb.size());
    ASSERT_EQ(pa.size(), static_cast<std::size_t>(a.Width()) * static_cast<std::size_t>(a.Height()) * 4);
    int* const count = counts->data();
    const std::size_t rowBytes = static_cast<std::size_t>(a.Width()) * 4;
    const std::uint8_t* p = pa.data();
    const std::uint8_t* q = pb.data();
    for (int row = 0; row < a.Height(); ++row, p += rowBytes, q += rowBytes) {
        if (std::memcmp(p, q, rowBytes) == 0) {
            count[0] += a.Width();
            continue;
        }
        for (std::size_t i = 0; i < rowBytes; i += 4) {
            const int r = p[i] > q[i] ? p[i] - q[i] : q[i] - p[i];
            const int g = p[i + 1] > q[i + 1] ? p[i + 1] - q[i + 1] : q[i + 1] - p[i + 1];
            const int bl = p[i + 2] > q[i + 2] ? p[i + 2] - q[i + 2] : q[i + 2] - p[i + 2];
            ++count[r + g + bl];
        }
    }
}

// The largest distance that some pixel has.
inline int WorstDistance(const std::array<int, kWorstDistance + 1>& counts) {
    for (int d = kWorstDistance; d > 0; --d) {
        if (counts[static_cast<std::size_t>(d)] > 0) return d;
    }
    return 0;
}

// How many pixels lie farther than `from` and at most `to`.
inline int PixelsBetween(const std::array<int, kWorstDistance + 1>& counts, int from, int to) {
    int n = 0;
    for (int d = from + 1; d <= to; ++d) n += counts[static_cast<std::size_t>(d)];
    return n;
}

// A pixel may differ by a shade (blending rounds differently); only a few edge pixels by
// more (1 in 2,000 at most).
inline void ExpectSameDrawnEitherWay(const std::string& what) {
    SCOPED_TRACE(what);
    constexpr int kShade = 6;
    engine::ui::Graphic::SetDrawMeshesAsTriangles(true);
    auto triangles = engine::testing::RenderCapture::Capture();
    engine::ui::Graphic::SetDrawMeshesAsTriangles(false);
    auto rects = engine::testing::RenderCapture::Capture();
    ASSERT_TRUE(triangles) << triangles.error;
    ASSERT_TRUE(rects) << rects.error;
    ASSERT_EQ(triangles.frame->Width(), rects.frame->Width());
    ASSERT_EQ(triangles.frame->Height(), rects.frame->Height());
    std::array<int, kWorstDistance + 1> counts{};
    ASSERT_NO_FATAL_FAILURE(CountPixelDistances(*triangles.frame, *rects.frame, &counts));
    const int worst = WorstDistance(counts);
    const int shaded = PixelsBetween(counts, 0, kShade);
    const int different = PixelsBetween(counts, kShade, kWorstDistance);
    const int pixels = rects.frame->Width() * rects.frame->Height();
    EXPECT_LE(different, pixels / 2000) << "pixels that differ by more than a shade; worst " << worst;
    std::printf("[ %s ] of %d pixels %d differ by a shade, %d by more (worst %d)\n", what.c_str(), pixels, shaded,
                different, worst);
}

// Steps one player frame and compares what the player's renderer drew (part of it put back
// from the layer kept from the frames before) with the same frame drawn in full. With
// `kept`, the frame must have taken part of its picture from the layer.
inline void ExpectSameOverTheKeptLayer(ScreenPlayer& screen, const std::string& what, bool kept) {
    SCOPED_TRACE(what);
    engine::render::Renderer& renderer = screen.player().renderer();
    ASSERT_TRUE(renderer.keepLayers());
    screen.StepFrame();
    const int keptDraws = renderer.lastFrameKeptDraws();
    auto drawn = renderer.ReadPixels();
    auto full = engine::testing::RenderCapture::Capture();
    ASSERT_TRUE(drawn);
    ASSERT_TRUE(full) << full.error;
    ASSERT_EQ(drawn->Width(), full.frame->Width());
    ASSERT_EQ(drawn->Height(), full.frame->Height());
    std::array<int, kWorstDistance + 1> counts{};
    ASSERT_NO_FATAL_FAILURE(CountPixelDistances(*drawn, *full.frame, &counts));
    const int worst = WorstDistance(counts);
    const int different = PixelsBetween(counts, 0, kWorstDistance);
    EXPECT_EQ(different, 0) << "pixels that differ from the frame drawn in full; worst " << worst;
    if (different > 0) {
        // Both frames, for a person to look at.
        const char* folder = std::getenv("ZELTOR_SCREEN_SHOTS");
        const std::filesystem::path dir = folder != nullptr && *folder != '\0'
                                              ? std::filesystem::path(folder)
                                              : std::filesystem::temp_directory_path() / "zeltor_screen_shots";
        std::error_code ignored;
        std::filesystem::create_directories(dir, ignored);
        std::string name;
        for (char c : what) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        for (const auto& [suffix, frame] : {std::pair<const char*, const engine::media::Texture2D*>{"_kept.png", drawn.get()},
                                            std::pair<const char*, const engine::media::Texture2D*>{"_full.png", full.frame.get()}}) {
            const auto png = frame->EncodeToPNG();
            const std::string path = (dir / (name + suffix)).string();
            if (std::FILE* out = std::fopen(path.c_str(), "wb")) {
                std::fwrite(png.data(), 1, png.size(), out);
                std::fclose(out);
                std::printf("written: %s\n", path.c_str());
            }
        }
    }
    if (kept) {
        EXPECT_GT(keptDraws, 0) << "the frame took nothing from the kept layer";
    }
    std::printf("[ %s ] %d draws from the kept layer, %d pixels differ\n", what.c_str(), keptDraws, different);
}

}  // namespace zeltor_screens
