/*
 * Plays the letter game frame by frame and checks how the bee steers, how wasps fly and which ones
 * are sent, how sparkles fade, how letters find their sprites and how the pause card resumes.
 * Flight starts an easy game with the bee at the origin heading right, so a test begins from a
 * known pose; tests that need their own words or an open card use LetterhiveRun directly. Input or
 * a pose is set first, then Frame or Seconds lets the game react, and Heading reads the direction
 * back. Wasps are found by the tag "Enemy", with the newest last in the list, and Wasp::counter
 * follows how many there are.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/key_code.h"
#include "engine/math/quaternion.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "src/games/letterhive/assets.h"
#include "src/games/letterhive/particle_burst.h"
#include "src/games/letterhive/pause_menu_controller.h"
#include "tests/src/games/letterhive/letterhive_run.h"

namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using letterhive_test::LetterhiveRun;
using letterhive_test::WordsResource;
using ZeltorKorvo::Letterhive::Assets;
using ZeltorKorvo::Letterhive::Wasp;
using ZeltorKorvo::Letterhive::WaspPhases;

// The heading in the play plane, in degrees from +x.
float Heading(const engine::Transform* t) {
    const Vector3 f = t->forward();
    // Converts radians to degrees: a forward of (0, 1) gives 90. The result jumps between 180 and
    // -180 when something faces left, so differences of two headings hold for turns that stay
    // clear of that direction.
    return std::atan2(f.y, f.x) * 57.29578f;
}

// Gives the pixel a finger must touch to point at a place in the field. It needs a main camera, so
// the game has to be running.
Vector2 OnScreen(const Vector3& world) {
    const Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return Vector2(s.x, s.y);
}

// A game in easy mode (no wasps unless a test adds them) with the bee flying right from
// the middle of the field and the letter bees out of the way.
struct Flight : LetterhiveRun {
    Flight() : LetterhiveRun(WordsResource({"cat"})) {
        Begin(true);
        for (auto* object : engine::GameObject::FindGameObjectsWithTag("Follower")) {
            // A height of 40 is far above the field, whose top edge lies near 5, so the bee cannot
            // pick up a letter by accident.
            object->transform()->SetPosition(Vector3(0, 40, 0));
        }
        Frame();
        // The pose is set after the last frame of the setup, so the bee has not moved from it when
        // the test starts.
        bee().transform()->SetPosition(Vector3(0, 0, 0));
        bee().HeadTowards(Vector3::Right());
    }
};

TEST(LetterhiveMainBee, FliesForwardAtItsSpeedWithoutAFinger) {
    Flight run;
    const Vector3 at = run.bee().transform()->position();
    run.Seconds(1.0f);
    // The margin allows for a frame more or less within the second; the next check shows that the
    // path is level.
    EXPECT_NEAR(run.bee().transform()->position().x - at.x, run.bee().speed * 1.0f, 0.15f);
    EXPECT_NEAR(run.bee().transform()->position().y, at.y, 1e-3f);
}

TEST(LetterhiveMainBee, TurnsTowardAMovingFingerAtMostItsTurnSpeed) {
    Flight run;
    // The finger straight above the bee, wiggling a pixel each frame.
    const Vector2 above = OnScreen(Vector3(0, 4, 0));
    run.ui.input().TouchDown(0, above);
    for (int i = 0; i < 10; ++i) {
        // The offset switches between 0 and 1 pixel, so from the second pass on the finger has
        // moved in each frame while it still points to practically the same place.
        run.ui.input().TouchMove(0, above + Vector2(static_cast<float>(i % 2), 0));
        const float before = Heading(run.bee().transform());
        run.Frame();
        const float turned = Heading(run.bee().transform()) - before;
        EXPECT_GT(turned, 0.0f) << "turns left, toward the finger";
        // A frame lasts 0.02 seconds, which caps the turn at a fiftieth of turnSpeed. The extra
        // 0.01 degrees absorbs float rounding.
        EXPECT_LE(turned, run.bee().turnSpeed * 0.02f + 0.01f);
    }
    run.ui.input().TouchUp(0, above);
}

TEST(LetterhiveMainBee, EndsItsTurnTowardARestingFingerThenKeepsItsHeading) {
    Flight run;
    // Far ahead and up to the right, out of the bee's turning circle.
    const Vector2 finger = OnScreen(Vector3(8, 4, 0));
    run.ui.input().TouchDown(0, finger);
    // The finger moves by one pixel after landing and then rests, so the bee has to finish the
    // turn without further movement.
    run.ui.input().TouchMove(0, finger + Vector2(1, 0));
    run.Frame();
    run.Seconds(0.6f);
    const float reached = Heading(run.bee().transform());
    // The angle from the origin to (8, 4) is about 26.6 degrees. The bee flies on while it turns,
    // so its own angle to the finger shifts a little, hence the margin of 3 degrees.
    EXPECT_NEAR(reached, std::atan2(4.0f, 8.0f) * 57.29578f, 3.0f) << "it points at the finger";
    // Goes false when the turn is complete; from there on the resting finger no longer changes the
    // heading, as the next 0.3 seconds show.
    EXPECT_FALSE(run.bee().ableToMoveNow());
    run.Seconds(0.3f);
    EXPECT_NEAR(Heading(run.bee().transform()), reached, 0.01f);
    run.ui.input().TouchUp(0, finger);
}

TEST(LetterhiveMainBee, TheFirstTouchNearTheLowerLeftCornerDoesNotTurnTheBee) {
    Flight run;
    run.ui.input().TouchDown(0, Vector2(5, 5));
    run.Frame();
    run.Frame();
    EXPECT_NEAR(Heading(run.bee().transform()), 0.0f, 0.01f);
    EXPECT_FALSE(run.bee().ableToMoveNow());
    // The next movement does.
    run.ui.input().TouchMove(0, Vector2(5, 200));
    run.Frame();
    // The finger is now behind a bee that faces right, so a turn to either side counts and only
    // its size is checked.
    EXPECT_TRUE(std::fabs(Heading(run.bee().transform())) > 0.5f);
    run.ui.input().TouchUp(0, Vector2(5, 200));
}

TEST(LetterhiveMainBee, BouncesOffTheEdgesItHeadsFor) {
    struct Case {
        const char* name;
        Vector3 at;
        Vector3 heading;
        Vector3 expected;
    };
    // The square root of one half makes the diagonal headings unit length, so they compare
    // directly with forward().
    const float d = 0.70710678f;
    // The positions lie just past an edge. The part of the heading that points out through that
    // edge is reversed and the other part is kept: at the right edge (d, d) becomes (-d, d). In
    // the corner both are reversed.
    const std::vector<Case> cases = {
        {"right edge", Vector3(8.95f, 0, 0), Vector3(d, d, 0), Vector3(-d, d, 0)},
        {"left edge", Vector3(-8.95f, 0, 0), Vector3(-d, -d, 0), Vector3(d, -d, 0)},
        {"top edge", Vector3(0, 5.05f, 0), Vector3(d, d, 0), Vector3(d, -d, 0)},
        {"bottom edge", Vector3(0, -5.05f, 0), Vector3(-d, -d, 0), Vector3(-d, d, 0)},
        {"corner", Vector3(8.95f, 5.05f, 0), Vector3(d, d, 0), Vector3(-d, -d, 0)},
        // Beyond an edge but already heading back in: no bounce.
        {"heading back", Vector3(8.95f, 0, 0), Vector3(-d, d, 0), Vector3(-d, d, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each case, so a bounce cannot carry over into the next one.
        Flight run;
        run.bee().transform()->SetPosition(c.at);
        run.bee().HeadTowards(c.heading);
        run.Frame();
        const Vector3 f = run.bee().transform()->forward();
        EXPECT_NEAR(f.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(f.y, c.expected.y, 1e-3f);
        // A bounce must not tip the bee out of the play plane.
        EXPECT_NEAR(f.z, 0.0f, 1e-4f);
    }
}

TEST(LetterhiveMainBee, TheDesktopKeysSteerPauseAndResume) {
    Flight run;
    run.ui.input().KeyDown(engine::input::KeyCode::LeftArrow);
    run.Seconds(0.2f);
    run.ui.input().KeyUp(engine::input::KeyCode::LeftArrow);
    run.Frame();
    // Holding the key for 0.2 seconds turns the bee by a fifth of turnSpeed; the margin covers
    // about a frame of extra turning.
    EXPECT_NEAR(Heading(run.bee().transform()), run.bee().turnSpeed * 0.2f, 3.0f) << "Left turns the bee to its left";
    run.ui.input().KeyDown(engine::input::KeyCode::RightArrow);
    run.Seconds(0.4f);
    run.ui.input().KeyUp(engine::input::KeyCode::RightArrow);
    run.Frame();
    // Right is held twice as long as Left was, so the heading passes back through zero and ends
    // about as far on the other side.
    EXPECT_LT(Heading(run.bee().transform()), -10.0f) << "Right turns it to its right";
    run.ui.PressKey(engine::input::KeyCode::Escape);
    EXPECT_TRUE(run.CardOpen());
    EXPECT_TRUE(run.bee().CheckPause());
    run.ui.PressKey(engine::input::KeyCode::Space);
    EXPECT_FALSE(run.CardOpen());
    EXPECT_FALSE(run.bee().CheckPause());
}

// The tap on the card's "Fly!" (with a finger, or with the mouse, which the desktop also
// feeds as a finger) only closes the card: it does not steer the bee toward the button.
TEST(LetterhiveMainBee, TheTapThatClosesTheCardDoesNotSteerTheBee) {
    for (const bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "finger" : "mouse");
        // Flight is not used here, because the test needs the card that StartGame leaves open.
        LetterhiveRun run(WordsResource({"cat"}));
        run.ui.useTouch = touch;
        run.game().SetEasyMode();
        run.game().StartGame();
        run.Frame();
        ASSERT_TRUE(run.CardOpen());
        // Taken before the click, so a turn in the very frame that closes the card would be
        // noticed too.
        const float heading = Heading(run.bee().transform());
        ASSERT_TRUE(run.ui.Click("Canvas/PauseCard/Container/ResumeButton"));
        ASSERT_FALSE(run.bee().CheckPause());
        // Twenty frames leave time for a tap that lingers as a steering finger to show itself.
        for (int i = 0; i < 20; ++i) run.Frame();
        EXPECT_NEAR(Heading(run.bee().transform()), heading, 0.01f);
        EXPECT_FALSE(run.bee().steering());
    }
}

// Held still on a point beside the bee, the finger keeps pulling it round until the bee
// gets there; lifted, the bee flies on straight.
TEST(LetterhiveMainBee, AFingerHeldStillBringsTheBeeToItAndALiftedOneLetsItFlyOn) {
    Flight run;
    run.ui.useTouch = true;
    // Close above the bee, inside the circle it would turn on at full speed.
    const Vector3 target(0.6f, 1.2f, 0);
    run.ui.input().TouchDown(0, OnScreen(target));
    // Starts above any distance in the field, so the first frame replaces it.
    float nearest = 1e9f;
    // 150 frames of 0.02 seconds make 3 seconds, enough to circle round to the point and to show
    // that the bee stays near it.
    for (int i = 0; i < 150; ++i) {
        run.Frame();
        nearest = std::min(nearest, Vector3::Distance(run.bee().transform()->position(), target));
    }
    EXPECT_LT(nearest, 0.3f) << "it reaches the held point";
    EXPECT_LT(Vector3::Distance(run.bee().transform()->position(), target), 1.0f) << "and stays about it";
    run.ui.input().TouchUp(0, OnScreen(target));
    // Two frames let the lifted finger take effect before the heading is recorded.
    run.Frame();
    run.Frame();
    const float heading = Heading(run.bee().transform());
    run.Seconds(0.3f);
    EXPECT_NEAR(Heading(run.bee().transform()), heading, 0.01f) << "lifted, it keeps its heading";
}

TEST(LetterhiveMainBee, ThePausedBeeStaysWhereItIs) {
    Flight run;
    run.bee().Pause();
    const Vector3 at = run.bee().transform()->position();
    run.Seconds(0.5f);
    EXPECT_EQ(run.bee().transform()->position(), at);
}

TEST(LetterhiveMainBee, MirrorsTheSpriteOfTheBodyItHasNowAlsoAfterThatSpriteWasReplaced) {
    Flight run;
    engine::GameObject* other = engine::GameObject::Create("OtherBody", run.bee().transform());
    auto* first = other->AddComponent<engine::SpriteRenderer>();
    run.bee().body = other;
    run.bee().HeadTowards(Vector3::Left());
    EXPECT_TRUE(first->flipX);
    run.bee().HeadTowards(Vector3::Right());
    EXPECT_FALSE(first->flipX);
    // Destroy takes effect at the end of the frame, so for the next call the body has two
    // renderers and the bee must choose the new one. No frame runs before the last check, which is
    // why the old one can still be read.
    engine::Object::Destroy(first);
    auto* second = other->AddComponent<engine::SpriteRenderer>();
    run.bee().HeadTowards(Vector3::Left());
    EXPECT_TRUE(second->flipX);
    EXPECT_FALSE(first->flipX) << "the sprite on its way out is left alone";
}

TEST(LetterhiveSparkles, FlyOutAndFadeTheSpritesTheirChildrenHaveNow) {
    Flight run;
    engine::GameObject* burst = engine::GameObject::Create("Sparkles");
    burst->transform()->SetPosition(Vector3(0, 20, 0));
    auto* fade = burst->AddComponent<ZeltorKorvo::Letterhive::ParticleBurst>();
    fade->life = 1.0f;
    std::vector<engine::SpriteRenderer*> sprites;
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* sparkle = engine::GameObject::Create("Sparkle", burst->transform());
        // One sparkle on each side of the centre, so that flying outward means a growing x for the
        // first.
        sparkle->transform()->SetLocalPosition(Vector3(i == 0 ? 0.2f : -0.2f, 0, 0));
        sprites.push_back(sparkle->AddComponent<engine::SpriteRenderer>());
    }
    run.Seconds(0.25f);
    EXPECT_LT(sprites[0]->color.a, 1.0f);
    // Sparkles of one burst fade in step, so their alpha values must match exactly.
    EXPECT_EQ(sprites[0]->color.a, sprites[1]->color.a);
    EXPECT_GT(burst->transform()->GetChild(0)->localPosition().x, 0.2f) << "flies outward";
    const float before = sprites[1]->color.a;
    engine::Object::Destroy(sprites[1]);
    // The new renderer comes in mid-burst with its own colour. One frame later it must have the
    // alpha of its neighbour, which shows that the burst looks up its children's sprites anew.
    auto* replaced = burst->transform()->GetChild(1)->gameObject()->AddComponent<engine::SpriteRenderer>();
    run.Frame();
    EXPECT_LT(replaced->color.a, before);
    EXPECT_EQ(replaced->color.a, sprites[0]->color.a);
}

TEST(LetterhiveWasp, PhasesSetTheSpeedsAndTheWayOfFlying) {
    Flight run;
    struct Case {
        WaspPhases phase;
        bool horizontal, bounce, chase;
        float speed, turn;
    };
    // The two horizontal phases share speed and turning and differ in the bounce alone.
    // FASTER_CHASE is quicker than CHASE but turns half as fast, so it flies wider curves.
    const std::vector<Case> cases = {
        {WaspPhases::HORIZONTAL_MOVEMENT, true, false, false, 3, 100},
        {WaspPhases::HORIZONTAL_PINGPONG, true, true, false, 3, 100},
        {WaspPhases::CHASE, false, false, true, 3, 100},
        {WaspPhases::FASTER_CHASE, false, false, true, 5, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.phase));
        run.game().AddWasp(c.phase);
        // The wasps of earlier cases are still there, so the one just added is taken from the end
        // of the list.
        auto wasps = engine::GameObject::FindGameObjectsWithTag("Enemy");
        auto* wasp = wasps.back()->GetComponent<Wasp>();
        EXPECT_EQ(wasp->horizontal(), c.horizontal);
        EXPECT_EQ(wasp->bouncing(), c.bounce);
        EXPECT_EQ(wasp->chasing(), c.chase);
        EXPECT_FLOAT_EQ(wasp->speed(), c.speed);
        EXPECT_FLOAT_EQ(wasp->turnSpeed(), c.turn);
    }
    // Four wasps were added and none removed.
    EXPECT_EQ(Wasp::counter, 4);
}

// The way a wasp flies, told from what it does.
WaspPhases FlightOf(const Wasp& wasp) {
    // Valid for a wasp that has just been sent: a ping-pong wasp stops being horizontal at its
    // first edge and would then be taken for a chaser.
    if (wasp.horizontal()) return wasp.bouncing() ? WaspPhases::HORIZONTAL_PINGPONG : WaspPhases::HORIZONTAL_MOVEMENT;
    // The comparison is strict, so a chaser flying at exactly chaseSpeed counts as CHASE.
    return wasp.speed() > wasp.chaseSpeed ? WaspPhases::FASTER_CHASE : WaspPhases::CHASE;
}

TEST(LetterhiveWasp, EachWordsLevelSendsItsOwnWaspsAndTheEasyModeNone) {
    Flight run;
    using ZeltorKorvo::Letterhive::GameMode;
    struct Case {
        const char* name;
        GameMode mode;
        int level;
        bool waspAbout;  // a wasp already flies when the word's wasps come
        std::vector<WaspPhases> sent;
    };
    // Of the normal levels tried with a wasp already flying, the second alone holds its wasps
    // back. The ninth word sends the same as the fourth.
    const std::vector<Case> cases = {
        {"easy, first word", GameMode::EASY, 1, false, {}},
        {"easy, fourth word", GameMode::EASY, 4, false, {}},
        {"first word", GameMode::NORMAL, 1, false, {WaspPhases::HORIZONTAL_MOVEMENT}},
        {"first word, a wasp about", GameMode::NORMAL, 1, true, {WaspPhases::HORIZONTAL_MOVEMENT}},
        {"second word", GameMode::NORMAL, 2, false, {WaspPhases::HORIZONTAL_PINGPONG, WaspPhases::HORIZONTAL_PINGPONG}},
        {"second word, a wasp about", GameMode::NORMAL, 2, true, {}},
        {"third word", GameMode::NORMAL, 3, false, {WaspPhases::CHASE}},
        {"third word, a wasp about", GameMode::NORMAL, 3, true, {WaspPhases::CHASE}},
        {"fourth word", GameMode::NORMAL, 4, false, {WaspPhases::FASTER_CHASE}},
        {"ninth word", GameMode::NORMAL, 9, false, {WaspPhases::FASTER_CHASE}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto* object : engine::GameObject::FindGameObjectsWithTag("Enemy")) engine::Object::Destroy(object);
        // Destroyed wasps leave at the end of the frame; without this frame the counter would not
        // be back at 0.
        run.Frame();
        ASSERT_EQ(Wasp::counter, 0);
        if (c.waspAbout) run.game().AddWasp(WaspPhases::HORIZONTAL_MOVEMENT);
        // This snapshot tells the wasps AddWasps sends from the one that was already about.
        const auto before = engine::GameObject::FindGameObjectsWithTag("Enemy");
        run.game().mode = c.mode;
        run.game().currentLevel = c.level;
        run.game().AddWasps();
        std::vector<WaspPhases> sent;
        for (auto* object : engine::GameObject::FindGameObjectsWithTag("Enemy")) {
            if (std::find(before.begin(), before.end(), object) != before.end()) continue;
            sent.push_back(FlightOf(*object->GetComponent<Wasp>()));
        }
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(Wasp::counter, static_cast<int>(before.size() + c.sent.size()));
    }
}

TEST(LetterhiveWasp, AHorizontalWaspTurnsBackAtTheEdgeAndAPingPongOneThenBounces) {
    Flight run;
    // Puts the bee in the lower left, away from the path of the wasps near the right edge.
    run.bee().transform()->SetPosition(Vector3(-8, -4, 0));
    for (const auto phase : {WaspPhases::HORIZONTAL_MOVEMENT, WaspPhases::HORIZONTAL_PINGPONG}) {
        SCOPED_TRACE(ToString(phase));
        run.game().AddWasp(phase);
        auto* object = engine::GameObject::FindGameObjectsWithTag("Enemy").back();
        auto* wasp = object->GetComponent<Wasp>();
        object->transform()->SetPosition(Vector3(8.85f, 2, 0));
        // The second argument is the up direction. Pointing it out of the play plane keeps the
        // wasp's forward within the plane.
        object->transform()->SetRotation(Quaternion::LookRotation(Vector3::Right(), Vector3::Back()));
        // At speed 3 the wasp covers 0.3 units, enough to get from 8.85 over the edge and turn.
        run.Seconds(0.1f);
        EXPECT_LT(object->transform()->forward().x, -0.99f) << "back toward the middle";
        // The edge changes the ping-pong wasp's way of flying: after the turn it is no longer
        // horizontal, while the plain one keeps flying level.
        EXPECT_EQ(wasp->horizontal(), phase == WaspPhases::HORIZONTAL_MOVEMENT);
        run.Seconds(0.5f);
        // Half a second at speed 3 is about 1.5 units, which brings the wasp well inside 8.
        EXPECT_LT(object->transform()->position().x, 8.0f);
        EXPECT_NEAR(object->transform()->position().y, 2.0f, 1e-3f) << "level flight";
    }
    // The ping-pong wasp bounces off the top edge.
    auto* pingPong = engine::GameObject::FindGameObjectsWithTag("Enemy").back();
    pingPong->transform()->SetPosition(Vector3(0, 5.02f, 0));
    // (0.6, 0.8) has length one, so after the bounce the same numbers return with y reversed.
    pingPong->transform()->SetRotation(Quaternion::LookRotation(Vector3(0.6f, 0.8f, 0), Vector3::Back()));
    run.Frame();
    EXPECT_NEAR(pingPong->transform()->forward().y, -0.8f, 1e-3f);
    EXPECT_NEAR(pingPong->transform()->forward().x, 0.6f, 1e-3f);
}

TEST(LetterhiveWasp, AChasingWaspTurnsTowardTheBeeAtItsTurnSpeed) {
    Flight run;
    run.bee().Pause();
    run.bee().transform()->SetPosition(Vector3(0, 4, 0));
    run.bee().Resume();
    run.game().AddWasp(WaspPhases::FASTER_CHASE);
    auto* object = engine::GameObject::FindGameObjectsWithTag("Enemy").back();
    object->transform()->SetPosition(Vector3(0, -3, 0));
    object->transform()->SetRotation(Quaternion::LookRotation(Vector3::Right(), Vector3::Back()));
    const float before = Heading(object->transform());
    run.bee().speed = 0.0f;  // the bee hovers, the wasp comes
    run.Frame();
    const float turned = Heading(object->transform()) - before;
    EXPECT_GT(turned, 0.0f);
    // 50 degrees a second over a frame of 0.02 seconds allows 1 degree. The turn is positive
    // because the bee is above a wasp that faces right.
    EXPECT_LE(turned, 50.0f * 0.02f + 0.01f);
    // A chasing wasp, quicker to turn, catches the hovering bee.
    engine::Object::Destroy(object);
    run.game().AddWasp(WaspPhases::CHASE);
    auto* chaser = engine::GameObject::FindGameObjectsWithTag("Enemy").back();
    chaser->transform()->SetPosition(Vector3(3, -3, 0));
    // From (3, -3) to the bee at (0, 4) is about 7.6 units, or roughly 2.5 seconds at speed 3,
    // which leaves time for the turn. The catch shows in the lives.
    run.Seconds(4.0f);
    EXPECT_EQ(run.game().lives, 2) << "it catches the bee";
}

TEST(LetterhiveAssets, LettersShowTheirLowerCaseSpriteAndTheQuestionMarkItsSign) {
    LetterhiveRun run(WordsResource({"cat"}));
    auto& assets = Assets::Instance();
    ASSERT_NE(assets.GetSpriteFromLetter("a"), nullptr);
    EXPECT_EQ(assets.GetSpriteFromLetter("A"), assets.GetSpriteFromLetter("a"));
    // This letter lies outside ASCII, so lower-casing single bytes would not find its sprite.
    EXPECT_EQ(assets.GetSpriteFromLetter("Ñ"), assets.GetSpriteFromLetter("ñ"));
    EXPECT_NE(assets.GetSpriteFromLetter("ñ"), nullptr);
    EXPECT_EQ(assets.GetSprite("?"), assets.GetSprite("interrogation_sign"));
    EXPECT_NE(assets.GetSprite("?"), nullptr);
    EXPECT_NE(assets.GetSprite("a"), assets.GetSprite("b"));
    // The error has to be announced before the lookup that logs it.
    run.h.ExpectLog(engine::LogLevel::Error, "Assets.GetSprite: 0 sprites named \"%\"");
    EXPECT_EQ(assets.GetSpriteFromLetter("%"), nullptr);
}

TEST(LetterhiveAssets, ALetterWithoutASpriteGivesAnEmptyBeeAndTheGameGoesOn) {
    LetterhiveRun run(WordsResource({"a%b"}));
    run.h.ExpectLog(engine::LogLevel::Error, "Assets.GetSprite: 0 sprites named \"%\"");
    run.Begin(true);
    ASSERT_NO_FATAL_FAILURE(run.Touch(run.RightBee()));
    // After the touch on "a", RightBee gives the bee of the next letter in the word, the one
    // without a sprite.
    auto* blank = run.RightBee();
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->letter(), "%");
    EXPECT_EQ(blank->letterSpriteRenderer->sprite, nullptr);
    ASSERT_NO_FATAL_FAILURE(run.Touch(blank));
    // Two of the three letters are done, so a missing picture does not stop the word from being
    // spelled.
    EXPECT_EQ(run.game().currentLetterIndex, 2);
}

TEST(LetterhivePauseCard, SlidesInFromAboveAndResumesThroughItsCallback) {
    LetterhiveRun run(WordsResource({"cat"}));
    run.game().SetEasyMode();
    run.game().StartGame();
    auto* card = run.game().pauseController.Get();
    ASSERT_NE(card, nullptr);
    auto* panel = card->container->transform();
    run.Frame();
    run.Frame();
    run.Frame();
    // Read after three frames, while the card is still sliding; the 1.2 seconds that follow let it
    // come to rest.
    const float early = panel->position().y;
    run.Seconds(1.2f);
    const float settled = panel->position().y;
    EXPECT_GT(early, settled + 50.0f) << "it comes down from above";
    int resumed = 0;
    // A counter takes the callback's place, so the test can see that OnResume calls it exactly
    // once and hides the card.
    card->OnResumeCallback = [&resumed] { ++resumed; };
    card->OnResume();
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(card->gameObject()->activeSelf());
}

}  // namespace
