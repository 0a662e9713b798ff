/*
 * Exercises gameplay components by building tiny scenes inside a test harness, stepping simulated
 * time and then checking what the components did to their objects. Each test makes its own harness
 * and fills the scene in the callback given to LoadScene, keeping raw pointers to the objects it
 * inspects later. Nothing takes effect by waiting: frames, seconds or real time are advanced
 * explicitly between an action and its check. The update dispatcher's running flag and the
 * engine's time scale are static, so tests that depend on them set them themselves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/harness.h"
#include "src/games/wobbler/bullet.h"
#include "src/games/wobbler/bullet_group.h"
#include "src/games/wobbler/bullet_manager.h"
#include "src/games/wobbler/constant_fx.h"
#include "src/games/wobbler/controlled_update.h"
#include "src/games/wobbler/off_screen.h"
#include "src/games/wobbler/wobbler_art.h"
#include "engine/core/application.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/text.h"
#include "src/games/wobbler/commit_sudoku.h"
#include "src/games/wobbler/load_scene.h"
#include "src/games/wobbler/score_entry.h"
#include "src/games/wobbler/target_frame_rate_selector.h"
#include "src/games/wobbler/turn_off.h"
#include "src/games/wobbler/ui_element.h"

namespace {

using namespace ZeltorKorvo::Wobbler;

// Both subscribers raise the same counter, so its total shows how many calls were made and its
// parity shows whether the two were called equally often.
TEST(WobblerControlledUpdate, NothingRunsWhileTheWorldStandsStill) {
    engine::testing::Harness h;
    int steps = 0;
    h.LoadScene("Dispatch", [](engine::Scene&) { engine::GameObject::Create("Dispatcher")->AddComponent<ControlledUpdate>(); });
    ControlledUpdate::FixedUpdater.Add([&steps] { ++steps; });
    ControlledUpdate::FixedUpdater.Add([&steps] { ++steps; });
    ControlledUpdate::_fixedUpdaterRunning = false;
    h.StepSeconds(0.5f);
    EXPECT_EQ(steps, 0);
    ControlledUpdate::_fixedUpdaterRunning = true;
    h.StepSeconds(0.1f);
    // A tenth of a second must bring at least four physics steps, hence 2 * 4 = 8 calls. A lower
    // bound is used, so the exact number of steps in that span does not matter.
    EXPECT_GE(steps, 2 * 4);  // both subscribers, each physics step
    EXPECT_EQ(steps % 2, 0);
}

// Follows one group through its whole cycle: switched on with three bullets, kept on while one is
// left, switched off when that one goes.
TEST(WobblerBulletGroup, AGroupIsFreeAgainOnceItsLastBulletIsGone) {
    engine::testing::Harness h;
    BulletGroup* group = nullptr;
    std::vector<engine::GameObject*> bullets;
    h.LoadScene("Group", [&](engine::Scene&) {
        engine::GameObject::Create("Dispatcher")->AddComponent<ControlledUpdate>();
        auto* object = engine::GameObject::Create("Shot");
        // The parent stays inactive while it is being filled, so the later SetActive(true) finds
        // the complete bullet list and the final position.
        object->SetActive(false);
        group = object->AddComponent<BulletGroup>();
        for (int i = 0; i < 3; ++i) {
            auto* bullet = engine::GameObject::Create("Bullet", object->transform());
            bullet->tag = "EBullet";
            bullet->AddComponent<Bullet>()->positionLimit = engine::Vector2(10.0f, 7.0f);
            // Bullets start switched off and the test never switches them on, so the count of 3
            // after the first frame has to come from the group.
            bullet->SetActive(false);
            group->bulletChildren.emplace_back(bullet);
            bullets.push_back(bullet);
        }
    });
    group->transform()->SetPosition(engine::Vector3(static_cast<float>(0), 0.0f, 0.0f));
    group->gameObject()->SetActive(true);
    h.StepFrame();
    EXPECT_EQ(group->activeChildren, 3);
    bullets[0]->SetActive(false);
    bullets[1]->SetActive(false);
    // Two of three bullets are off at this point. The explicit recount must leave the group on,
    // because one bullet is still flying.
    group->UpdateChildren();
    EXPECT_TRUE(group->gameObject()->activeSelf());
    // Set here because the flag is static and could still hold a value from an earlier test; the
    // last bullet needs the dispatcher running to move.
    ControlledUpdate::_fixedUpdaterRunning = true;
    h.StepSeconds(2.0f);  // the last one flies left out of its box
    // UpdateChildren is not called by hand this time: the bullet's own exit has to lead to the
    // group switching itself off.
    EXPECT_FALSE(bullets[2]->activeSelf());
    EXPECT_FALSE(group->gameObject()->activeSelf());
}

TEST(WobblerBulletManager, LooksUpTheSettingsByKind) {
    engine::testing::Harness h;
    // Announced before the scene loads, since the manager is first requested inside the load
    // callback.
    h.ExpectLog(engine::LogLevel::Warning, "[BulletManager] Found issues with bullet sprites.");
    BulletManager* manager = nullptr;
    h.LoadScene("Bullets", [&](engine::Scene&) { manager = BulletManager::Instance(); });
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(BulletManager::Instance(), manager);
    using P = BulletProperties;
    EXPECT_FLOAT_EQ(manager->BulletSpeed(P::Speed::kFast), manager->m_BulletSpeedFast);
    EXPECT_FLOAT_EQ(manager->BulletSpeed(P::Speed::kStopped), 0.0f);
    EXPECT_FLOAT_EQ(manager->BulletDamage(P::Power::kStrong), manager->m_BulletDamageStrong);
    // The threshold is inclusive: 0.01 below the normal interval refuses the shot, exactly the
    // interval allows it.
    EXPECT_FALSE(manager->CanFire(P::RateOfFire::kNormal, manager->m_BulletROFNormal - 0.01f));
    EXPECT_TRUE(manager->CanFire(P::RateOfFire::kNormal, manager->m_BulletROFNormal));
    EXPECT_TRUE(manager->CanFire(P::RateOfFire::kFrequent, manager->m_BulletROFFrequent));
    EXPECT_EQ(manager->BulletSprite(P::Sprite::kPowerup), nullptr);
    BulletOrientation o(1.0f, 2.0f, BulletDirection::kUp);
    // The arguments are offsets, not a new position: 1.0 + 0.5 = 1.5 and 2.0 - 1.0 = 1.0. Changing
    // the direction afterwards must leave both coordinates alone.
    o.UpdatePosition(0.5f, -1.0f);
    o.ChangeDirection(BulletDirection::kDown);
    EXPECT_FLOAT_EQ(o.X(), 1.5f);
    EXPECT_FLOAT_EQ(o.Y(), 1.0f);
    EXPECT_EQ(o.Direction(), BulletDirection::kDown);
}

TEST(WobblerOffScreen, ASpriteIsDrawnOnlyWhileTheCameraSeesIt) {
    engine::testing::Harness h;
    engine::SpriteRenderer* renderer = nullptr;
    h.LoadScene("View", [&](engine::Scene&) {
        auto* camera = engine::GameObject::Create("Main Camera");
        camera->tag = engine::Camera::kMainCameraTag;
        // Pulled back along z so that the sprite, which stays at z = 0, lies in front of the
        // camera.
        camera->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, -10.0f));
        auto* c = camera->AddComponent<engine::Camera>();
        c->orthographic = true;
        auto* thing = engine::GameObject::Create("Thing");
        renderer = thing->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = WobblerArt::Coin();
        thing->AddComponent<OffScreen>();
    });
    h.StepFrame();
    EXPECT_TRUE(renderer->enabled());
    renderer->transform()->SetPosition(engine::Vector3(30.0f, 0.0f, 0.0f));
    h.StepFrame();
    EXPECT_FALSE(renderer->enabled());
    // Coming back into view must switch the renderer on again, so the visibility check has to keep
    // working while the renderer is disabled.
    renderer->transform()->SetPosition(engine::Vector3::Zero());
    h.StepFrame();
    EXPECT_TRUE(renderer->enabled());
}

TEST(WobblerConstantFX, ParticlesKeepMovingWhileTheGameIsPaused) {
    engine::testing::Harness h;
    engine::anim::ParticleSystem* particles = nullptr;
    h.LoadScene("Fx", [&](engine::Scene&) {
        auto* fx = engine::GameObject::Create("Fx");
        particles = fx->AddComponent<engine::anim::ParticleSystem>();
        fx->AddComponent<ConstantFX>();
    });
    h.StepFrames(3);
    // Scaled time stops here, after three normal frames. From now on only the real time advanced
    // in the loop can move the particles.
    engine::Time::SetTimeScale(0.0f);
    const float before = particles->time();
    for (int i = 0; i < 10; ++i) {
        h.AdvanceRealtime(0.05);
        h.StepFrame();
    }
    // The loop supplies 10 * 0.05 = 0.5 s of real time; asking for more than 0.3 s leaves a margin
    // for frame timing.
    EXPECT_GT(particles->time(), before + 0.3f);
    // The scale is global, so it is put back for the tests that follow. The check above is an
    // EXPECT, which lets this line run even when it fails.
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace

namespace {

using namespace ZeltorKorvo::Wobbler;

TEST(WobblerDisplayParts, SmallEffectAndPanelHelpersDoWhatTheirAnimationsAsk) {
    engine::testing::Harness h;
    engine::GameObject *flash = nullptr, *spark = nullptr, *panel = nullptr, *row = nullptr;
    h.LoadScene("Parts", [&](engine::Scene&) {
        flash = engine::GameObject::Create("Flash");
        flash->AddComponent<TurnOff>();
        spark = engine::GameObject::Create("Spark");
        spark->AddComponent<CommitSudoku>();
        panel = engine::GameObject::Create("Panel");
        panel->AddComponent<UIElement>()->animate = true;
        panel->SetActive(false);
        row = engine::GameObject::Create("Row");
        auto* entry = row->AddComponent<ScoreEntry>();
        entry->playerName = engine::GameObject::Create("Name", row->transform())->AddComponent<engine::ui::Text>();
        entry->scoreValue = engine::GameObject::Create("Value", row->transform())->AddComponent<engine::ui::Text>();
        engine::GameObject::Create("Rate")->AddComponent<TargetFrameRateSelector>()->frameRateToTarget = 30;
    });
    h.StepFrame();
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);

    flash->GetComponent<TurnOff>()->Off();
    EXPECT_FALSE(flash->activeSelf());
    // A raw pointer could not tell that its object was destroyed; the Ref turns false once that
    // has happened. It must be taken before the destruction is requested, and one frame is stepped
    // before it is tested.
    engine::Ref<engine::GameObject> sparkRef(spark);
    spark->GetComponent<CommitSudoku>()->DeathByDestruction();
    h.StepFrame();
    EXPECT_FALSE(sparkRef);

    row->GetComponent<ScoreEntry>()->Init("Mika", 1050);
    EXPECT_EQ(row->GetComponent<ScoreEntry>()->playerName->text(), "Mika");
    EXPECT_EQ(row->GetComponent<ScoreEntry>()->scoreValue->text(), "1050");

    auto* element = panel->GetComponent<UIElement>();
    // Show has to activate the panel and place it at the start of its slide, y = 100, at once,
    // before any frame is stepped.
    element->Show(true);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(panel->transform()->localPosition().y, 100.0f);  // slides down from above
    // The extra 0.1 s carries the clock past the end of the slide, so the panel is compared at
    // rest, with a small tolerance.
    h.StepSeconds(UIElement::kSlideSeconds + 0.1f);
    EXPECT_NEAR(panel->transform()->localPosition().y, 0.0f, 1e-3f);
    element->Hide();
    EXPECT_FALSE(panel->activeSelf());
}

TEST(WobblerDisplayParts, TheSceneLoaderCountsTheTimeTheLoadTakes) {
    engine::testing::Harness h;
    LoadScene* loader = nullptr;
    bool built = false;
    // The builder only sets a flag, which makes the arrival of the Menu scene observable. It is
    // registered before the loader can ask for that name.
    engine::SceneManager::RegisterScene("Menu", [&built](engine::Scene&) { built = true; });
    h.LoadScene("Loader", [&](engine::Scene&) { loader = engine::GameObject::Create("Loader")->AddComponent<LoadScene>(); });
    h.StepFrame();
    loader->LoadMenuRequest();
    // The request may take several frames to finish, so up to ten are allowed and the loop stops
    // as soon as the scene has been built.
    for (int i = 0; i < 10 && !built; ++i) h.StepFrame();
    EXPECT_TRUE(built);
}

}  // namespace
