/*
 * Checks a set of small interface components, each by itself: text cutting, a button's cool-down,
 * switching objects on and off, screen orientation and emptying a container. Tests that need
 * running objects build them under a harness or a UI scene, step frames or seconds by hand and
 * read the state that results. Pure formatting is checked by direct calls.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/math/rect.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/core/event_manager.h"
#include "src/core/zeltor_lib.h"
#include "src/ui/button_cool_down.h"
#include "src/ui/force_orientation.h"
#include "src/ui/object_enabler.h"
#include "src/ui/object_extensions.h"
#include "src/ui/text_formater.h"
#include "src/ui/text_overflow.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace {

TEST(TextFormater, CutsAndUpperCases) {
    struct Case {
        const char* in;
        int maxLetters;
        bool upper;
        const char* out;
    };
    // The limit counts letters, not bytes: ñ takes two bytes in UTF-8, so three bytes of
    // "añadirlo" would give only "añ" instead of "aña". The dots come on top of the limit, a text
    // within it is left whole, and a limit of 0 means no cutting.
    const Case cases[] = {
        {"hello world", 5, false, "hello..."}, {"hi", 5, false, "hi"},     {"hello world", 5, true, "HELLO..."},
        {"hi", 5, true, "HI"},                 {"añadirlo", 3, false, "aña..."}, {"long text", 0, false, "long text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(TextFormater::Format(c.in, c.maxLetters, c.upper), c.out);
    }
}

TEST(TextFormater, FormatsShortlyAfterStartAndAfterLanguageChanges) {
    engine::testing::Harness h;
    EventManager events;
    auto* go = engine::GameObject::Create("Label");
    auto* text = go->AddComponent<engine::ui::Text>();
    text->SetText("abcdefgh");
    auto* f = go->AddComponent<TextFormater>();
    // Set before the first frame, so the component can subscribe to this manager when it starts.
    f->events = &events;
    f->maxLetters = 3;
    h.StepFrame();
    // The formatting comes a little after the start and after a language change, so time is
    // stepped before each look at the text.
    h.StepSeconds(0.05f);
    EXPECT_EQ(text->text(), "abc...");
    text->SetText("qrstuvw");
    events.BroadcastOnLanguageChanged();
    h.StepSeconds(0.05f);
    EXPECT_EQ(text->text(), "qrs...");
    // The manager is a local that dies before the harness. The label is destroyed first, and the
    // count of zero shows that it took its listener away with it.
    engine::Object::Destroy(go);
    h.StepFrame();
    EXPECT_EQ(events.OnLanguageChanged.Count(), 0);
}

TEST(TextOverflow, CutsOnceWhenItStarts) {
    struct Case {
        const char* in;
        const char* out;
    };
    // "abc" is exactly as long as the limit and stays whole; "sixsix" is over it and keeps three
    // letters plus the dots.
    for (const Case& c : {Case{"sixsix", "six..."}, Case{"abc", "abc"}}) {
        SCOPED_TRACE(c.in);
        engine::testing::Harness h;
        auto* go = engine::GameObject::Create("Label");
        auto* text = go->AddComponent<engine::ui::Text>();
        text->SetText(c.in);
        go->AddComponent<TextOverflow>()->maxSize = 3;
        h.StepFrame();
        EXPECT_EQ(text->text(), c.out);
    }
}

TEST(ButtonCoolDown, IgnoresTouchesForASecond) {
    engine::testing::Harness h;
    auto* go = engine::GameObject::Create("Button");
    auto* image = go->AddComponent<engine::ui::Image>();
    auto* cool = go->AddComponent<ButtonCoolDown>();
    h.StepFrame();
    cool->CoolDown();
    EXPECT_FALSE(image->raycastTarget);
    h.StepSeconds(0.5f);
    EXPECT_FALSE(image->raycastTarget);
    // 0.5 and 0.6 add up to 1.1 seconds, just past the one second of the cool-down.
    h.StepSeconds(0.6f);
    EXPECT_TRUE(image->raycastTarget);
}

TEST(ButtonCoolDown, ASecondTapWithinTheSecondReachesTheButtonOnce) {
    struct Case {
        float gap;
        int clicks;
    };
    for (const Case& c : {Case{0.5f, 1}, Case{1.1f, 2}}) {
        SCOPED_TRACE(c.gap);
        engine::ui::test::UiScene s;
        auto* image = s.AddImage("Play", engine::Rect(100.0f, 100.0f, 200.0f, 80.0f));
        auto* button = image->gameObject()->AddComponent<engine::ui::Button>();
        auto* cool = image->gameObject()->AddComponent<ButtonCoolDown>();
        // The button's own click starts the cool-down, so the first tap blocks the ones that
        // follow.
        button->onClick.AddPersistentListener(engine::Ref<ButtonCoolDown>(cool), &ButtonCoolDown::CoolDown);
        int clicks = 0;
        button->onClick.AddListener([&clicks] { ++clicks; });
        s.harness.StepFrame();
        ASSERT_TRUE(s.ui.Click("Canvas/Play"));
        s.harness.StepSeconds(c.gap);
        // The driver's click has to succeed in both cases; the counter is what tells whether the
        // tap reached the button. After 0.5 seconds it is still blocked and the count stays 1,
        // after 1.1 seconds it becomes 2.
        ASSERT_TRUE(s.ui.Click("Canvas/Play"));
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST(ObjectEnabler, EnablesThenDisables) {
    engine::testing::Harness h;
    auto* a = engine::GameObject::Create("A");
    a->SetActive(false);
    auto* b = engine::GameObject::Create("B");
    auto* holder = engine::GameObject::Create("Holder");
    holder->SetActive(false);
    auto* enabler = holder->AddComponent<ObjectEnabler>();
    enabler->objectsToEnable = {a, b};
    // b is in both lists. It ends up inactive only because enabling comes before disabling; the
    // other order would leave it on.
    enabler->objectsToDisable = {b};
    // Activating the holder is what triggers the work, so the lists are filled while it is
    // inactive.
    holder->SetActive(true);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
}

TEST(ForceOrientation, ChangesOnlyWhenDifferent) {
    engine::testing::Harness h;
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
    // These two values are the opposite of what a change to portrait leaves behind, so the checks
    // can tell whether the rules were touched.
    engine::Screen::SetAutorotateToPortrait(true);
    engine::Screen::SetAutorotateToLandscapeLeft(false);
    auto* f = engine::GameObject::Create("F")->AddComponent<ForceOrientation>();
    // No orientation has been set on the component yet, so its default has to match LandscapeRight
    // for this to be the unchanged case.
    f->CheckOrientation();
    EXPECT_TRUE(h.LogContains(engine::LogLevel::Info, "Orientation is already"));
    // Already there: the rotation rules stay as they were.
    EXPECT_TRUE(engine::Screen::autorotateToPortrait());
    EXPECT_FALSE(engine::Screen::autorotateToLandscapeLeft());
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeRight);
    f->orientation = engine::ScreenOrientation::Portrait;
    f->CheckOrientation();
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
    // A real change rewrites the rotation rules as well: both flags are now the reverse of their
    // starting values.
    EXPECT_FALSE(engine::Screen::autorotateToPortrait());
    EXPECT_TRUE(engine::Screen::autorotateToLandscapeLeft());
}

TEST(ObjectExtensions, DestroyChildrenEmptiesAContainer) {
    engine::testing::Harness h;
    auto* parent = engine::GameObject::Create("List");
    for (int i = 0; i < 3; ++i) engine::GameObject::Create("Item", parent->transform());
    ZeltorKorvo::ObjectExtensions::DestroyChildren(parent->transform());
    // A frame passes before counting, so removals put off until the end of the frame are included.
    h.StepFrame();
    EXPECT_EQ(parent->transform()->childCount(), 0);
}

}  // namespace
