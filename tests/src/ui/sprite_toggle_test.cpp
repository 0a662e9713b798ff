/*
 * Checks that a SpriteToggle's image shows the sprite that belongs to its value, however that
 * value came to change: at waking, by click, by code, through a toggle group or on a copy. A
 * shared scene builds each toggle on a canvas and gives it the same pair of sprites. The tests
 * then change the value and read back the name of the sprite shown.
 */
#include "src/ui/sprite_toggle.h"

#include <gtest/gtest.h>

#include "engine/math/rect.h"
#include "engine/media/texture2d.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle_group.h"
#include "src/ui/control_listeners.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace {

using engine::Rect;

// Both sprites come from plain 2 by 2 textures, so the name is what tells them apart in the
// checks.
std::shared_ptr<engine::media::Sprite> MakeSprite(const char* name) {
    auto sprite = engine::media::Sprite::FromTexture(engine::media::Texture2D::Create(2, 2));
    sprite->name = name;
    return sprite;
}

struct SpriteToggleScene : engine::ui::test::UiScene {
    std::shared_ptr<engine::media::Sprite> on = MakeSprite("on");
    std::shared_ptr<engine::media::Sprite> off = MakeSprite("off");

    SpriteToggle* Add(const std::string& name, const Rect& r, bool startOn) {
        auto* image = AddImage(name, r);
        // The object sleeps while its fields are filled in, so waking already finds both sprites
        // and the starting value.
        image->gameObject()->SetActive(false);
        auto* toggle = image->gameObject()->AddComponent<SpriteToggle>();
        toggle->targetGraphic = image;
        toggle->spriteOn = on;
        toggle->spriteOff = off;
        toggle->SetIsOnWithoutNotify(startOn);
        image->gameObject()->SetActive(true);
        return toggle;
    }
    static const std::string& shown(const SpriteToggle* t) { return t->image()->sprite()->name; }
};

TEST(SpriteToggle, ShowsTheSpriteOfItsValueFromWaking) {
    SpriteToggleScene s;
    // No frame is stepped before reading, so the sprite has to be right as soon as the object is
    // active.
    EXPECT_EQ(s.shown(s.Add("A", Rect(0.0f, 0.0f, 100.0f, 100.0f), false)), "off");
    EXPECT_EQ(s.shown(s.Add("B", Rect(200.0f, 0.0f, 100.0f, 100.0f), true)), "on");
}

TEST(SpriteToggle, FollowsClicksAndValuesSetByCode) {
    SpriteToggleScene s;
    auto* t = s.Add("Game", Rect(100.0f, 100.0f, 100.0f, 100.0f), false);
    s.harness.StepFrame();
    ASSERT_TRUE(s.ui.Click("Canvas/Game"));
    EXPECT_EQ(s.shown(t), "on");
    t->SetIsOn(false);
    EXPECT_EQ(s.shown(t), "off");
    t->SetIsOn(true);
    EXPECT_EQ(s.shown(t), "on");
    // A value set without notification shows by the end of the frame.
    t->SetIsOnWithoutNotify(false);
    s.harness.StepFrame();
    EXPECT_EQ(s.shown(t), "off");
}

TEST(SpriteToggle, GroupSwitchingOthersOffSwapsTheirSprites) {
    SpriteToggleScene s;
    auto* group = s.canvasObject->AddComponent<engine::ui::ToggleGroup>();
    auto* a = s.Add("A", Rect(0.0f, 0.0f, 100.0f, 100.0f), true);
    auto* b = s.Add("B", Rect(200.0f, 0.0f, 100.0f, 100.0f), false);
    a->SetGroup(group);
    b->SetGroup(group);
    s.harness.StepFrame();
    // Only B is clicked. The group turns A off, and A's own sprite has to follow that change too.
    ASSERT_TRUE(s.ui.Click("Canvas/B"));
    EXPECT_EQ(s.shown(a), "off");
    EXPECT_EQ(s.shown(b), "on");
}

TEST(SpriteToggle, SurvivesAWindowClearingRuntimeListeners) {
    SpriteToggleScene s;
    auto* t = s.Add("Game", Rect(100.0f, 100.0f, 100.0f, 100.0f), false);
    s.harness.StepFrame();
    // This strips listeners added at run time from the canvas down. The sprite still has to follow
    // the value, so the toggle can't depend on such a listener.
    ZeltorKorvo::UI::RemoveRuntimeControlListeners(s.canvasObject);
    t->SetIsOn(true);
    EXPECT_EQ(s.shown(t), "on");
}

TEST(SpriteToggle, CopiesFollowTheirOwnValue) {
    SpriteToggleScene s;
    auto* original = s.Add("Template", Rect(0.0f, 0.0f, 100.0f, 100.0f), false);
    auto* copy = engine::Object::Instantiate(original, s.canvasObject->transform());
    ASSERT_NE(copy, nullptr);
    s.harness.StepFrame();
    copy->SetIsOn(true);
    EXPECT_EQ(s.shown(copy), "on");
    // The copy's change must reach the copy's image alone; a binding still aimed at the template
    // would swap the wrong sprite.
    EXPECT_EQ(s.shown(original), "off");
    // Exactly one persistent listener means that copying and waking neither lost the binding nor
    // added a second one.
    EXPECT_EQ(copy->onValueChanged.GetPersistentEventCount(), 1);
}

}  // namespace
