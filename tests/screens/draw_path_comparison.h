#pragma once

// The current screen drawn with plain rectangles where a graphic's mesh is one-colour
// quads, against the same screen with every mesh drawn as triangles, pixel by pixel.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/testing/render_capture.h"
#include "engine/ui/graphic.h"
#include "tests/screens/screen_player.h"

namespace zeltor_screens {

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
    for (int y = 0; y < rects.frame->Height(); ++y) {
        for (int x = 0; x < rects.frame->Width(); ++x) {
            const int d = ScreenPlayer::Distance(triangles.frame->GetPixel32(x, y), rects.frame->GetPixel32(x, y));
            worst = std::max(worst, d);
            if (d > kShade) {
                ++different;
            } else if (d > 0) {
                ++shaded;
            }
        }
    }
    const int pixels = rects.frame->Width() * rects.frame->Height();
    EXPECT_LE(different, pixels / 2000) << "pixels that differ by more than a shade; worst " << worst;
    std::printf("[ %s ] of %d pixels %d differ by a shade, %d by more (worst %d)\n", what.c_str(), pixels, shaded,
                different, worst);
}

}  // namespace zeltor_screens
