// The rasterizer's loops for runs of one opaque colour: four and eight pixels at a time
// each give what the sums give pixel by pixel, and leave the pixels past a run as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/render/raster/solid_spans.h"

namespace engine::render {
namespace {

// Spare pixels on both sides of a run. Sixteen is two steps of the widest loop, so a write a whole
// step too far still lands in memory the test owns and compares.
constexpr int kSlack = 16;

// One run's depths and colours with the slack around them: index kSlack is the run's first pixel,
// so a run of 5 has 37 entries and lies at 16 to 20.
struct Rows {
    std::vector<float> depths;
    std::vector<Color32> colours;
};

// Depths a run's own depths either side of, so that pixels pass and fail along it.
Rows Filled(int count, float depth, float depthDx, std::mt19937& random) {
    Rows rows;
    const std::size_t size = static_cast<std::size_t>(count + 2 * kSlack);
    rows.depths.resize(size);
    rows.colours.resize(size);
    std::uniform_real_distribution<float> offset(-0.5f, 0.5f);
    std::uniform_int_distribution<int> byte(0, 255);
    for (std::size_t i = 0; i < size; ++i) {
        // Negative in the slack before the run, so the stored depths follow the run's own line
        // through the whole row. The offset then puts each up to half a unit nearer or farther
        // than what the run brings.
        const float along = static_cast<float>(static_cast<int>(i) - kSlack);
        rows.depths[i] = depth + depthDx * along + offset(random);
        rows.colours[i] = Color32(static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(byte(random)),
                                  static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(byte(random)));
    }
    return rows;
}

// Clamping first keeps the cast in range, and adding a half makes its truncation round to nearest:
// 12.5 gives 13, and 255 gives 255.5, which is cut back to 255.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

// What the pixel by pixel sums make of the rows.
Rows Expected(const Rows& before, const SolidSpans::Shade& shade, const SolidSpans::Run& run, bool fogged) {
    // Starting from a copy leaves the slack and the pixels that fail the depth test with their old
    // values.
    Rows after = before;
    for (int k = 0; k < run.count; ++k) {
        const std::size_t i = static_cast<std::size_t>(kSlack + k);
        const float step = static_cast<float>(k);
        // Worked out from the run's start for each pixel, not by adding the slope over and over,
        // which would gather rounding errors. The results are compared for exact equality.
        const float d = run.depth + shade.depthDx * step;
        // The greater depth wins; an equal one fails and leaves both depth and colour alone.
        if (!(d > before.depths[i])) continue;
        after.depths[i] = d;
        std::uint32_t word = shade.flat;
        if (fogged) {
            // Clamped before the blend. With a start of -0.2 and a slope of 0.045, pixel 4 is at
            // -0.02 and counts as 0, pixel 5 is the first with some fog, and pixel 27 at 1.015
            // counts as 1.
            const float f = std::clamp(run.fog + shade.fogDx * step, 0.0f, 1.0f);
            const std::uint8_t bytes[4] = {ToByte(shade.base[0] + shade.toFog[0] * f),
                                           ToByte(shade.base[1] + shade.toFog[1] * f),
                                           ToByte(shade.base[2] + shade.toFog[2] * f), 255};
            std::memcpy(&word, bytes, sizeof word);
        }
        std::memcpy(static_cast<void*>(&after.colours[i]), &word, sizeof word);
    }
    return after;
}

std::vector<SolidSpans::Width> Widths() {
    std::vector<SolidSpans::Width> widths{SolidSpans::Width::Four};
    // Eight is tried only where Widest reports it; elsewhere the tests run with four alone.
    if (SolidSpans::Widest() == SolidSpans::Width::Eight) widths.push_back(SolidSpans::Width::Eight);
    return widths;
}

SolidSpans::Shade FoggedRed() {
    SolidSpans::Shade shade;
    // Fog crosses 0 and 1 along the longer runs, so both clamps are met.
    shade.depthDx = 0.013f;
    shade.fogDx = 0.045f;
    shade.base[0] = 200.0f;
    shade.base[1] = 12.5f;
    shade.base[2] = 90.0f;
    // One channel falls, one rises and one hardly moves. In full fog they come to 20, 252.5 and
    // 90.25, stored as 20, 253 and 90.
    shade.toFog[0] = -180.0f;
    shade.toFog[1] = 240.0f;
    shade.toFog[2] = 0.25f;
    // The base colour rounded as ToByte rounds it, so 12.5 becomes 13, with full alpha.
    const std::uint8_t flatBytes[4] = {200, 13, 90, 255};
    std::memcpy(&shade.flat, flatBytes, sizeof shade.flat);
    return shade;
}

TEST(SolidSpans, EveryWidthWritesWhatThePixelByPixelSumsGiveAndNothingPastTheRun) {
    std::mt19937 random(7);
    const SolidSpans::Shade shade = FoggedRed();
    for (bool fogged : {false, true}) {
        // Lengths on and either side of multiples of four and eight, so that whole steps,
        // leftovers and runs shorter than one step all occur.
        for (int count : {1, 2, 3, 4, 5, 7, 8, 9, 12, 15, 16, 17, 31, 33, 100}) {
            for (SolidSpans::Width width : Widths()) {
                const std::string label = std::string(fogged ? "fogged" : "one colour") + ", " + std::to_string(count) +
                                          " pixels, " + (width == SolidSpans::Width::Eight ? "eight" : "four") +
                                          " at a time";
                Rows rows = Filled(count, 0.5f, shade.depthDx, random);
                SolidSpans::Run run{rows.depths.data() + kSlack, rows.colours.data() + kSlack, count, 0.5f, -0.2f};
                // Fill writes through the run's pointers into rows, so the state before it has to
                // be copied first.
                const Rows before = rows;
                const Rows expected = Expected(before, shade, run, fogged);
                SolidSpans::Fill(shade, {&run, 1}, fogged, width);
                // Goes over the slack too, which is what shows that nothing outside the run was
                // written.
                for (std::size_t i = 0; i < rows.depths.size(); ++i) {
                    ASSERT_EQ(rows.depths[i], expected.depths[i]) << label << ", depth of pixel " << i;
                    ASSERT_EQ(rows.colours[i], expected.colours[i]) << label << ", colour of pixel " << i;
                }
                if (count >= 16) {
                    // Both sides of the depth test were met.
                    int passed = 0;
                    for (int k = 0; k < count; ++k) {
                        const std::size_t at = static_cast<std::size_t>(kSlack + k);
                        // A pixel that passes gets a strictly greater depth, so a changed depth is
                        // the same as a pass. Short runs are left out because their few random
                        // depths may all fall on one side.
                        passed += expected.depths[at] != before.depths[at] ? 1 : 0;
                    }
                    EXPECT_GT(passed, 0) << label;
                    EXPECT_LT(passed, count) << label;
                }
            }
        }
    }
}

// A triangle hands a band's rows over together: each run comes out as it would alone.
TEST(SolidSpans, RunsGivenTogetherComeOutAsEachAlone) {
    std::mt19937 random(11);
    const SolidSpans::Shade shade = FoggedRed();
    for (SolidSpans::Width width : Widths()) {
        std::vector<Rows> rows, expected;
        std::vector<SolidSpans::Run> runs;
        for (int count : {13, 1, 40, 8}) {
            rows.push_back(Filled(count, 0.25f, shade.depthDx, random));
            // The pointers are filled in by the next loop, once rows has stopped growing.
            runs.push_back({nullptr, nullptr, count, 0.25f, 0.1f});
        }
        for (std::size_t r = 0; r < rows.size(); ++r) {
            runs[r].depths = rows[r].depths.data() + kSlack;
            runs[r].colours = rows[r].colours.data() + kSlack;
            // Worked out before Fill changes the rows in place.
            expected.push_back(Expected(rows[r], shade, runs[r], true));
        }
        SolidSpans::Fill(shade, runs, true, width);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            EXPECT_EQ(rows[r].depths, expected[r].depths) << "run " << r;
            EXPECT_EQ(rows[r].colours, expected[r].colours) << "run " << r;
        }
    }
}

}  // namespace
}  // namespace engine::render
