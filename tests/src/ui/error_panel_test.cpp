/*
 * Builds an error panel by hand under a test canvas and clicks its button to see what each of the
 * panel's two operations does. BuildPanel wires the button to the operation the test passes in, so
 * the click travels the same road as in a scene. One test shows that hiding touches the message
 * element alone; the other shows that closing destroys the whole panel, and that the fatal flag
 * decides whether the first scene is loaded again.
 */
#include "src/ui/error_panel.h"

#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "engine/math/rect.h"
#include "engine/ui/image.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace {

using engine::Rect;
using ZeltorKorvo::Panels::ErrorPanel;

// An error panel as a scene would make it: a message element holding the text and the
// button, whose click the scene binds to the panel's operations.
ErrorPanel* BuildPanel(engine::ui::test::UiScene& s, bool fatal, void (ErrorPanel::*onClick)()) {
    auto* panel = s.AddImage("ErrorPanel", Rect(0.0f, 0.0f, 540.0f, 960.0f))->gameObject();
    auto* element = s.Place("Element", panel->transform(), Rect(70.0f, 380.0f, 400.0f, 200.0f))->gameObject();
    auto* text = s.Place("Text", element->transform(), Rect(0.0f, 100.0f, 400.0f, 100.0f))
                     ->gameObject()
                     ->AddComponent<engine::ui::Text>();
    text->SetText("Something went wrong");
    auto* buttonImage = s.AddImage("Ok", element->transform(), Rect(100.0f, 10.0f, 200.0f, 70.0f));
    auto* button = buttonImage->gameObject()->AddComponent<engine::ui::Button>();
    // The component sits on the outer object and the message is its child, so the message can be
    // switched off while the panel stays active.
    auto* error = panel->AddComponent<ErrorPanel>();
    error->element = element;
    error->errorText = text;
    error->errorButton = button;
    error->isFatal = fatal;
    button->onClick.AddPersistentListener(engine::Ref<ErrorPanel>(error), onClick);
    return error;
}

TEST(ErrorPanel, ButtonHidesTheElement) {
    engine::ui::test::UiScene s;
    ErrorPanel* panel = BuildPanel(s, false, &ErrorPanel::Button_OnClick);
    s.harness.StepFrame();
    ASSERT_TRUE(s.ui.Click("Canvas/ErrorPanel/Element/Ok"));
    EXPECT_FALSE(panel->element->activeSelf());
    EXPECT_TRUE(panel->gameObject()->activeSelf());
}

TEST(ErrorPanel, CloseRemovesThePanelAndAFatalOneRestartsTheBuild) {
    for (bool fatal : {false, true}) {
        SCOPED_TRACE(fatal);
        engine::ui::test::UiScene s;
        int firstSceneLoads = 0;
        // The restart is observed through this loader, which counts its runs. The second scene has
        // an empty loader and is not counted.
        engine::SceneManager::RegisterScene("Boot", [&firstSceneLoads](engine::Scene&) { ++firstSceneLoads; });
        engine::SceneManager::RegisterScene("Start", [](engine::Scene&) {});
        // A Ref turns false once its object is destroyed, which the check below relies on; a plain
        // pointer would be left dangling.
        engine::Ref<ErrorPanel> panel = BuildPanel(s, fatal, &ErrorPanel::CloseError);
        s.harness.StepFrame();
        ASSERT_TRUE(s.ui.Click("Canvas/ErrorPanel/Element/Ok"));
        s.harness.StepFrame();
        EXPECT_FALSE(panel);
        // The panel is gone in both passes; the load count is what differs, 0 for an ordinary
        // error and 1 for a fatal one.
        EXPECT_EQ(firstSceneLoads, fatal ? 1 : 0);
    }
}

}  // namespace
