/*
 * Checks that ToggleTextChange restyles a toggle's label as the toggle changes, and brings back
 * the label's original look when it goes off. The scene builds toggle, label and component while
 * the object is inactive, binds the handler to the toggle's change event, then wakes it. The tests
 * drive the toggle by click or by code and compare the label's colour, style and font with the
 * selected and default looks.
 */
#include "src/ui/toggle_text_change.h"

#include <gtest/gtest.h>

#include "engine/math/rect.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::render::FontStyle;

const Color kOriginal(0.1f, 0.1f, 0.1f, 1.0f);

// A toggle with a label; the scene binds OnUpdateToggle to the toggle's change.
struct ToggleTextScene : engine::ui::test::UiScene {
    engine::ui::Toggle* toggle = nullptr;
    engine::ui::Text* label = nullptr;
    ToggleTextChange* change = nullptr;

    // Without stepFirst the object is awake but has not run a frame, which lets a test change the
    // toggle before the component's first frame.
    explicit ToggleTextScene(bool startOn, bool stepFirst = true) {
        auto* image = AddImage("Toggle", Rect(100.0f, 400.0f, 300.0f, 80.0f));
        // Kept inactive until the flags and the listener are set, so the component doesn't wake
        // half configured.
        image->gameObject()->SetActive(false);
        toggle = image->gameObject()->AddComponent<engine::ui::Toggle>();
        toggle->targetGraphic = image;
        toggle->SetIsOnWithoutNotify(startOn);
        label = Place("Label", image->transform(), Rect(0.0f, 0.0f, 300.0f, 80.0f))
                    ->gameObject()
                    ->AddComponent<engine::ui::Text>();
        // The label covers the whole toggle, so it is taken out of hit testing and clicks land on
        // the image beneath.
        label->raycastTarget = false;
        label->SetColor(kOriginal);
        change = image->gameObject()->AddComponent<ToggleTextChange>();
        change->doesChangeColor = true;
        change->doesChangeFontStyle = true;
        toggle->onValueChanged.AddPersistentListener(engine::Ref<ToggleTextChange>(change),
                                                     &ToggleTextChange::OnUpdateToggle);
        image->gameObject()->SetActive(true);
        if (stepFirst) harness.StepFrame();
    }
    bool looksSelected() const { return label->color() == Color::White() && label->fontStyle == FontStyle::Bold; }
    bool looksDefault() const { return label->color() == kOriginal && label->fontStyle == FontStyle::Normal; }
};

TEST(ToggleTextChange, StartsInTheLookOfTheToggle) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        ToggleTextScene s(on);
        // The scene assigns neither reference, so the component has to find the toggle and the
        // label by itself.
        EXPECT_EQ(s.change->theToggle.Get(), s.toggle);
        EXPECT_EQ(s.change->theText.Get(), s.label);
        EXPECT_EQ(s.change->defaultColor, kOriginal);
        EXPECT_EQ(on, s.looksSelected());
        EXPECT_EQ(!on, s.looksDefault());
    }
}

TEST(ToggleTextChange, FollowsClicksAndValuesSetByCode) {
    ToggleTextScene s(false);
    ASSERT_TRUE(s.ui.Click("Canvas/Toggle"));
    EXPECT_TRUE(s.looksSelected());
    ASSERT_TRUE(s.ui.Click("Canvas/Toggle"));
    EXPECT_TRUE(s.looksDefault());
    s.toggle->SetIsOn(true);
    EXPECT_TRUE(s.looksSelected());
    s.toggle->SetIsOn(false);
    EXPECT_TRUE(s.looksDefault());
}

TEST(ToggleTextChange, ValueSetByCodeBeforeItStartsKeepsTheOriginalDefaults) {
    ToggleTextScene s(false, false);
    // The handler runs before the first frame here. The original colour has to be recorded before
    // the label is restyled; otherwise white would be kept as the default and switching off would
    // not bring kOriginal back.
    s.toggle->SetIsOn(true);
    EXPECT_TRUE(s.looksSelected());
    s.harness.StepFrame();
    EXPECT_EQ(s.change->defaultColor, kOriginal);
    s.toggle->SetIsOn(false);
    EXPECT_TRUE(s.looksDefault());
}

TEST(ToggleTextChange, UnflaggedAspectsStay) {
    ToggleTextScene s(false);
    // The flags are changed after the first frame, so they have to be read at each change and not
    // just at the start.
    s.change->doesChangeFontStyle = false;
    s.change->doesChangeFont = true;
    s.change->selectedFont = "DejaVuSerif";
    s.toggle->SetIsOn(true);
    EXPECT_EQ(s.label->fontStyle, FontStyle::Normal);
    EXPECT_EQ(s.label->font, "DejaVuSerif");
    EXPECT_EQ(s.label->color(), Color::White());
    s.toggle->SetIsOn(false);
    // The scene never sets a font, so this is the one the label began with, recorded before the
    // serif font replaced it.
    EXPECT_EQ(s.label->font, "DejaVuSans");
}

}  // namespace
