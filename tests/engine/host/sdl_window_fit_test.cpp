#include "engine/host/sdl/sdl_window_fit.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using engine::host::SdlWindowFit;

struct FitCase {
    const char* name;
    int contentWidth, contentHeight;
    SdlWindowFit::Area usable;
    int width, height;
};

TEST(SdlWindowFit, TheWindowKeepsItsProportionsFitsTheUsableAreaAndIsCentred) {
    const FitCase cases[] = {
        // A laptop screen (768 px tall, a 32 px panel): the portrait window shrinks.
        {"portrait on a short screen", 540, 960, {0, 32, 1366, 736}, 387, 688},
        // The game turns: the same screen holds the landscape window at its design size.
        {"landscape on a short screen", 960, 540, {0, 32, 1366, 736}, 960, 540},
        {"portrait on a tall screen", 540, 960, {0, 0, 1920, 1200}, 540, 960},
        {"landscape on a narrow screen", 960, 540, {100, 0, 800, 1000}, 800, 450},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SdlWindowFit::Area a = SdlWindowFit::Fit(c.contentWidth, c.contentHeight, c.usable);
        EXPECT_EQ(a.width, c.width);
        EXPECT_EQ(a.height, c.height);
        EXPECT_NEAR(static_cast<double>(a.width) / a.height,
                    static_cast<double>(c.contentWidth) / c.contentHeight, 0.01);
        // Inside the usable area with room for the title bar above it.
        EXPECT_GE(a.x, c.usable.x);
        EXPECT_LE(a.x + a.width, c.usable.x + c.usable.width);
        EXPECT_GE(a.y - SdlWindowFit::kFrameAllowance, c.usable.y);
        EXPECT_LE(a.y + a.height, c.usable.y + c.usable.height);
        // Centred across.
        EXPECT_LE(std::abs((a.x - c.usable.x) - (c.usable.x + c.usable.width - a.x - a.width)), 1);
    }
}

}  // namespace
