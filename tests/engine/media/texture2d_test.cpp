/*
 * Checks Texture2D from pixel access through encoding, decoding and scaling to painting on first
 * use. Pictures are mostly built by Pattern(), encoded by the texture itself and read back, so no
 * picture files are needed. Failure cases check both the returned value and that the old pixels
 * survive. LogCapture is created just before a call whose log entries are counted, so that earlier
 * messages stay out of the count.
 */
#include "engine/media/texture2d.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/testing/log_capture.h"
#include "tests/engine/media/media_test_support.h"

namespace engine::media {
namespace {

// Compares the first four bytes of the PNG signature. The size must exceed 8, so a bare signature
// with no chunks after it does not pass.
bool IsPng(const std::vector<std::uint8_t>& b) {
    return b.size() > 8 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G';
}

// A JPEG opens with the start-of-image marker FF D8, and the next marker again begins with FF.
bool IsJpeg(const std::vector<std::uint8_t>& b) {
    return b.size() > 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
}

// A picture with distinct corners and a half-transparent middle column.
std::shared_ptr<Texture2D> Pattern(int w, int h) {
    // Both sides must be at least 2, because the gradients divide by w - 1 and h - 1.
    auto t = Texture2D::Create(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Red grows with x, green with y, and blue alternates like a chessboard, so mirrored
            // rows or swapped channels would show. With w = 4, red runs 0, 85, 170, 255 and column
            // 2 has alpha 128.
            t->SetPixel32(x, y, {static_cast<std::uint8_t>(x * 255 / (w - 1)), static_cast<std::uint8_t>(y * 255 / (h - 1)),
                                 static_cast<std::uint8_t>((x + y) % 2 == 0 ? 40 : 200),
                                 static_cast<std::uint8_t>(x == w / 2 ? 128 : 255)});
        }
    }
    return t;
}

TEST(Texture2D, NewTextureIsTransparentBlackAndSizesAreClamped) {
    auto t = Texture2D::Create(3, 2);
    EXPECT_EQ(t->Width(), 3);
    EXPECT_EQ(t->Height(), 2);
    EXPECT_TRUE(t->IsReadable());
    for (const Color32& p : t->GetPixels32()) {
        EXPECT_EQ(p, (Color32{0, 0, 0, 0}));
    }
    // Zero and negative sides are both raised to 1, so a texture has at least one pixel.
    auto tiny = Texture2D::Create(0, -5);
    EXPECT_EQ(tiny->Width(), 1);
    EXPECT_EQ(tiny->Height(), 1);
}

TEST(Texture2D, PixelAccessClampsReadsAndIgnoresWritesOutside) {
    auto t = Texture2D::Create(2, 2);
    t->SetPixel32(0, 0, {1, 2, 3, 4});
    t->SetPixel32(1, 1, {9, 9, 9, 9});
    t->SetPixel32(5, 0, {7, 7, 7, 7});
    // If writes clamped as reads do, this one would land on (0, 0) and the next check would read
    // sevens.
    t->SetPixel32(-1, 0, {7, 7, 7, 7});
    EXPECT_EQ(t->GetPixel32(0, 0), (Color32{1, 2, 3, 4}));
    EXPECT_EQ(t->GetPixel32(-3, -3), (Color32{1, 2, 3, 4}));
    EXPECT_EQ(t->GetPixel32(10, 10), (Color32{9, 9, 9, 9}));
    // Pixels are stored row by row: (1, 1) in a texture 2 wide is index 1 * 2 + 1 = 3.
    EXPECT_EQ(t->GetPixels32()[3], (Color32{9, 9, 9, 9}));
    // Four pixels of four bytes each, with red first.
    EXPECT_EQ(t->RawData().size(), 16u);
    EXPECT_EQ(t->RawData()[0], 1);
}

TEST(Texture2D, ColorAccessConvertsToBytes) {
    auto t = Texture2D::Create(2, 1);
    t->SetPixel(0, 0, Color(1.0f, 0.5f, 0.0f, 1.0f));
    t->SetPixel(1, 0, Color(2.0f, -1.0f, 0.2f, 0.0f));  // out-of-range components clamp
    // Components are scaled by 255 and rounded: 0.5 gives 127.5, stored as 128. That is why
    // reading it back below gives 128/255 and not 0.5.
    EXPECT_EQ(t->GetPixel32(0, 0), (Color32{255, 128, 0, 255}));
    EXPECT_EQ(t->GetPixel32(1, 0), (Color32{255, 0, 51, 0}));
    const Color c = t->GetPixel(0, 0);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    const std::vector<Color> colors = {Color::Red(), Color::Clear()};
    ASSERT_TRUE(t->SetPixels(colors));
    // Exact equality works here because both colours have only components of 0 and 1, which bytes
    // hold without loss.
    EXPECT_EQ(t->GetPixels(), colors);
    engine::testing::LogCapture log;
    // Three colours for two pixels are refused as a whole: nothing is copied and one entry is
    // logged.
    EXPECT_FALSE(t->SetPixels(std::vector<Color>(3, Color::White())));
    EXPECT_EQ(t->GetPixels(), colors);
    EXPECT_EQ(log.entries.size(), 1u);
}

TEST(Texture2D, SetPixelsNeedsTheExactCount) {
    auto t = Texture2D::Create(2, 1);
    const std::uint64_t before = t->Version();
    engine::testing::LogCapture log;
    std::vector<Color32> three(3, Color32{1, 1, 1, 1});
    EXPECT_FALSE(t->SetPixels32(three));
    // A refused call must leave the version alone, while the accepted one below must raise it.
    EXPECT_EQ(t->Version(), before);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].level, LogLevel::Error);
    EXPECT_NE(log.entries[0].message.find("3 pixels given for a 2x1 texture"), std::string::npos);
    std::vector<Color32> two = {{1, 2, 3, 4}, {5, 6, 7, 8}};
    EXPECT_TRUE(t->SetPixels32(two));
    EXPECT_GT(t->Version(), before);
    EXPECT_EQ(t->GetPixels32(), two);
    // A 2x1 texture holds 8 raw bytes, so 7 are refused and 8 accepted.
    std::vector<std::uint8_t> raw(7, 0);
    EXPECT_FALSE(t->LoadRawData(raw));
    raw.resize(8, 0);
    EXPECT_TRUE(t->LoadRawData(raw));
    EXPECT_EQ(t->GetPixel32(1, 0), (Color32{0, 0, 0, 0}));
}

