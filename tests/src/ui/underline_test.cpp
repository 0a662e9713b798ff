/*
 * Checks where an Underline draws its line beneath part of a label, and when it shows it. The
 * scene puts a text and an Underline on one object, sets the canvas scale and steps frames so that
 * text layout and line are ready. The tests compare the line's rectangle with the label's
 * character positions, then change the text and expect the line to follow.
 */
#include "src/ui/underline.h"

#include <gtest/gtest.h>

#include "engine/math/rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_generator.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace {

using engine::Rect;

struct UnderlineScene : engine::ui::test::UiScene {
    engine::ui::Text* label = nullptr;
    Underline* underline = nullptr;

    UnderlineScene(const std::string& text, int start, float scale) {
        canvas->SetScaleFactor(scale);
        auto* rt = Place("Link", Rect(20.0f, 400.0f, 240.0f, 40.0f));
        label = rt->gameObject()->AddComponent<engine::ui::Text>();
        label->SetFontSize(20);
        label->SetColor(engine::Color(0.0f, 0.0f, 1.0f, 1.0f));
        label->SetText(text);
        underline = rt->gameObject()->AddComponent<Underline>();
        underline->underlineStart = start;
        harness.StepFrames(2);
    }
    engine::GameObject* line() const { return underline->line.Get(); }
};

TEST(Underline, RunsFromTheStartCharacterToTheEndOfTheText) {
    // A scale of 2 makes screen pixels differ from the label's own units, so a mix-up of the two
    // can't go unnoticed as it would at 1.
    for (float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        UnderlineScene s("Sign up now", 5, scale);
        ASSERT_NE(s.line(), nullptr);
        EXPECT_EQ(s.line()->name, "Underline");
        EXPECT_EQ(s.line()->transform()->parent(), s.label->transform());
        EXPECT_TRUE(s.line()->activeSelf());
        EXPECT_EQ(s.underline->lineImage->color(), s.label->color());
        // With its anchor on the label's pivot, the line's anchored position can be compared
        // directly with the layout's cursor positions.
        EXPECT_EQ(s.underline->lineRect->anchorMin(), s.underline->textRect->pivot());

        // In the label's own units the line spans from "now" to the end of the text,
        // under the first line.
        const engine::ui::TextGenerator& layout = s.label->layout();
        // The text has 11 characters, at indexes 0 to 10. A count above 11 means there is an entry
        // after the last letter, whose cursor marks the end of the text.
        ASSERT_GT(layout.characterCount(), 11);
        EXPECT_EQ(s.underline->underlineEnd, s.label->cachedTextGenerator().characterCount() - 1);
        // Index 5 is the u of "up", as the space after "Sign" is index 4.
        const float startX = layout.characters[5].cursorPos.x;
        const float endX = layout.characters[static_cast<std::size_t>(layout.characterCount() - 1)].cursorPos.x;
        const engine::Vector2 pos = s.underline->lineRect->anchoredPosition();
        const engine::Vector2 size = s.underline->lineRect->sizeDelta();
        EXPECT_GT(size.x, 0.0f);
        // The position is the middle of the line, so half the width to either side gives its ends:
        // a start of 10 and an end of 70 would mean position 40 and width 60.
        EXPECT_NEAR(pos.x - size.x * 0.5f, startX, 0.01f);
        EXPECT_NEAR(pos.x + size.x * 0.5f, endX, 0.01f);
        EXPECT_NEAR(pos.y, layout.characters[5].cursorPos.y - layout.lines[0].height, 0.01f);
        // The thickness is a tenth of the line height in screen pixels.
        EXPECT_NEAR(size.y, s.label->cachedTextGenerator().lines[0].height / 10.0f, 0.01f);
    }
}

TEST(Underline, FollowsTextChanges) {
    UnderlineScene s("Sign up", 5, 1.0f);
    const float before = s.underline->lineRect->sizeDelta().x;
    s.label->SetText("Sign up today");
    s.harness.StepFrame();
    EXPECT_GT(s.underline->lineRect->sizeDelta().x, before);
}

TEST(Underline, StartPastTheEndHidesTheLine) {
    // "Hi" has no character 7, so the line object is made but stays inactive. The longer text
    // below has 16 characters and brings the same line back.
    UnderlineScene s("Hi", 7, 1.0f);
    ASSERT_NE(s.line(), nullptr);
    EXPECT_FALSE(s.line()->activeSelf());
    s.label->SetText("Hi there, friend");
    s.harness.StepFrame();
    EXPECT_TRUE(s.line()->activeSelf());
}

TEST(Underline, WithoutALabelDoesNothing) {
    engine::ui::test::UiScene s;
    auto* u = s.Place("Empty", Rect(0.0f, 0.0f, 10.0f, 10.0f))->gameObject()->AddComponent<Underline>();
    s.harness.StepFrames(2);
    // With no text on the object, the reference stays empty and no child is created.
    EXPECT_FALSE(u->line);
    EXPECT_EQ(u->transform()->childCount(), 0);
}

}  // namespace
