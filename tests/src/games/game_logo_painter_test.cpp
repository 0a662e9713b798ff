/*
 * Checks the painted game logos by their pixels, then checks that the game picker shows them. The
 * first test reduces each logo to a mask of picture pixels and compares the masks pair by pair;
 * the second compares raw bytes to see that repeated requests give the same picture and that
 * colour, game and size are kept apart. The last boots the classroom app and matches the picker's
 * tiles to their logos by texture name.
 */
#include "src/games/shell/game_logo_painter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/texture2d.h"
#include "engine/ui/image.h"
#include "src/games/shell/game_selection_window.h"
#include "src/ui/window_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "tests/src/classroom/served_app.h"

namespace {

using ZeltorKorvo::UI::GameLogoPainter;

// The games expected to have a logo. Masks are stored in this order, so an index into them also
// names the game, and the picker must offer exactly this many.
const std::vector<APIGameIDs> kGames = {APIGameIDs::kartlane, APIGameIDs::gulpfin,  APIGameIDs::peekaroo,
                                        APIGameIDs::noosle,   APIGameIDs::tickrush, APIGameIDs::quizmore,
                                        APIGameIDs::burstly,  APIGameIDs::wobbler,  APIGameIDs::letterhive,
                                        APIGameIDs::dashlo,   APIGameIDs::scriblet};

// The picture's pixels: those inside the middle disc whose colour is not the square's own
// (1 for such a pixel; bytes rather than bits, which are slow to compare one by one).
std::vector<std::uint8_t> PictureMask(const engine::media::Texture2D& t, const engine::Color& disc) {
    // Converted to bytes so that it can be compared with texture pixels channel by channel.
    const engine::Color32 d(disc);
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(t.Width() * t.Height()), 0);
    // Limits the mask to a disc of 42% of the width, which keeps the square's border and its clear
    // corners out. A width of 100 gives a radius of 42.
    const float r = static_cast<float>(t.Width()) * 0.42f;
    for (int y = 0; y < t.Height(); ++y) {
        for (int x = 0; x < t.Width(); ++x) {
            // The half pixel measures from the pixel's centre, which keeps the disc symmetric
            // about the middle of the texture.
            const float dx = static_cast<float>(x) + 0.5f - static_cast<float>(t.Width()) / 2;
            const float dy = static_cast<float>(y) + 0.5f - static_cast<float>(t.Height()) / 2;
            if (dx * dx + dy * dy > r * r) continue;
            const engine::Color32 p = t.GetPixel32(x, y);
            // Sums the differences of red, green and blue. A pixel 30 off in each channel reaches
            // exactly 90 and still counts as background, so slight shading does not enter the
            // mask.
            const int distance = std::abs(p.r - d.r) + std::abs(p.g - d.g) + std::abs(p.b - d.b);
            mask[static_cast<std::size_t>(y * t.Width() + x)] = distance > 90 ? 1 : 0;
        }
    }
    return mask;
}

TEST(GameLogoPainter, EveryGameHasItsOwnPictureOnItsSquare) {
    const engine::Color gameColour(0.2f, 0.4f, 0.8f, 1.0f);
    const engine::Color disc = GameLogoPainter::DiscColour(gameColour);
    std::vector<std::vector<std::uint8_t>> masks;
    for (APIGameIDs game : kGames) {
        SCOPED_TRACE(ToString(game));
        const auto sprite = GameLogoPainter::Paint(game, gameColour);
        ASSERT_NE(sprite, nullptr);
        const auto& t = *sprite->texture();
        ASSERT_EQ(t.Width(), GameLogoPainter::kSize);
        // A rounded square: the corners are clear, the middle of an edge is the square's colour.
        EXPECT_EQ(t.GetPixel32(0, 0).a, 0);
        EXPECT_EQ(t.GetPixel32(t.Width() / 2, 0), engine::Color32(disc));
        EXPECT_EQ(t.GetPixel32(t.Width() - 1, t.Height() - 1).a, 0);
        masks.push_back(PictureMask(t, disc));
        int drawn = 0;
        for (std::uint8_t b : masks.back()) drawn += b;
        // Area of the same disc PictureMask looks at. At a width of 100 it is about 5542 pixels,
        // so a picture must draw between about 333 and 4156 of them.
        const float discArea = 3.14159f * std::pow(static_cast<float>(t.Width()) * 0.42f, 2.0f);
        // A picture that fills a good part of the disc without covering it.
        EXPECT_GT(static_cast<float>(drawn), discArea * 0.06f);
        EXPECT_LT(static_cast<float>(drawn), discArea * 0.75f);
    }
    // Any two pictures differ in a good share of the pixels either one draws.
    for (std::size_t a = 0; a < masks.size(); ++a) {
        // Starting at a + 1 compares each pair once and never a logo with itself; eleven games
        // make 55 pairs.
        for (std::size_t b = a + 1; b < masks.size(); ++b) {
            int either = 0, differ = 0;
            const std::uint8_t* first = masks[a].data();
            const std::uint8_t* second = masks[b].data();
            const std::size_t count = masks[a].size();
            for (std::size_t i = 0; i < count; ++i) {
                // Mask bytes are 0 or 1, so OR counts pixels drawn in at least one picture and XOR
                // those drawn in just one. If 1000 are drawn in either, more than 400 must differ.
                either += first[i] | second[i];
                differ += first[i] ^ second[i];
            }
            EXPECT_GT(differ, either * 4 / 10) << ToString(kGames[a]) << " looks like " << ToString(kGames[b]);
        }
    }
}

