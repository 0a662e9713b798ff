/*
 * Checks Scriblet's parts on their own: pointer steering, fading, seed and stone contacts, level
 * object names and sound clips. The tests that need a scene build a Field, add a component to a
 * bare object, then step frames or call the component and read back positions, alpha or counts.
 * Their expected numbers rest on 0.05 s frames and pixel coordinates, so changing either breaks
 * them. Event handlers and the time scale are shared between tests, which is why Field clears the
 * former on entry and resets the latter on exit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/prefabs.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/testing/fake_platform.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/games/scriblet/cursor_movement.h"
#include "src/games/scriblet/fade_object.h"
#include "src/games/scriblet/level_factory.h"
#include "src/games/scriblet/scriblet_art.h"
#include "src/games/scriblet/scriblet_sounds.h"
#include "src/games/scriblet/seed2_flower.h"
#include "src/games/scriblet/stone_fade_out.h"
#include "src/games/shell/game_events.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;
using namespace ZeltorKorvo::Scriblet;

// A bare landscape canvas in screen pixels, on a harness of 0.05 s frames.
class Field {
public:
    // h is declared before ui and so is built first; ui is constructed from it.
    Field() : h(Options()), ui(h) {
        // Handlers outlive the test that added them, and those added below capture local counters
        // by reference; left in place, a later event would write to a dead variable.
        GameEvents::RemoveAllHandlers();
        engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
        h.LoadScene("ScribletField", [this](engine::Scene&) {
            auto* canvasObject = GameObject::Create<RectTransform>("Canvas");
            auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
            canvas->uiScaleMode = engine::ui::ScaleMode::ScaleWithScreenSize;
            // The steering cases count on this size: they take x = 960 and y = 540 as the right
            // and top edges.
            canvas->referenceResolution = Vector2(960, 540);
            canvas->matchWidthOrHeight = 0.5f;
            root = canvasObject->transform();
        });
        h.StepFrame();
    }
    // The steering cases leave the scale at 0, 0.5 or 2; resetting it here also covers a test that
    // returns early on a failed assertion.
    ~Field() { engine::Time::SetTimeScale(1.0f); }
    // Static because the constructor calls it before h exists.
    static engine::testing::HarnessOptions Options() {
        engine::testing::HarnessOptions options;
        options.frameDelta = 0.05f;
        return options;
    }
    GameObject* Make(const std::string& name) { return GameObject::Create<RectTransform>(name, root); }

    engine::testing::Harness h;
    engine::testing::UiDriver ui;
    engine::Transform* root = nullptr;
};

// One steering step from (100, 100): the pointer, the time scale during the step, and where the
// bee should end up.
struct SteerCase {
    const char* name;
    Vector2 pointer;
    float timeScale;
    Vector2 expected;
};

TEST(ScribletCursorMovement, EachStepCoversAFifthOfTheWayInsideTheScreen) {
    const std::vector<SteerCase> cases = {
        {"towards the pointer", {600, 100}, 1.0f, {200, 100}},
        {"past the right edge: towards the edge", {5000, 100}, 1.0f, {100 + (960 - 100) * 0.2f, 100}},
        {"below the bottom edge: towards the edge", {100, -400}, 1.0f, {100, 80}},
        {"above the top edge", {100, 2000}, 1.0f, {100, 100 + (540 - 100) * 0.2f}},
        {"over an avoided object: stays", {850, 480}, 1.0f, {100, 100}},
        {"time scale 0: stays", {600, 100}, 0.0f, {100, 100}},
        {"time scale 0.5: stays", {600, 100}, 0.5f, {100, 100}},
        {"time scale 2: stays", {600, 100}, 2.0f, {100, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Field field;
        GameObject* bee = field.Make("Bee");
        auto* steering = bee->AddComponent<CursorMovement>();
        // Leaves the OnClick call below as the one thing that steers the bee.
        steering->steerWhileHeld = false;
        GameObject* button = field.Make("Button");
        button->transform()->SetPosition(Vector3(850, 480, 0));
        // Covers x 800 to 900 and y 450 to 510, with the pointer of the avoided case at its
        // centre.
        button->AddComponent<engine::physics::BoxCollider2D>()->size = Vector2(100, 60);
        steering->avoidThese.push_back(button);
        bee->transform()->SetPosition(Vector3(100, 100, 0));
        field.ui.input().MouseMove(c.pointer);
        field.h.StepFrame();
        // Set after the frame, so the pointer position is taken in at normal speed and the scale
        // applies to the step alone.
        engine::Time::SetTimeScale(c.timeScale);
        steering->OnClick();
        const Vector3 p = bee->transform()->position();
        EXPECT_NEAR(p.x, c.expected.x, 0.01f);
        EXPECT_NEAR(p.y, c.expected.y, 0.01f);
        EXPECT_EQ(p.z, 0.0f);
        // A refused step must not turn the bee either.
        if (c.timeScale != 1.0f) {
            EXPECT_EQ(bee->transform()->rotation(), engine::Quaternion::Identity());
        }
    }
}

TEST(ScribletCursorMovement, ABeeHeadingLeftIsDrawnUpright) {
    Field field;
    GameObject* bee = field.Make("Bee");
    auto* steering = bee->AddComponent<CursorMovement>();
    steering->steerWhileHeld = false;
    bee->transform()->SetPosition(Vector3(500, 300, 0));
    field.ui.input().MouseMove(Vector2(0, 300));
    field.h.StepFrame();
    steering->OnClick();  // turns fully: 20 x 0.05 s
    EXPECT_NEAR(bee->transform()->eulerAngles().z, 180.0f, 0.5f);
    EXPECT_GT(bee->transform()->localScale().y, 0.0f);  // the up direction was still up
    // The mirroring is decided from the up direction before the turn, so the first step leaves the
    // bee upside down and this one negates its y scale.
    steering->OnClick();
    EXPECT_FLOAT_EQ(bee->transform()->localScale().y, -bee->transform()->localScale().x);
    EXPECT_NEAR(steering->moveDirection.x, -1.0f, 1e-4f);

    // Heading right again puts it back on its feet.
    field.ui.input().MouseMove(Vector2(960, 300));
    field.h.StepFrame();
    // Two steps for the same reason: one turns the bee, the next sees the new up direction and
    // undoes the mirroring.
    steering->OnClick();
    steering->OnClick();
    EXPECT_FLOAT_EQ(bee->transform()->localScale().y, bee->transform()->localScale().x);
}

TEST(ScribletCursorMovement, HoldingThePointerDownSteersEveryFrame) {
    Field field;
    GameObject* bee = field.Make("Bee");
    bee->AddComponent<CursorMovement>();
    bee->transform()->SetPosition(Vector3(100, 100, 0));
    field.ui.input().MouseMove(Vector2(600, 100));
    field.h.StepFrames(3);
    EXPECT_EQ(bee->transform()->position().x, 100.0f);  // not pressed: no steering
    field.ui.PointerDown(Vector2(600, 100));
    field.ui.PointerMove(Vector2(600, 100));
    // Pressing and moving account for one step each: 100 to 200, then 200 + 400 x 0.2 = 280, which
    // is 600 - 320.
    EXPECT_NEAR(bee->transform()->position().x, 600.0f - 500.0f * 0.8f * 0.8f, 0.05f);
}

TEST(ScribletFadeObject, FadesAtItsRateInAlphaPerSecond) {
    Field field;
    GameObject* panel = field.Make("Panel");
    auto* group = panel->AddComponent<engine::ui::CanvasGroup>();
    auto* fade = panel->AddComponent<FadeObject>();
    panel->SetActive(false);
    fade->FadeIn(1.5f);
    EXPECT_TRUE(panel->activeSelf());
    // Despite its name, duration holds the rate: at 1.5 alpha per second a full fade takes about
    // 0.67 s.
    EXPECT_EQ(fade->duration, 1.5f);
    field.h.StepFrames(12);  // the first step came with the call: 13 x 0.05 x 1.5 = 0.975
    EXPECT_LT(group->alpha, 1.0f);
    EXPECT_GT(group->alpha, 0.9f);
    field.h.StepFrames(2);
    EXPECT_GE(group->alpha, 1.0f);
    fade->FadeOut(1.0f);
    // With the step made by the call this is 10 x 0.05 = 0.5. The tolerance of 0.06 is a little
    // wider than one frame's change.
    field.h.StepFrames(9);
    EXPECT_NEAR(group->alpha, 0.5f, 0.06f);
    field.h.StepFrames(12);
    EXPECT_LE(group->alpha, 0.0f);
    // Fading out leaves the object active at zero alpha, so hiding it is up to the caller.
    EXPECT_TRUE(panel->activeSelf());
}

// The circles have radius 10 and centres 5 apart, so they overlap on the first frame. Clearing
// canCollectSeeds is what marks the seed as spent.
TEST(ScribletSeed2Flower, TheBeesTouchScoresOnceAndGrowsAFlowerInSevenSteps) {
    Field field;
    int points = 0;
    int collected = 0;
    GameEvents::OnPointsScored.Add([&points](int n) { points += n; });
    GameEvents::OnSeedCollected.Add([&collected] { ++collected; });
    GameObject* seed = field.Make("Seed");
    seed->AddComponent<engine::ui::Image>();
    auto* seedCollider = seed->AddComponent<engine::physics::CircleCollider2D>();
    seedCollider->isTrigger = true;
    seedCollider->radius = 10;
    auto* flower = seed->AddComponent<Seed2Flower>();
    flower->flower = ScribletArt::Flower();
    seed->transform()->SetPosition(Vector3(300, 300, 0));
    GameObject* bee = field.Make("Bee");
    bee->tag = Seed2Flower::kBeeTag;
    bee->AddComponent<engine::physics::CircleCollider2D>()->radius = 10;
    bee->transform()->SetPosition(Vector3(300, 305, 0));
    field.h.StepFrame();
    EXPECT_EQ(points, 1);
    EXPECT_EQ(collected, 1);
    EXPECT_FALSE(flower->canCollectSeeds);
    EXPECT_EQ(seed->GetComponent<engine::ui::Image>()->sprite(), flower->flower);
    // Ten frames outlast the seven growth steps, so this also shows that the scale stops at 1.05.
    field.h.StepFrames(10);
    EXPECT_NEAR(seed->transform()->localScale().x, 1.05f, 1e-4f);
    EXPECT_NEAR(seed->transform()->localScale().z, 1.05f, 1e-4f);
    // Leaving and touching again scores nothing.
    bee->transform()->SetPosition(Vector3(600, 305, 0));
    // The frame between the two moves lets the contact end; without it the bee would not have left
    // as far as physics can tell.
    field.h.StepFrame();
    bee->transform()->SetPosition(Vector3(300, 305, 0));
    field.h.StepFrame();
    EXPECT_EQ(points, 1);
    EXPECT_EQ(collected, 1);
}

TEST(ScribletStoneFadeOut, OnlyTheBeeCountsAndOnlyWhileItTakesScore) {
    struct Case {
        const char* name;
        const char* tag;
        bool takesScore;
        int hits;
    };
    const std::vector<Case> cases = {{"the bee", "PlayerBee", true, 1},
                                     {"anything else", "Untagged", true, 0},
                                     {"a finished letter's stone", "PlayerBee", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new Field for each case also drops the previous case's handler, which refers to a
        // counter that is gone.
        Field field;
        int hits = 0;
        GameEvents::OnRockHit.Add([&hits] { ++hits; });
        GameObject* stone = field.Make("Stone");
        auto* collider = stone->AddComponent<engine::physics::CircleCollider2D>();
        collider->isTrigger = true;
        collider->radius = 10;
        stone->AddComponent<StoneFadeOut>()->takesScore = c.takesScore;
        stone->transform()->SetPosition(Vector3(300, 300, 0));
        GameObject* other = field.Make("Other");
        other->tag = c.tag;
        other->AddComponent<engine::physics::CircleCollider2D>()->radius = 10;
        other->transform()->SetPosition(Vector3(300, 300, 0));
        // The circles stay overlapped for three frames, yet one hit is expected: the start of a
        // contact counts, not its continuation.
        field.h.StepFrames(3);
        EXPECT_EQ(hits, c.hits);
    }
}

// Matching is exact in case and spacing, and unknown text gives nullopt instead of a default type.
TEST(ScribletLevelObjectType, MemberNamesReadLetterForLetter) {
    struct Case {
        const char* text;
        std::optional<LevelObjectType> type;
    };
    const std::vector<Case> cases = {{"SEED", LevelObjectType::SEED},       {"STONE", LevelObjectType::STONE},
                                     {"ARROW", LevelObjectType::ARROW},     {"PlayerBee", LevelObjectType::PlayerBee},
                                     {"seed", std::nullopt},                {"PLAYERBEE", std::nullopt},
                                     {"", std::nullopt},                    {"SEED ", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseLevelObjectType(c.text), c.type);
    }
}

TEST(ScribletSounds, AClipIsMadeOnceInARunAndAfreshInTheNext) {
    // Kept alive past the first run so that the next clip cannot be given the same address, which
    // would make the inequality below fail by chance.
    std::shared_ptr<engine::media::AudioClip> first;
    {
        engine::testing::Harness h;
        first = ScribletSounds::Instructions(true);
        EXPECT_EQ(ScribletSounds::Instructions(true), first);
        EXPECT_NE(ScribletSounds::Instructions(false), first);
    }
    engine::testing::Harness next;
    const auto again = ScribletSounds::Instructions(true);
    EXPECT_NE(again, first);
    // A different object but equal samples: making the clip again gives the same sound.
    EXPECT_EQ(again->Data(), first->Data());
}

TEST(ScribletSounds, EveryClipIsAudible) {
    for (const auto& clip : {ScribletSounds::Background(), ScribletSounds::Bloom(), ScribletSounds::Point(),
                             ScribletSounds::Stone(), ScribletSounds::Complete(), ScribletSounds::Instructions(false),
                             ScribletSounds::Instructions(true)}) {
        ASSERT_NE(clip, nullptr);
        SCOPED_TRACE(clip->name);
        float peak = 0.0f;
        for (float s : clip->Data()) peak = std::max(peak, std::fabs(s));
        // The lower bound rules out silence; the upper one keeps samples within the full scale of
        // -1 to 1.
        EXPECT_GT(peak, 0.1f);
        EXPECT_LE(peak, 1.0f);
        EXPECT_GT(clip->Length(), 0.05f);
    }
    // Compares samples, so two separate clips with the same sound would fail.
    EXPECT_NE(ScribletSounds::Instructions(false)->Data(), ScribletSounds::Instructions(true)->Data());
}

}  // namespace