TEST(Texture2D, PngRoundTripIsExact) {
    auto original = Pattern(7, 5);
    original->name = "avatar";
    const std::vector<std::uint8_t> png = original->EncodeToPNG();
    ASSERT_TRUE(IsPng(png));
    auto decoded = Texture2D::FromEncoded(png);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->Width(), 7);
    EXPECT_EQ(decoded->Height(), 5);
    // PNG is lossless, so the half-transparent column must return exactly as well.
    EXPECT_EQ(decoded->GetPixels32(), original->GetPixels32());

    // LoadImage replaces size and pixels and keeps the name.
    auto target = Texture2D::Create(2, 2);
    target->name = "kept";
    ASSERT_TRUE(target->LoadImage(png));
    EXPECT_EQ(target->name, "kept");
    EXPECT_EQ(target->Width(), 7);
    EXPECT_EQ(target->GetPixels32(), original->GetPixels32());
}

TEST(Texture2D, JpegRoundTripIsClose) {
    auto original = Texture2D::Create(32, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The colour edge at x = 16 falls on a JPEG block border, even where colour is stored
            // at half resolution in 16x16 units. Each block is therefore flat, which keeps the
            // coding error small.
            original->SetPixel32(x, y, x < 16 ? Color32{200, 30, 30, 255} : Color32{20, 60, 220, 255});
        }
    }
    for (int quality : {75, 100}) {
        const std::vector<std::uint8_t> jpg = original->EncodeToJPG(quality);
        ASSERT_TRUE(IsJpeg(jpg)) << quality;
        auto decoded = Texture2D::FromEncoded(jpg);
        ASSERT_NE(decoded, nullptr) << quality;
        ASSERT_EQ(decoded->Width(), 32);
        ASSERT_EQ(decoded->Height(), 16);
        long total = 0;
        const auto a = original->GetPixels32();
        const auto b = decoded->GetPixels32();
        for (std::size_t i = 0; i < a.size(); ++i) {
            // The byte components are promoted to int before subtracting, so a negative difference
            // does not wrap.
            total += std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b);
            // JPEG stores no alpha, so the decoder has to supply 255.
            EXPECT_EQ(b[i].a, 255);
        }
        // The average is per colour component, hence three per pixel.
        const double mean = static_cast<double>(total) / static_cast<double>(a.size() * 3);
        EXPECT_LT(mean, 6.0) << "quality " << quality;
    }
    // Lower quality gives fewer bytes on a detailed picture.
    auto detailed = Pattern(64, 64);
    EXPECT_LT(detailed->EncodeToJPG(10).size(), detailed->EncodeToJPG(95).size());
}