// A logo asked for again is the same picture, and a different game, colour or size is never
// given another's picture.
TEST(GameLogoPainter, ALogoAskedForAgainIsTheSamePictureInATextureOfItsOwn) {
    const engine::Color blue(0.2f, 0.4f, 0.8f, 1.0f);
    const engine::Color red(0.9f, 0.2f, 0.1f, 1.0f);
    // Copies the bytes out, so the comparisons below are about what the textures contain, not
    // about which sprite object came back.
    const auto pixels = [](const std::shared_ptr<engine::media::Sprite>& sprite) {
        const auto raw = sprite->texture()->RawData();
        return std::vector<std::uint8_t>(raw.begin(), raw.end());
    };
    const auto first = GameLogoPainter::Paint(APIGameIDs::kartlane, blue);
    const auto again = GameLogoPainter::Paint(APIGameIDs::kartlane, blue);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->texture()->name, "kartlane_logo");
    EXPECT_EQ(pixels(again), pixels(first));

    const auto otherColour = GameLogoPainter::Paint(APIGameIDs::kartlane, red);
    EXPECT_NE(pixels(otherColour), pixels(first));
    // The middle of an edge shows the square's own colour, so this proves that red was used, not
    // merely that some bytes changed.
    EXPECT_EQ(otherColour->texture()->GetPixel32(GameLogoPainter::kSize / 2, 0),
              engine::Color32(GameLogoPainter::DiscColour(red)));
    const auto otherGame = GameLogoPainter::Paint(APIGameIDs::gulpfin, blue);
    EXPECT_NE(pixels(otherGame), pixels(first));
    EXPECT_EQ(otherGame->texture()->name, "gulpfin_logo");
    const auto otherSize = GameLogoPainter::Paint(APIGameIDs::kartlane, blue, 64);
    EXPECT_EQ(otherSize->texture()->Width(), 64);
    // Four bytes a pixel and no further levels: 64 x 64 x 4 is 16384 bytes.
    EXPECT_EQ(otherSize->texture()->RawData().size(), 64u * 64u * 4u);

    // Asked for once more after another colour, game and size were painted, so a stored logo
    // replaced or mixed up by those requests would show here.
    EXPECT_EQ(pixels(GameLogoPainter::Paint(APIGameIDs::kartlane, blue)), pixels(first));
    EXPECT_EQ(pixels(GameLogoPainter::Paint(APIGameIDs::kartlane, red)), pixels(otherColour));
}

TEST(GameLogoPainter, EachPickerTileShowsItsGamesLogo) {
    zeltor_test::ClassroomApp app;
    ASSERT_TRUE(app.Boot());
    // The picker has to be the current window, and a frame has to pass, before its tiles are
    // looked at; the check for an active image below depends on it.
    ZeltorKorvo::ZeltorLibUI::WindowManager->ChangeTo(zeltor_test::ClassroomApp::db().GameSelectionWindow.Get());
    app.h.StepFrame();
    auto* picker = zeltor_test::ClassroomApp::db().GameSelectionWindow->GetComponent<ZeltorKorvo::UI::GameSelectionWindow>();
    ASSERT_EQ(picker->gameDataList.size(), kGames.size());
    for (const auto& entry : picker->gameDataList) {
        SCOPED_TRACE(entry.gameTitle);
        ASSERT_NE(entry.gameLogoSprite, nullptr);
        // The texture name carries the game, as in "kartlane_logo", so a tile given another game's
        // logo fails here.
        EXPECT_EQ(entry.gameLogoSprite->texture()->name, ToString(entry.ID) + "_logo");
        auto* logo = entry.toggle->gameObject()->transform()->Find("Logo");
        ASSERT_NE(logo, nullptr);
        auto* image = logo->gameObject()->GetComponent<engine::ui::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(image->gameObject()->activeInHierarchy());
        // The tile must draw the very sprite held in its entry, not an equal copy.
        EXPECT_EQ(image->sprite(), entry.gameLogoSprite);
    }
}

}  // namespace
