/*
 * Checks that a label takes on a selected look while its button is selected and returns to its own
 * look afterwards. The scene builds a button, a child label and a backdrop, then steps one frame
 * so the changer can record the label's colour, style and font as defaults. Clicks, or direct
 * calls to the event system, then move the selection, and the label is read back after each
 * change.
 */
#include "src/ui/button_text_change.h"

#include <gtest/gtest.h>

#include "engine/math/rect.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::render::FontStyle;

struct Flags {
    const char* name;
    bool color;
    bool style;
    bool font;
};

// A button with a label in a child and, behind it, a plain backdrop to click away on.
struct ButtonTextScene : engine::ui::test::UiScene {
    engine::ui::Text* label = nullptr;
    ButtonTextChange* change = nullptr;

    // The flags are copied onto the changer before the first frame is stepped, and the label
    // already has its colour and font by then, because the tests expect exactly those values as
    // the recorded defaults.
    explicit ButtonTextScene(const Flags& f) {
        // The backdrop fills the 540 by 960 area while the button covers just 300 by 80 of it,
        // which leaves plenty of backdrop to click.
        AddImage("Backdrop", Rect(0.0f, 0.0f, 540.0f, 960.0f));
        auto* image = AddImage("Button", Rect(100.0f, 100.0f, 300.0f, 80.0f));
        image->gameObject()->AddComponent<engine::ui::Button>()->targetGraphic = image;
        auto* labelRect = Place("Label", image->transform(), Rect(0.0f, 0.0f, 300.0f, 80.0f));
        label = labelRect->gameObject()->AddComponent<engine::ui::Text>();
        // The label is as large as the button, so it is taken out of raycasts to let the pointer
        // reach the button's image beneath it.
        label->raycastTarget = false;
        label->SetColor(Color(0.2f, 0.3f, 0.4f, 1.0f));
        label->font = "DejaVuSerif";
        change = image->gameObject()->AddComponent<ButtonTextChange>();
        change->doesChangeColor = f.color;
        change->doesChangeFontStyle = f.style;
        change->doesChangeFont = f.font;
        change->selectedFont = "DejaVuSans";
        harness.StepFrame();
    }
};

// A changer given only its flags shows the selected label white and bold.
TEST(ButtonTextChange, SelectedDefaultsAreWhiteAndBold) {
    ButtonTextScene s({"colour and style", true, true, false});
    ASSERT_TRUE(s.ui.Click("Canvas/Button"));
    EXPECT_EQ(s.label->color(), Color::White());
    EXPECT_EQ(s.label->fontStyle, FontStyle::Bold);
}

TEST(ButtonTextChange, FlaggedAspectsFollowSelection) {
    const Flags cases[] = {
        {"colour", true, false, false},
        {"style", false, true, false},
        {"font", false, false, true},
        {"all", true, true, true},
        {"none", false, false, false},
    };
    // Must match the colour the scene's constructor gives the label, or the checks on the defaults
    // fail.
    const Color original(0.2f, 0.3f, 0.4f, 1.0f);
    for (const Flags& f : cases) {
        SCOPED_TRACE(f.name);
        ButtonTextScene s(f);
        EXPECT_EQ(s.change->theText.Get(), s.label);
        EXPECT_EQ(s.change->defaultColor, original);
        EXPECT_EQ(s.change->defaultFontStyle, FontStyle::Normal);
        EXPECT_EQ(s.change->defaultFont, "DejaVuSerif");

        ASSERT_TRUE(s.ui.Click("Canvas/Button"));
        // Aspects are judged separately, so a flag that leaks into another aspect shows up: with
        // just "style" set, the label turns bold but keeps its colour and DejaVuSerif.
        EXPECT_EQ(s.label->color(), f.color ? Color::White() : original);
        EXPECT_EQ(s.label->fontStyle, f.style ? FontStyle::Bold : FontStyle::Normal);
        EXPECT_EQ(s.label->font, f.font ? "DejaVuSans" : "DejaVuSerif");

        // Pressing the backdrop clears the selection.
        ASSERT_TRUE(s.ui.Click("Canvas/Backdrop"));
        EXPECT_EQ(s.label->color(), original);
        EXPECT_EQ(s.label->fontStyle, FontStyle::Normal);
        EXPECT_EQ(s.label->font, "DejaVuSerif");
    }
}

TEST(ButtonTextChange, SelectBeforeItStartsKeepsTheLabelsOwnLookAsDefault) {
    engine::ui::test::UiScene s;
    auto* image = s.AddImage("Button", Rect(100.0f, 400.0f, 300.0f, 80.0f));
    image->gameObject()->AddComponent<engine::ui::Button>();
    auto* label = s.Place("Label", image->transform(), Rect(0.0f, 0.0f, 300.0f, 80.0f))
                      ->gameObject()
                      ->AddComponent<engine::ui::Text>();
    label->SetColor(Color::Black());
    auto* change = image->gameObject()->AddComponent<ButtonTextChange>();
    change->doesChangeColor = true;
    // Selection arrives before any frame has run, so the label's black has to be recorded before
    // white is applied. If the default were read at the later frame, deselecting would leave the
    // label white.
    s.events->SetSelectedGameObject(image->gameObject());
    EXPECT_EQ(label->color(), Color::White());
    s.harness.StepFrame();
    s.events->SetSelectedGameObject(nullptr);
    EXPECT_EQ(label->color(), Color::Black());
}

TEST(ButtonTextChange, WithoutALabelSelectionIsHarmless) {
    engine::ui::test::UiScene s;
    auto* image = s.AddImage("Button", Rect(100.0f, 400.0f, 300.0f, 80.0f));
    image->gameObject()->AddComponent<engine::ui::Button>();
    auto* change = image->gameObject()->AddComponent<ButtonTextChange>();
    change->doesChangeColor = true;
    s.harness.StepFrame();
    // The button's own image is not a label and keeps its colour.
    const Color before = image->color();
    // The click still has to succeed, which shows that selecting the button works with theText
    // empty.
    ASSERT_TRUE(s.ui.Click("Canvas/Button"));
    EXPECT_FALSE(change->theText);
    EXPECT_EQ(image->color(), before);
}

}  // namespace
