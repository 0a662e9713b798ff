/*
 * Builds a small canvas holding two buttons and an input field, adds a TabHandler and checks where
 * the selection goes as Tab is pressed. The expected walk follows height on the screen and ends
 * where it began: Top, Name, Bottom, Top. Key presses go through the scripted UI driver, and the
 * result is read from the current EventSystem.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/game_object.h"
#include "engine/input/key_code.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "src/games/peekaroo/tab_handler.h"
#include "src/ui/ui_layout.h"

namespace {

using ZeltorKorvo::UI::UiLayout;

TEST(PeekarooTabHandler, TabWalksDownTheControlsAndWrapsToTheTop) {
    engine::testing::Harness h;
    engine::testing::UiDriver ui(h);
    h.LoadScene("Tabs", [](engine::Scene&) {
        auto* canvasObject = engine::GameObject::Create<engine::ui::RectTransform>("Canvas");
        auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
        canvas->uiScaleMode = engine::ui::ScaleMode::ScaleWithScreenSize;
        canvas->referenceResolution = engine::Vector2(540.0f, 960.0f);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        auto* root = canvasObject->transform();
        // Both buttons are made before the input field, though the field at 400 lies between them
        // at 100 and 700. A walk in creation order would go from Top to Bottom and fail the checks
        // below.
        for (auto [name, y] : {std::pair{"Top", 100.0f}, std::pair{"Bottom", 700.0f}}) {
            auto* rt = UiLayout::Place(name, root, 40, y, 460, 80);
            auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
            rt->gameObject()->AddComponent<engine::ui::Button>()->targetGraphic = image;
        }
        UiLayout::MakeInput("Name", root, 400, "peekaroo_title", false);
        engine::GameObject::Create("Keys")->AddComponent<ZeltorKorvo::Peekaroo::TabHandler>();
    });
    h.StepFrames(2);
    auto* events = engine::ui::EventSystem::current();
    ASSERT_NE(events, nullptr);
    auto* top = engine::GameObject::Find("Canvas/Top");
    auto* name = engine::GameObject::Find("Canvas/Name");
    auto* bottom = engine::GameObject::Find("Canvas/Bottom");
    ASSERT_TRUE(top && name && bottom);
    auto* field = name->GetComponent<engine::ui::InputField>();
    ASSERT_NE(field, nullptr);

    // Nothing selected: Tab does nothing.
    ui.PressKey(engine::input::KeyCode::Tab);
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);

    // Tab moves on from the selected object, so the walk needs a starting point set by hand.
    events->SetSelectedGameObject(top);
    ui.PressKey(engine::input::KeyCode::Tab);
    EXPECT_EQ(events->currentSelectedGameObject(), name);
    EXPECT_TRUE(field->isFocused()) << "an input field takes the keyboard as if clicked";
    ASSERT_TRUE(field->placeholder);
    EXPECT_FALSE(field->placeholder->gameObject()->activeSelf());
    ui.PressKey(engine::input::KeyCode::Tab);
    EXPECT_EQ(events->currentSelectedGameObject(), bottom);
    ui.PressKey(engine::input::KeyCode::Tab);
    EXPECT_EQ(events->currentSelectedGameObject(), top) << "from the lowest back to the topmost";
    // The explicit shutdown runs while the driver still exists. Declared after the harness, the
    // driver would otherwise be destroyed first.
    h.Shutdown();
}

}  // namespace
