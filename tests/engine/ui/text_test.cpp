/*
 * Checks text layout and drawing against a renderer with fixed character metrics, so every
 * expected position can be worked out by hand. Layout tests set up a label, ask for its layout and
 * compare line counts, cursor positions and the chosen font size. The last test steps frames and
 * reads back the strings the null renderer was given.
 */
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include "engine/render/null/null_renderer.h"
#include "engine/ui/outline.h"
#include "ui_test_scene.h"

namespace engine::ui {
namespace {

using test::UiScene;

// The null renderer measures 0.5 x size per character with lines of 1.2 x size.
TEST(Text, CharacterPositionsForAnUnderline) {
    UiScene s;
    // The scale is set and the canvases updated before the label exists, so both layouts below are
    // made at scale 2.
    s.canvas->SetScaleFactor(2.0f);
    UiSystem::UpdateCanvases();
    RectTransform* rt = s.Place("Label", {0, 0, 200, 50});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetFontSize(10);
    text->SetText("abc de");
    // This layout is in canvas units, while cachedTextGenerator below gives screen pixels. At size
    // 10 a character is 5 units wide, so the end position is 6 * 5 = 30 units, or 60 pixels at
    // scale 2.
    const TextGenerator& l = text->layout();
    ASSERT_EQ(l.lineCount(), 1);
    ASSERT_EQ(l.characterCount(), 7) << "six characters and the end";
    // Pivot (0, 0): the top of the rectangle is at y = 50.
    EXPECT_EQ(l.characters[0].cursorPos, Vector2(0, 50));
    EXPECT_EQ(l.characters[3].cursorPos, Vector2(15, 50));
    EXPECT_EQ(l.characters[6].cursorPos, Vector2(30, 50));
    EXPECT_FLOAT_EQ(l.lines[0].height, 12.0f);
    const TextGenerator& px = text->cachedTextGenerator();
    EXPECT_EQ(px.characters[6].cursorPos, Vector2(60, 100)) << "in screen pixels at scale 2";
    EXPECT_FLOAT_EQ(px.lines[0].height, 24.0f);
}

TEST(Text, AlignmentAndWrapping) {
    // The full text is 60 units wide, so wrapping at 40 gives "hello" (25) and "worlds" (30), each
    // 12 high. Right alignment starts the first line at 20 - 25 = -5, so the space at the break
    // does not count. Centred, it starts at -12.5 with its top at 24 / 2 = 12; at the bottom the
    // top is -30 + 24 = -6. Without wrapping, the single centred line starts at -30 with its top
    // at 6.
    struct Case {
        TextAnchor alignment;
        Text::HorizontalWrapMode wrap;
        int lines;
        Vector2 firstChar;
    };
    // 12 characters of 5 units in a 40 x 60 rectangle with the pivot at its centre.
    const Case cases[] = {
        {TextAnchor::UpperLeft, Text::HorizontalWrapMode::Wrap, 2, {-20, 30}},
        {TextAnchor::UpperRight, Text::HorizontalWrapMode::Wrap, 2, {-5, 30}},
        {TextAnchor::MiddleCenter, Text::HorizontalWrapMode::Wrap, 2, {-12.5f, 12}},
        {TextAnchor::LowerLeft, Text::HorizontalWrapMode::Wrap, 2, {-20, -6}},
        {TextAnchor::UpperLeft, Text::HorizontalWrapMode::Overflow, 1, {-20, 30}},
        {TextAnchor::MiddleCenter, Text::HorizontalWrapMode::Overflow, 1, {-30, 6}},
    };
    for (const Case& c : cases) {
        UiScene s;
        RectTransform* rt = s.Place("Label", {0, 0, 40, 60});
        rt->SetPivot({0.5f, 0.5f});
        auto* text = rt->gameObject()->AddComponent<Text>();
        text->SetFontSize(10);
        text->alignment = c.alignment;
        text->horizontalOverflow = c.wrap;
        text->SetText("hello worlds");
        const TextGenerator& l = text->layout();
        EXPECT_EQ(l.lineCount(), c.lines) << ToString(c.alignment) << " " << ToString(c.wrap);
        EXPECT_EQ(l.characters[0].cursorPos, c.firstChar) << ToString(c.alignment) << " " << ToString(c.wrap);
    }
}

TEST(Text, TruncateDropsLinesThatDoNotFit) {
    UiScene s;
    RectTransform* rt = s.Place("Label", {0, 0, 100, 30});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetFontSize(10);
    text->SetText("one\ntwo\nthree");
    // Two lines take 24 of the 30 units; a third would need 36.
    EXPECT_EQ(text->layout().lineCount(), 2);
    // This is a plain field with no setter call, so the next layout() has to notice the change by
    // itself.
    text->verticalOverflow = Text::VerticalWrapMode::Overflow;
    EXPECT_EQ(text->layout().lineCount(), 3);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 36.0f);
    // The widest line counts: "three" is 5 * 5 = 25. The preferred height covers all three lines,
    // beyond the rectangle.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 25.0f);
}

TEST(Text, BestFitPicksTheLargestSizeThatFits) {
    UiScene s;
    RectTransform* rt = s.Place("Label", {0, 0, 100, 30});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 5;
    text->resizeTextMaxSize = 40;
    text->SetText("abcd");
    // One line of four characters: width 2 x size <= 100 and height 1.2 x size <= 30.
    EXPECT_FLOAT_EQ(text->layout().fontSizeUsed, 25.0f);
    text->SetText("abcdefghijklmnopqrstuvwxyz");
    // At size 25 the 26 letters would be 325 units wide in a rectangle of 100, so the size has to
    // come down.
    EXPECT_LT(text->layout().fontSizeUsed, 25.0f);
}

TEST(Text, AWordTooLongForTheLineIsBrokenAndSaysSo) {
    // wordsWhole turns false only when a break falls inside a word. Ten characters need 50 units:
    // at width 40 they split into 8 and 2, and at width 50 they fit exactly, so an exact fit
    // counts as fitting. After "ab " the date still starts on its own line and is then split,
    // which makes three.
    struct Case {
        const char* text;
        float width;
        int lines;
        bool wordsWhole;
    };
    // Characters of 5 units at size 10.
    const Case cases[] = {
        {"hello worlds", 40.0f, 2, true},   // broken at the space
        {"hello  worlds", 30.0f, 2, true},  // a word that starts a line after spaces
        {"12/28/2026", 40.0f, 2, false},    // no space: broken between characters
        {"ab 12/28/2026", 40.0f, 3, false},
        {"12/28/2026", 50.0f, 1, true},
    };
    for (const Case& c : cases) {
        UiScene s;
        // A height of 100 holds eight lines of 12, so truncation cannot affect the counts.
        RectTransform* rt = s.Place("Label", {0, 0, c.width, 100});
        auto* text = rt->gameObject()->AddComponent<Text>();
        text->SetFontSize(10);
        text->SetText(c.text);
        EXPECT_EQ(text->layout().lineCount(), c.lines) << c.text << " in " << c.width;
        EXPECT_EQ(text->layout().wordsWhole, c.wordsWhole) << c.text << " in " << c.width;
    }
}

TEST(Text, BestFitShrinksRatherThanBreakAWord) {
    UiScene s;
    RectTransform* rt = s.Place("Label", {0, 0, 50, 40});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 5;
    // At 16 a line holds six characters of 8 units, and two lines take 38.4 of the 40 units, so a
    // search that looked only at height would stop there. One whole line needs 10 characters * 0.5
    // * size <= 50, hence 10.
    text->resizeTextMaxSize = 20;
    // At 16 the ten characters would fit the height as two lines of a broken word; at 10
    // they fit one line.
    text->SetText("12/28/2026");
    EXPECT_FLOAT_EQ(text->layout().fontSizeUsed, 10.0f);
    EXPECT_TRUE(text->layout().wordsWhole);
    EXPECT_EQ(text->layout().lineCount(), 1);
}

TEST(Text, DrawsRichRunsThroughTheRenderer) {
    UiScene s;
    RectTransform* rt = s.Place("Label", {10, 10, 300, 50});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetText("Say <color=red>hi</color>!");
    s.harness.StepFrame();
    // The cast succeeds only when the harness runs the null renderer, and the assertion stops the
    // test before a null pointer is used.
    auto* renderer = dynamic_cast<render::NullRenderer*>(&s.harness.player().renderer());
    ASSERT_NE(renderer, nullptr);
    // Each styled run is drawn as its own string, without the tags. The list covers one frame, as
    // the shorter lists after later frames show.
    EXPECT_EQ(renderer->frameTexts(), (std::vector<std::string>{"Say ", "hi", "!"}));
    text->supportRichText = false;
    s.harness.StepFrame();
    EXPECT_EQ(renderer->frameTexts(), (std::vector<std::string>{"Say <color=red>hi</color>!"}));
    // An outline draws the text four more times under it.
    auto* outline = rt->gameObject()->AddComponent<Outline>();
    outline->effectColor = Color::Yellow();
    s.harness.StepFrame();
    // Rich text is still off, so the label is a single run: one draw plus four for the outline.
    EXPECT_EQ(renderer->frameTexts().size(), 5u);
    outline->SetEnabled(false);
    s.harness.StepFrame();
    EXPECT_EQ(renderer->frameTexts().size(), 1u);
}

}  // namespace
}  // namespace engine::ui
