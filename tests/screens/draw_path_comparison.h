#pragma once

// The current screen drawn with plain rectangles where a graphic's mesh is one-colour
// quads, against the same screen with every mesh drawn as triangles, pixel by pixel; and
// the player's frame drawn over the layer its renderer kept, against the same frame drawn
// in full on a fresh renderer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/media/texture2d.h"
#include "engine/render/renderer.h"
#include "engine/testing/render_capture.h"
#include "engine/ui/graphic.h"
#include "tests/screens/screen_player.h"

namespace zeltor_screens {

// Calls `each(distance)` for every pixel of two frames of one size, with the distance
// ScreenPlayer::Distance gives (read straight from the frames' bytes).
template <class Each>
void ForEachPixelDistance(const engine::media::Texture2D& a, const engine::media::Texture2D& b, Each&& each) {
    const auto pa = a.RawData(), pb = b.RawData();
    ASSERT_EQ(pa.size(), pb.size());
    ASSERT_EQ(pa.size(), static_cast<std::size_t>(a.Width()) * static_cast<std::size_t>(a.Height()) * 4);
    const std::uint8_t* p = pa.data();
    const std::uint8_t* q = pb.data();
    for (const std::uint8_t* end = p + pa.size(); p != end; p += 4, q += 4) {
        each(std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]));
    }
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
    int shaded = 0, different = 0, worst = 0;
    ASSERT_NO_FATAL_FAILURE(ForEachPixelDistance(*triangles.frame, *rects.frame, [&](int d) {
        worst = std::max(worst, d);
        if (d > kShade) {
            ++different;
        } else if (d > 0) {
            ++shaded;
        }
    }));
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
    int different = 0, worst = 0;
    ASSERT_NO_FATAL_FAILURE(ForEachPixelDistance(*drawn, *full.frame, [&](int d) {
        worst = std::max(worst, d);
        if (d > 0) ++different;
    }));
    EXPECT_EQ(different, 0) << "pixels that differ from the frame drawn in full; worst " << worst;
    if (kept) {
        EXPECT_GT(keptDraws, 0) << "the frame took nothing from the kept layer";
    }
    std::printf("[ %s ] %d draws from the kept layer, %d pixels differ\n", what.c_str(), keptDraws, different);
}

}  // namespace zeltor_screens