TEST(Texture2D, EncodeByExtension) {
    struct Case {
        const char* extension;
        bool png;
    };
    // Case and a leading dot do not matter. Whatever is not png, including gif and an empty
    // extension, falls back to JPEG.
    const Case cases[] = {{"png", true}, {"PNG", true},  {".png", true},  {"jpg", false},
                          {"jpeg", false}, {".JPG", false}, {"gif", false}, {"", false}};
    auto t = Pattern(4, 4);
    const std::vector<std::uint8_t> jpegDefault = t->EncodeToJPG();
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> bytes = t->EncodeForExtension(c.extension);
        if (c.png) {
            EXPECT_TRUE(IsPng(bytes)) << c.extension;
        } else {
            EXPECT_TRUE(IsJpeg(bytes)) << c.extension;
            // The bytes can be compared directly because encoding the same pixels at the same
            // quality must give the same result.
            EXPECT_EQ(bytes, jpegDefault) << c.extension << " uses the default quality";
        }
    }
}

TEST(Texture2D, UnreadableTextureEncodesToNothing) {
    auto t = Pattern(4, 4);
    t->MakeUnreadable();
    EXPECT_FALSE(t->IsReadable());
    // Without its pixels the texture returns empty byte vectors, so a caller has to check for
    // emptiness before using the bytes.
    EXPECT_TRUE(t->EncodeToPNG().empty());
    EXPECT_TRUE(t->EncodeToJPG().empty());
    EXPECT_TRUE(t->EncodeForExtension("png").empty());
    EXPECT_TRUE(t->RawData().empty());
    engine::testing::LogCapture log;
    // A read still returns a value, the default colour, and reports the problem in the log.
    EXPECT_EQ(t->GetPixel32(0, 0), (Color32{}));
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_NE(log.entries[0].message.find("is not readable"), std::string::npos);
}

TEST(Texture2D, MalformedPicturesFailAndLeaveTheTextureAlone) {
    const std::vector<std::uint8_t> png = Pattern(8, 8)->EncodeToPNG();
    const std::vector<std::uint8_t> jpg = Pattern(8, 8)->EncodeToJPG();
    struct Case {
        const char* label;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
        {"png signature only", std::vector<std::uint8_t>(png.begin(), png.begin() + 8)},
        {"png cut in half", std::vector<std::uint8_t>(png.begin(), png.begin() + static_cast<long>(png.size() / 2))},
        {"jpeg start only", std::vector<std::uint8_t>(jpg.begin(), jpg.begin() + 4)},
        {"gif", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0}},
    };
    // A PNG header announcing a picture far beyond the size limit.
    std::vector<std::uint8_t> huge(png.begin(), png.begin() + 33);
    // The 33 bytes kept are the 8-byte signature and the 25-byte header chunk. Bytes 16 to 19 hold
    // the width, high byte first, and bytes 20 to 23 the height.
    huge[16] = 0x00;
    huge[17] = 0x01;  // width 0x00010000 = 65536
    huge[18] = 0x00;
    huge[19] = 0x00;
    cases.push_back({"oversized", huge});
    // Within the side limit on both sides, but 12000 x 12000 pixels in all.
    std::vector<std::uint8_t> tooMany(png.begin(), png.begin() + 33);
    // Writes 0x2EE0 = 12000 into the width at 16 and the height at 20. The product is 144 million
    // pixels, so checking each side alone would not catch it.
    for (int at : {16, 20}) {
        tooMany[at] = 0x00;
        tooMany[at + 1] = 0x00;
        tooMany[at + 2] = 0x2E;
        tooMany[at + 3] = 0xE0;
    }
    cases.push_back({"too many pixels", tooMany});
    // Damage inside the compressed data.
    std::vector<std::uint8_t> damaged = png;
    // Byte 41 is the first data byte of the chunk after the header: 33, plus 4 for its length and
    // 4 for its type. The last 12 bytes are the end chunk and stay intact.
    for (std::size_t i = 41; i < damaged.size() - 12; ++i) {
        damaged[i] = static_cast<std::uint8_t>(damaged[i] ^ 0x5A);
    }
    cases.push_back({"damaged png data", damaged});

    auto target = Pattern(3, 3);
    const auto before = target->GetPixels32();
    // One target serves all cases, so a load that changed it would also show in the cases that
    // follow.
    for (const Case& c : cases) {
        EXPECT_EQ(Texture2D::FromEncoded(c.bytes), nullptr) << c.label;
        EXPECT_FALSE(target->LoadImage(c.bytes)) << c.label;
        EXPECT_EQ(target->Width(), 3) << c.label;
        EXPECT_EQ(target->GetPixels32(), before) << c.label;
    }
}

