/*
 * Puts small scene components one at a time into a running Letterhive scene and checks what each
 * leaves behind. The LetterhiveRun comes first in each test, since it loads the scene whose camera
 * decides what is seen. Two components react to their picture leaving the view, so their tests
 * move the parent, step frames, then read the log and the parent's position. The others are called
 * directly or given a frame to act.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/sprite_renderer.h"
#include "src/games/letterhive/assets.h"
#include "src/games/letterhive/die_when_out_of_screen.h"
#include "src/games/letterhive/pass_boundaries.h"
#include "src/games/letterhive/splash_canvas_script.h"
#include "src/games/letterhive/start_controller.h"
#include "src/games/letterhive/test_letter.h"
#include "src/ui/ui_layout.h"
#include "tests/src/games/letterhive/letterhive_run.h"

namespace {

using engine::Vector3;
using letterhive_test::LetterhiveRun;
using letterhive_test::WordsResource;
namespace lh = ZeltorKorvo::Letterhive;

// A drawn child under a parent at `x`, in the Letterhive scene (its camera sees x from -8.9 to 8.9).
engine::GameObject* DrawnChildAt(float x) {
    // The wrapper holds the position and the child the renderer, so a test moves one and puts the
    // component on the other.
    auto* parent = engine::GameObject::Create("Wrapper");
    parent->transform()->SetPosition(Vector3(x, 0, 0));
    auto* child = engine::GameObject::Create("Picture", parent->transform());
    child->AddComponent<engine::SpriteRenderer>()->sprite =
        ZeltorKorvo::UI::UiLayout::SolidSprite(engine::Color::White());
    return child;
}

TEST(LetterhiveSceneParts, PassBoundariesWrapsItsParentToTheOtherSide) {
    LetterhiveRun run(WordsResource({"cat"}));
    auto* child = DrawnChildAt(5.0f);
    child->AddComponent<lh::PassBoundaries>();
    run.Frame();
    run.Frame();
    EXPECT_FLOAT_EQ(child->transform()->parent()->position().x, 5.0f) << "seen: stays";
    // 12 is past the edge at 8.9, so the picture goes out of view and the wrapper's x is mirrored,
    // from 12 to -12.
    child->transform()->parent()->SetPosition(Vector3(12.0f, 0, 0));
    run.Frame();
    run.Frame();
    EXPECT_FLOAT_EQ(child->transform()->parent()->position().x, -12.0f);
    EXPECT_TRUE(run.h.LogContains(engine::LogLevel::Info, "I am now invisible"));
}

TEST(LetterhiveSceneParts, DieWhenOutOfScreenOnlySaysSo) {
    LetterhiveRun run(WordsResource({"cat"}));
    auto* child = DrawnChildAt(0.0f);
    child->AddComponent<lh::DieWhenOutOfScreen>();
    run.Frame();
    child->transform()->parent()->SetPosition(Vector3(30.0f, 0, 0));
    run.Frame();
    run.Frame();
    EXPECT_TRUE(run.h.LogContains(engine::LogLevel::Info, "OUT OF BOUNDS!"));
    // Leaving the view costs the object nothing: it is not marked for destruction, and its wrapper
    // stays at 30 where the test put it.
    EXPECT_FALSE(child->destroyPending());
    EXPECT_FLOAT_EQ(child->transform()->parent()->position().x, 30.0f);
}

TEST(LetterhiveSceneParts, SplashStartAndTestLetterDoWhatTheirControlsAsk) {
    LetterhiveRun run(WordsResource({"cat"}));
    auto* splash = engine::GameObject::Create("Splash")->AddComponent<lh::SplashCanvasScript>();
    splash->Hide();
    EXPECT_FALSE(splash->gameObject()->activeSelf());
    splash->Show();
    EXPECT_TRUE(splash->gameObject()->activeSelf());

    auto* letterObject = engine::GameObject::Create("Letter");
    auto* renderer = letterObject->AddComponent<engine::SpriteRenderer>();
    auto* letter = letterObject->AddComponent<lh::TestLetter>();
    letter->letter = "k";
    letter->spriteRenderer = renderer;
    run.Frame();
    EXPECT_EQ(renderer->sprite, lh::Assets::Instance().GetSprite("k"));
    // Without this check a missing picture would pass the comparison above, as null equals null.
    EXPECT_NE(renderer->sprite, nullptr);

    bool built = false;
    // The builder only sets a flag, so the test sees both that the scene was built and, from the
    // active name, that it took over from Letterhive's.
    engine::SceneManager::RegisterScene("Game", [&built](engine::Scene&) { built = true; });
    auto* start = engine::GameObject::Create("Start")->AddComponent<lh::StartController>();
    EXPECT_EQ(start->gameScene, "Game");
    start->Start_OnClick();
    run.Frame();
    EXPECT_TRUE(built);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Game");
}

}  // namespace
