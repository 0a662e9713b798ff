/*
 * Checks the set of game icons and the widget that shows one of them. GamesIconsAsset paints a set
 * once per harness run and hands out a sprite by game id; GameIconWidget looks its sprite up there
 * and switches its image off when there is none. The widget is tried both put together by hand and
 * made by its Create function.
 */
#include "src/games/shell/widgets/game_icon_widget.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/core/game_object.h"
#include "engine/testing/harness.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/games/shell/widgets/games_icons_asset.h"

namespace {

using ZeltorKorvoGames::UI::Screens::GameID;
using ZeltorKorvoGames::UI::Widgets::GameIconWidget;
using ZeltorKorvoGames::UI::Widgets::GamesIconsAsset;

TEST(GamesIconsAsset, EachGameHasAnIconOfItsOwnAndNoOtherValueHasOne) {
    engine::testing::Harness h;
    const auto icons = GamesIconsAsset::Painted();
    std::set<const engine::media::Sprite*> seen;
    for (int game = 1; game <= 11; ++game) {
        SCOPED_TRACE(game);
        const auto sprite = icons->GetSprite(static_cast<GameID>(game));
        ASSERT_NE(sprite, nullptr);
        EXPECT_GT(sprite->rect().width, 0.0f);
        // Collected by address, so two games sharing one sprite would leave fewer than eleven
        // entries.
        seen.insert(sprite.get());
    }
    EXPECT_EQ(seen.size(), 11u);
    // 0 and 12 lie just outside the valid range of 1 to 11; -1 and 16 lie further out.
    for (int other : {0, 12, -1, 16}) EXPECT_EQ(icons->GetSprite(static_cast<GameID>(other)), nullptr) << other;
}

TEST(GamesIconsAsset, OneSetServesTheWholeRunAndTheNextRunPaintsItsOwn) {
    // Held beyond the first harness on purpose: while the old set is alive, a new one cannot land
    // at its address, so the inequality below means a newly painted set.
    std::shared_ptr<const GamesIconsAsset> first;
    {
        engine::testing::Harness h;
        first = GamesIconsAsset::Painted();
        EXPECT_EQ(GamesIconsAsset::Painted(), first);
    }
    engine::testing::Harness next;
    EXPECT_NE(GamesIconsAsset::Painted(), first);
}

TEST(GameIconWidget, ShowsAGamesIconAndAnOtherValueClearsAndHidesIt) {
    engine::testing::Harness h;
    auto* go = engine::GameObject::Create("GameIcon");
    auto* widget = go->AddComponent<GameIconWidget>();
    widget->image = go->AddComponent<engine::ui::Image>();
    widget->icons = GamesIconsAsset::Painted();

    widget->SetIcon(GameID::letterhive);
    EXPECT_EQ(widget->image->sprite(), widget->icons->letterhive);
    EXPECT_TRUE(widget->image->enabled());

    // Without a sprite an image draws a plain square: the cleared icon is not drawn at all.
    widget->SetIcon(GameID::noGame);
    EXPECT_EQ(widget->image->sprite(), nullptr);
    EXPECT_FALSE(widget->image->enabled());

    widget->SetIcon(GameID::dashlo);
    EXPECT_EQ(widget->image->sprite(), widget->icons->dashlo);
    EXPECT_TRUE(widget->image->enabled());

    // An id past the last game, set while the dashlo icon is showing, so the image has to be
    // cleared and not just left empty.
    widget->SetIcon(static_cast<GameID>(12));
    EXPECT_EQ(widget->image->sprite(), nullptr);
    EXPECT_FALSE(widget->image->enabled());
}

TEST(GameIconWidget, WithoutAnImageOrAnIconSetNothingBreaks) {
    engine::testing::Harness h;
    auto* go = engine::GameObject::Create("GameIcon");
    auto* widget = go->AddComponent<GameIconWidget>();
    // Neither an image nor an icon set yet; the call must simply return.
    widget->SetIcon(GameID::Gulpfin);
    widget->image = go->AddComponent<engine::ui::Image>();
    // Now there is an image but still no icon set, so the lookup yields nothing and the image is
    // switched off as for an unknown game.
    widget->SetIcon(GameID::Gulpfin);
    EXPECT_EQ(widget->image->sprite(), nullptr);
    EXPECT_FALSE(widget->image->enabled());
}

TEST(GameIconWidget, AMadeIconIsASquareThatShowsNothingUntilGivenAGameAndLetsTapsThrough) {
    engine::testing::Harness h;
    auto* parent = engine::GameObject::Create<engine::ui::RectTransform>("Bar");
    auto* widget = GameIconWidget::Create("GameIcon", parent->transform(), 10.0f, 20.0f, 64.0f, GamesIconsAsset::Painted());
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->gameObject()->transform()->parent(), parent->transform());
    const auto size = engine::ui::RectTransform::Cast(widget->transform())->rect();
    EXPECT_FLOAT_EQ(size.width, 64.0f);
    EXPECT_FLOAT_EQ(size.height, 64.0f);
    ASSERT_TRUE(widget->image);
    EXPECT_FALSE(widget->image->enabled());
    // An image that is a raycast target would take the tap itself, and what lies behind the icon
    // would not get it.
    EXPECT_FALSE(widget->image->raycastTarget);
    widget->SetIcon(GameID::tickrush);
    EXPECT_TRUE(widget->image->enabled());
    EXPECT_EQ(widget->image->sprite(), widget->icons->tickrush);
}

}  // namespace