TEST(Texture2D, EveryTruncationOfAPictureIsHandled) {
    // Tries each length from 0 to one byte short of the full picture, for both formats. The result
    // must be either null or a texture of the announced size, never a smaller one.
    for (const auto& bytes : {Pattern(6, 6)->EncodeToPNG(), Pattern(6, 6)->EncodeToJPG()}) {
        for (std::size_t n = 0; n < bytes.size(); ++n) {
            std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(n));
            auto t = Texture2D::FromEncoded(cut);
            if (t != nullptr) {
                // A decoder may accept a picture cut near its end; it must keep the size.
                EXPECT_EQ(t->Width(), 6);
                EXPECT_EQ(t->Height(), 6);
            }
        }
    }
}

TEST(Texture2D, PointScaleTakesNearestPixels) {
    auto t = Texture2D::Create(4, 2);
    for (int x = 0; x < 4; ++x) {
        t->SetPixel32(x, 0, {static_cast<std::uint8_t>(x * 10), 0, 0, 255});
        t->SetPixel32(x, 1, {static_cast<std::uint8_t>(100 + x * 10), 0, 0, 255});
    }
    auto half = t->Scaled(2, 1, FilterMode::Point);
    ASSERT_EQ(half->Width(), 2);
    ASSERT_EQ(half->Height(), 1);
    // Destination pixel centres 0.5 and 1.5 map to source centres 1 and 3, row 1.
    EXPECT_EQ(half->GetPixel32(0, 0).r, 110);
    EXPECT_EQ(half->GetPixel32(1, 0).r, 130);
    EXPECT_EQ(t->Width(), 4) << "Scaled leaves the original";

    t->Scale(8, 2, FilterMode::Point);
    EXPECT_EQ(t->Width(), 8);
    // Each source pixel appears twice. Centre 1.5 maps to 0.75, still pixel 0, and centre 2.5 maps
    // to 1.25, which is pixel 1.
    const std::uint8_t expected[] = {0, 0, 10, 10, 20, 20, 30, 30};
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(t->GetPixel32(x, 0).r, expected[x]) << x;
    }
}

TEST(Texture2D, BilinearScaleBlendsNeighbours) {
    auto t = Texture2D::Create(2, 1);
    t->SetPixel32(0, 0, {0, 0, 0, 255});
    t->SetPixel32(1, 0, {200, 200, 200, 255});
    auto wide = t->Scaled(4, 1, FilterMode::Bilinear);
    // The source position is (x + 0.5) * 2 / 4 - 0.5, giving -0.25, 0.25, 0.75 and 1.25. The outer
    // two clamp to the edge pixels, and the inner two blend to 200 * 0.25 = 50 and 200 * 0.75 =
    // 150.
    const std::uint8_t expected[] = {0, 50, 150, 200};
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(wide->GetPixel32(x, 0).r, expected[x]) << x;
        EXPECT_EQ(wide->GetPixel32(x, 0).a, 255) << x;
    }
    auto solid = Texture2D::Create(5, 7);
    solid->Fill({12, 34, 56, 78});
    solid->Scale(2, 3, FilterMode::Bilinear);
    // Blending equal pixels must return them unchanged in all four channels, even at uneven ratios
    // such as 5 to 2 and 7 to 3; weights that did not add up to one would darken or brighten them.
    for (const Color32& p : solid->GetPixels32()) {
        EXPECT_EQ(p, (Color32{12, 34, 56, 78}));
    }
}

TEST(Texture2D, LiveCountFollowsOwnership) {
    // Counts are compared with this starting value, so textures alive elsewhere in the process do
    // not matter.
    const int base = Texture2D::LiveCount();
    {
        auto a = Texture2D::Create(2, 2);
        auto b = a->Scaled(1, 1, FilterMode::Point);
        auto c = Texture2D::FromEncoded(a->EncodeToPNG());
        EXPECT_EQ(Texture2D::LiveCount(), base + 3);
        // A second owner does not raise the count, and resetting the first does not lower it while
        // the second remains.
        auto shared = a;
        a.reset();
        EXPECT_EQ(Texture2D::LiveCount(), base + 3);
    }
    EXPECT_EQ(Texture2D::LiveCount(), base);
}

