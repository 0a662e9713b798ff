/*
 * Checks a Tickrush object or text against the pixels of the drawn screen: its rectangle must lie
 * on the screen and enough of it must be drawn. ExpectShown measures against `backdrop`, so a test
 * samples that colour from the screen before calling it.
 */
#include "tests/screens/tickrush_screen_support.h"

#include <algorithm>

#include "engine/ui/text.h"

namespace tickrushscreen {

using zeltor_screens::ScreenPlayer;

void TickrushScreen::ExpectLegible(engine::ui::Text* text, float minPixels) const {
    ASSERT_NE(text, nullptr);
    SCOPED_TRACE("\"" + text->text() + "\" of " + text->gameObject()->name);
    EXPECT_FALSE(text->text().empty());
    const auto& layout = text->layout();
    const float scale = text->pixelsPerUnit();
    const engine::Rect r = ScreenPlayer::ScreenRect(text->gameObject());
    EXPECT_TRUE(ScreenPlayer::InsideScreen(r));
    EXPECT_TRUE(layout.fits);
    EXPECT_LE(layout.width * scale, r.width + 0.5f);
    EXPECT_GE(static_cast<float>(text->fontSize()) * scale, minPixels);
    std::string shown;
    // The laid-out runs joined together must give back the whole text, so a letter lost in layout
    // fails here.
    for (const auto& run : layout.runs) shown += run.text;
    EXPECT_EQ(shown, text->text());
    const engine::Color32 ink(text->color());
    // The ink asked for grows with the text up to a cap: one character needs more than 8 pixels,
    // two more than 16, three or more need over 20.
    const int needed = std::min(20, 8 * static_cast<int>(text->text().size()));
    EXPECT_GT(screen.CountNear(r, ink, 40), needed) << "ink " << ink;
}

void TickrushScreen::ExpectShown(engine::GameObject* object, float fill) {
    ASSERT_NE(object, nullptr);
    SCOPED_TRACE(object->name);
    ASSERT_TRUE(object->activeInHierarchy());
    const engine::Rect r = ScreenPlayer::ScreenRect(object);
    EXPECT_TRUE(ScreenPlayer::InsideScreen(r)) << r.x << "," << r.y << " " << r.width << "x" << r.height;
    EXPECT_GT(screen.DrawnPixels(r, backdrop), fill * r.width * r.height);
}

}  // namespace tickrushscreen
