/*
 * Examines the generated Burstly sounds and pictures through their raw samples and pixels, with no
 * scene running. Sounds are judged by length, peak level and a pitch estimate from zero crossings,
 * which is enough to tell rising notes from falling ones. Pictures are judged by sampling chosen
 * pixels and counting colours, so small drawing changes pass while a missing mark or a filled
 * corner fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/audio_clip.h"
#include "engine/media/texture2d.h"
#include "src/games/burstly/burstly_art.h"
#include "src/games/burstly/burstly_sounds.h"

namespace {

using ZeltorKorvo::Burstly::BurstlyArt;
using ZeltorKorvo::Burstly::BurstlySounds;

// Takes absolute values so that negative swings count too; a clip without samples gives 0 and
// fails the audibility check.
float Peak(const engine::media::AudioClip& clip) {
    float peak = 0.0f;
    for (float s : clip.Data()) peak = std::max(peak, std::fabs(s));
    return peak;
}

// Zero crossings per second in the first or last `share` of a clip: a rough pitch.
float CrossingsPerSecond(const engine::media::AudioClip& clip, bool start, float share) {
    const auto& d = clip.Data();
    // The share must cover at least one sample, otherwise the closing division has a zero
    // duration.
    const std::size_t n = static_cast<std::size_t>(static_cast<float>(d.size()) * share);
    const std::size_t from = start ? 0 : d.size() - n;
    int crossings = 0;
    // Compares the signs of neighbouring samples, counting zero as positive. A steady tone crosses
    // twice per cycle, so 440 Hz gives about 880: good for comparing clips, but not a frequency in
    // itself. Samples are treated as a single channel.
    for (std::size_t i = from + 1; i < from + n; ++i) crossings += (d[i - 1] < 0.0f) != (d[i] < 0.0f) ? 1 : 0;
    return static_cast<float>(crossings) / (static_cast<float>(n) / static_cast<float>(clip.Frequency()));
}

TEST(BurstlySounds, EverySoundIsHeardWithinRangeAndOfItsLength) {
    struct Case {
        const char* name;
        std::shared_ptr<engine::media::AudioClip> clip;
        float minSeconds, maxSeconds;
    };
    // The names count variants from 1 while Cheer and Groan take them from 0.
    const std::vector<Case> cases = {
        {"pop", BurstlySounds::Pop(), 0.05f, 0.3f},         {"flat pop", BurstlySounds::FlatPop(), 0.1f, 0.4f},
        {"cheer 1", BurstlySounds::Cheer(0), 0.3f, 0.6f},   {"cheer 2", BurstlySounds::Cheer(1), 0.3f, 0.6f},
        {"groan 1", BurstlySounds::Groan(0), 0.3f, 0.6f},   {"groan 2", BurstlySounds::Groan(1), 0.3f, 0.6f},
        {"music", BurstlySounds::Music(), 6.0f, 10.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.clip, nullptr);
        EXPECT_EQ(c.clip->Frequency(), BurstlySounds::kRate);
        EXPECT_GE(c.clip->Length(), c.minSeconds);
        EXPECT_LE(c.clip->Length(), c.maxSeconds);
        const float peak = Peak(*c.clip);
        // The lower bound catches a silent or nearly silent clip, the upper one samples beyond
        // full scale.
        EXPECT_GT(peak, 0.15f) << "audible";
        EXPECT_LE(peak, 1.0f) << "not clipped";
    }
    // The right answer's notes climb, the wrong answer's fall.
    for (int v = 0; v < 2; ++v) {
        SCOPED_TRACE(v);
        auto cheer = BurstlySounds::Cheer(v);
        auto groan = BurstlySounds::Groan(v);
        // The last quarter is compared with the first, so the test needs no exact notes, just the
        // direction in which the pitch moves.
        EXPECT_GT(CrossingsPerSecond(*cheer, false, 0.25f), CrossingsPerSecond(*cheer, true, 0.25f));
        EXPECT_LT(CrossingsPerSecond(*groan, false, 0.25f), CrossingsPerSecond(*groan, true, 0.25f));
    }
    // The two pops differ: the bright one is higher.
    EXPECT_GT(CrossingsPerSecond(*BurstlySounds::Pop(), true, 1.0f), CrossingsPerSecond(*BurstlySounds::FlatPop(), true, 1.0f));
}

TEST(BurstlyArt, TheBalloonIsRoundOnAClearGroundAndTheBadgesCarryTheirMarks) {
    auto balloon = BurstlyArt::BalloonSprite()->texture();
    ASSERT_NE(balloon, nullptr);
    const int w = balloon->Width(), h = balloon->Height();
    EXPECT_LT(balloon->GetPixel(0, 0).a, 0.01f) << "corners clear";
    EXPECT_LT(balloon->GetPixel(w - 1, 0).a, 0.01f);
    // Sampled at two fifths of the height, a point expected inside the body, where the picture has
    // to be opaque.
    EXPECT_GT(balloon->GetPixel(w / 2, h * 2 / 5).a, 0.99f) << "body filled";
    EXPECT_GT(balloon->GetPixel(w / 2, h * 2 / 5).r, 0.85f) << "light, so a tint shows its colour";

    for (bool tick : {true, false}) {
        SCOPED_TRACE(tick ? "tick" : "cross");
        // Neither ground comes near white in its red channel, so no pixel can be counted both as
        // mark and as ground.
        const engine::Color ground = tick ? engine::Color(0.1f, 0.55f, 0.22f, 1.0f) : engine::Color(0.78f, 0.14f, 0.14f, 1.0f);
        auto badge = BurstlyArt::BadgeSprite(tick, ground)->texture();
        int white = 0, coloured = 0;
        for (int y = 0; y < badge->Height(); ++y) {
            for (int x = 0; x < badge->Width(); ++x) {
                const engine::Color c = badge->GetPixel(x, y);
                // Clear surroundings and faint edge pixels are left out, so the counts cover the
                // visible badge.
                if (c.a < 0.5f) continue;
                if (c.r > 0.95f && c.g > 0.95f && c.b > 0.95f) ++white;
                // Red and green within 0.02 are enough to recognise either ground; blue is not
                // compared.
                if (std::fabs(c.r - ground.r) < 0.02f && std::fabs(c.g - ground.g) < 0.02f) ++coloured;
            }
        }
        EXPECT_GT(white, 200) << "the mark";
        EXPECT_GT(coloured, 1500) << "the round ground";
        EXPECT_LT(badge->GetPixel(0, 0).a, 0.01f);
    }
    // A cross is drawn on the diagonal through the centre; a tick leaves the upper left clear.
    auto tick = BurstlyArt::BadgeSprite(true, engine::Color::Black())->texture();
    // On a black ground the red channel alone tells mark from ground at a single pixel.
    auto cross = BurstlyArt::BadgeSprite(false, engine::Color::Black())->texture();
    EXPECT_GT(cross->GetPixel(20, 20).r, 0.95f);
    EXPECT_LT(tick->GetPixel(20, 20).r, 0.05f);

    auto sky = BurstlyArt::SkySprite()->texture();
    // In a blue sky a higher red value means a paler colour, so one channel of the first and last
    // rows shows the direction of the gradient.
    EXPECT_GT(sky->GetPixel(2, sky->Height() - 1).r, sky->GetPixel(2, 0).r) << "paler towards the horizon";
}

}  // namespace