// A painted texture is painted once, by its first use of whatever kind, and reads as
// though it had been painted when it was made.
TEST(Texture2D, APaintedTextureIsPaintedOnceAtItsFirstUse) {
    using Use = std::function<void(const std::shared_ptr<Texture2D>&)>;
    // Each entry is a first use that has to trigger the painting. Entries run twice on the same
    // texture, so they must give the same result when repeated.
    const std::vector<std::pair<const char*, Use>> uses = {
        {"GetPixel32", [](const auto& t) { EXPECT_EQ(t->GetPixel32(1, 0), (Color32{10, 20, 30, 255})); }},
        {"GetPixels32", [](const auto& t) { EXPECT_EQ(t->GetPixels32()[1], (Color32{10, 20, 30, 255})); }},
        {"RawData", [](const auto& t) { EXPECT_EQ(t->RawData()[4], 10); }},
        {"EncodeToPNG", [](const auto& t) {
             auto back = Texture2D::FromEncoded(t->EncodeToPNG());
             ASSERT_TRUE(back);
             EXPECT_EQ(back->GetPixel32(1, 0), (Color32{10, 20, 30, 255}));
         }},
        {"Scaled", [](const auto& t) { EXPECT_EQ(t->Scaled(2, 1, FilterMode::Point)->GetPixel32(1, 0), (Color32{10, 20, 30, 255})); }},
        {"SetPixel32", [](const auto& t) {
             // The painting has to happen before this write. Otherwise pixel (1, 0) would lack its
             // colour, or a later painting could disturb what was written.
             t->SetPixel32(0, 0, {1, 1, 1, 1});
             EXPECT_EQ(t->GetPixel32(0, 0), (Color32{1, 1, 1, 1}));
             EXPECT_EQ(t->GetPixel32(1, 0), (Color32{10, 20, 30, 255}));
         }},
    };
    for (const auto& [name, use] : uses) {
        SCOPED_TRACE(name);
        int painted = 0;
        auto t = Texture2D::Painted(2, 1, [&painted](Texture2D& picture) {
            ++painted;
            // The painter may read what it paints.
            picture.SetPixel32(1, 0, {10, 20, 30, 255});
            // This read happens while the painter is still running, so it must not start the
            // painting again; that would recurse without end.
            EXPECT_EQ(picture.GetPixel32(1, 0), (Color32{10, 20, 30, 255}));
        });
        const std::uint64_t version = t->Version();
        // Asking for the size or the version needs no pixels and so must not set off the painter.
        EXPECT_EQ(t->Width(), 2);
        EXPECT_EQ(painted, 0);
        use(t);
        EXPECT_EQ(painted, 1);
        use(t);
        EXPECT_EQ(painted, 1);
        // SetPixel32 is left out because it changes the picture itself, so its version is not
        // expected to stand still.
        if (std::string(name) != "SetPixel32") {
            EXPECT_EQ(t->Version(), version) << "painting is not a change a renderer must upload again";
        }
    }
}

// A texture given a new size or picture before its first use is never painted.
TEST(Texture2D, APaintedTextureReplacedBeforeItsFirstUseIsNotPainted) {
    int painted = 0;
    const auto paint = [&painted](Texture2D& picture) {
        ++painted;
        picture.Fill({9, 9, 9, 9});
    };
    auto resized = Texture2D::Painted(2, 2, paint);
    // The new size discards the pending painter, and the pixels are transparent black as in a
    // fresh texture.
    resized->Reinitialize(3, 3);
    EXPECT_EQ(resized->GetPixel32(0, 0), (Color32{0, 0, 0, 0}));
    auto loaded = Texture2D::Painted(2, 2, paint);
    ASSERT_TRUE(loaded->LoadImage(Pattern(4, 4)->EncodeToPNG()));
    EXPECT_EQ(loaded->Width(), 4);
    // Checked after the reads above, so a painter that was merely postponed would have been
    // noticed.
    EXPECT_EQ(painted, 0);
    // A failed load leaves the texture as it was: still to be painted.
    auto kept = Texture2D::Painted(2, 2, paint);
    const std::vector<std::uint8_t> junk = {1, 2, 3};
    EXPECT_FALSE(kept->LoadImage(junk));
    // The rejected bytes did not cancel the painter; this read runs it and finds its colour.
    EXPECT_EQ(kept->GetPixel32(0, 0), (Color32{9, 9, 9, 9}));
    EXPECT_EQ(painted, 1);
}

TEST(Texture2D, FilterModeNames) {
    EXPECT_EQ(ToString(FilterMode::Point), "Point");
    EXPECT_EQ(ToString(FilterMode::Bilinear), "Bilinear");
}

}  // namespace
}  // namespace engine::media
