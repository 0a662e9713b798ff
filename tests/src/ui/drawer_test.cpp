// The side menu on its own (no hub): marking entries from code, the closing animation and
// Escape.
#include "src/ui/drawer.h"

#include <gtest/gtest.h>

#include "engine/input/key_code.h"
#include "src/ui/back_navigation.h"
#include "src/ui/drawer_builder.h"
#include "src/ui/drawer_toggle.h"
#include "src/ui/ui_layout.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace {

using ZeltorKorvo::Drawer;
using ZeltorKorvo::DrawerToggle;

// A canvas window holding the built menu and a back navigation object, with counters for how often
// the settings and the games entries raise their events. Every test builds a fresh scene, so the
// counters start at zero and can be compared with absolute numbers.
struct DrawerScene : engine::ui::test::UiScene {
    Drawer* drawer = nullptr;
    int settingsRaised = 0;
    int gamesRaised = 0;

    DrawerScene() {
        auto* window = ZeltorKorvo::UI::UiLayout::Fill("Window", canvasObject->transform());
        drawer = ZeltorKorvo::DrawerBuilder::Build(window);
        // Escape reaches the menu as in the app: through the back navigation.
        engine::GameObject::Create("Back")->AddComponent<ZeltorKorvo::UI::BackNavigation>();
        drawer->onSettingsToggleOn.AddListener([this] { ++settingsRaised; });
        drawer->onGameSelectionToggledOn.AddListener([this] { ++gamesRaised; });
    }

    // Opens the menu and lets it start and slide in.
    void OpenFully() {
        drawer->Open();
        // Steps a little longer than the slide takes, so that the panel is at rest before a test
        // reads its position or clicks in it.
        harness.StepSeconds(ZeltorKorvo::DrawerBuilder::kSlideSeconds + 0.1f);
    }

    // Checks the toggle state and the icon colour together: an entry whose state changed without
    // its colour, or the other way round, is neither marked nor plain.
    static bool Marked(DrawerToggle* entry) {
        return entry->toggle->isOn() && entry->icon->color() == entry->selectedColor;
    }
    static bool Plain(DrawerToggle* entry) { return !entry->toggle->isOn() && entry->icon->color() == entry->defaultColor; }
    float PanelX() const {
        // The panel is looked up by name below the menu. Its x is about 0 when fully open and
        // negative while it is out to the left.
        auto* panel = engine::ui::RectTransform::Cast(drawer->transform()->Find("Panel"));
        return panel->anchoredPosition().x;
    }
};

TEST(Drawer, MarkingAnEntryFromCodeRaisesItsEventOnceAndClearsTheOthers) {
    DrawerScene s;
    s.OpenFully();
    ASSERT_TRUE(s.drawer->IsInitialized());
    Drawer& d = *s.drawer;

    d.SetToggleOn(d.settingsToggle.Get());
    EXPECT_EQ(s.settingsRaised, 1);
    EXPECT_TRUE(s.Marked(d.settingsToggle.Get()));
    EXPECT_TRUE(s.Plain(d.gameSelectionToggle.Get()));
    EXPECT_TRUE(s.Plain(d.myProfileToggle.Get()));

    // Already marked: no change, no event.
    d.SetToggleOn(d.settingsToggle.Get());
    EXPECT_EQ(s.settingsRaised, 1);

    d.SetToggleOn(d.gameSelectionToggle.Get());
    EXPECT_EQ(s.gamesRaised, 1);
    // Losing the mark raises nothing: settings was switched off by the line above, yet its count
    // stays at 1.
    EXPECT_EQ(s.settingsRaised, 1);
    EXPECT_TRUE(s.Plain(d.settingsToggle.Get()));
    EXPECT_TRUE(s.Marked(d.gameSelectionToggle.Get()));

    // None: every entry plain, nothing raised; home is left alone.
    const bool homeOn = d.homeToggle->toggle->isOn();
    d.SetToggleOn(nullptr);
    for (DrawerToggle* e : {d.myProfileToggle.Get(), d.addGameToggle.Get(), d.settingsToggle.Get(),
                            d.gameSelectionToggle.Get()}) {
        EXPECT_TRUE(s.Plain(e)) << e->gameObject()->name;
    }
    // Compared with the value read before the call, because the test does not depend on whether
    // home was on or off.
    EXPECT_EQ(d.homeToggle->toggle->isOn(), homeOn);
    // One settings event and one games event from the steps above; clearing the marks must not add
    // a third.
    EXPECT_EQ(s.settingsRaised + s.gamesRaised, 2);
}

TEST(Drawer, SlidesInAndHidesOnlyOnceTheClosingSlideIsOver) {
    DrawerScene s;
    // The builder leaves the menu inactive; it becomes active through Open.
    EXPECT_FALSE(s.drawer->gameObject()->activeSelf());
    s.OpenFully();
    EXPECT_TRUE(s.drawer->gameObject()->activeSelf());
    EXPECT_NEAR(s.PanelX(), 0.0f, 0.5f);

    s.drawer->Exit();
    EXPECT_TRUE(s.drawer->IsClosing());
    // At 0.6 of the slide the panel is on its way out but the object must still be active, or the
    // animation would be cut off. The second step of 0.6 brings the total to 1.2 slide lengths,
    // past the end.
    s.harness.StepSeconds(ZeltorKorvo::DrawerBuilder::kSlideSeconds * 0.6f);
    EXPECT_TRUE(s.drawer->gameObject()->activeSelf());
    EXPECT_LT(s.PanelX(), -1.0f) << "it is sliding out";
    s.harness.StepSeconds(ZeltorKorvo::DrawerBuilder::kSlideSeconds * 0.6f);
    EXPECT_FALSE(s.drawer->gameObject()->activeSelf());
    EXPECT_FALSE(s.drawer->IsClosing());

    // Opened again, it slides in again from the side.
    s.drawer->Open();
    // Two frames are much shorter than the slide. A panel that had kept its open position from the
    // first time would be at 0 here and fail the check.
    s.harness.StepFrames(2);
    EXPECT_LT(s.PanelX(), -1.0f);
    s.harness.StepSeconds(ZeltorKorvo::DrawerBuilder::kSlideSeconds);
    EXPECT_NEAR(s.PanelX(), 0.0f, 0.5f);
}

TEST(Drawer, EscapeTheCloseButtonAndATapBesideThePanelCloseIt) {
    // Each way of closing needs its own scene, since the menu is closed at the end of the pass.
    // The string is both the trace label and, for the close button, the path to click.
    for (const char* how : {"escape", "Canvas/Window/Drawer/Panel/CloseButton", "Canvas/Window/Drawer/Dimmer"}) {
        SCOPED_TRACE(how);
        DrawerScene s;
        s.OpenFully();
        // Wrapped in a string so that the text is compared; comparing the bare pointers would not
        // do that.
        if (std::string(how) == "escape") {
            s.ui.PressKey(engine::input::KeyCode::Escape);
        } else if (std::string(how).find("Dimmer") != std::string::npos) {
            // Right of the panel.
            s.ui.ClickAt(engine::Vector2(500.0f, 480.0f));
        } else {
            ASSERT_TRUE(s.ui.Click(how));
        }
        // Closing starts with the input itself, before another step is made, and goes through the
        // same slide whichever way was used.
        EXPECT_TRUE(s.drawer->IsClosing());
        s.harness.StepSeconds(ZeltorKorvo::DrawerBuilder::kSlideSeconds + 0.1f);
        EXPECT_FALSE(s.drawer->gameObject()->activeSelf());
    }
}

}  // namespace
