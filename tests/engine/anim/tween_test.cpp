/*
 * Checks tweens frame by frame: a test starts one through Tweens, steps the harness by a whole
 * number of 0.02 s frames and reads the target back. Values on the way are compared with a small
 * tolerance, end values mostly exactly, because a finished tween must leave its target on the
 * value it was given. The handle a tween returns is used after the end too, to tell a completed
 * tween from a killed one. The running tweens are shared by all objects, so tests that stop
 * halfway kill what is left. The last two tests check the ease names and curves without a player.
 */
#include "engine/anim/tweens.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::anim {
namespace {

using engine::testing::Harness;

// Frames of 1/50 s: durations that are whole numbers of frames.
engine::testing::HarnessOptions Fifty() {
    engine::testing::HarnessOptions o;
    o.frameDelta = 0.02f;
    return o;
}

class TweenTest : public ::testing::Test {
protected:
    // The scene starts empty, and a test makes its own targets with MakeObject.
    TweenTest() : h(Fifty()) { h.LoadScene("Tweens", [](Scene&) {}); }
    Transform* MakeObject(const char* name = "Target") { return GameObject::Create(name)->transform(); }
    Harness h;
};

TEST_F(TweenTest, LandsExactlyOnTheEndValueAtItsDuration) {
    struct Case {
        Ease ease;
        float duration;
        int frames;
    };
    // The frame count is the duration divided by 0.02 s: 0.3 s is 15 frames, 0.06 s is 3.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 15},  {Ease::OutQuad, 0.5f, 25},  {Ease::InOutExpo, 1.0f, 50},
        {Ease::OutBack, 0.1f, 5}, {Ease::OutBounce, 0.7f, 35}, {Ease::InOutSine, 0.06f, 3},
    };
    // None of these numbers has an exact binary form, so a value computed as start plus difference
    // could miss by a rounding error. The exact comparisons below pass only if the tween lands on
    // the end value itself.
    const Vector3 end(1.3f, -2.7f, 0.1f);
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.ease));
        Transform* t = MakeObject();
        t->SetLocalPosition({5, 5, 5});
        int completions = 0;
        Tweens::LocalMove(t, end, c.duration)->SetEase(c.ease).OnComplete([&] { ++completions; });
        // One frame short of the duration the tween must still be running; the summed frame times
        // must then reach the duration on the very next frame, not one later.
        h.StepFrames(c.frames - 1);
        EXPECT_NE(t->localPosition(), end);
        EXPECT_TRUE(Tweens::IsTweening(t));
        h.StepFrame();
        EXPECT_EQ(t->localPosition().x, end.x);
        EXPECT_EQ(t->localPosition().y, end.y);
        EXPECT_EQ(t->localPosition().z, end.z);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(Tweens::IsTweening(t));
        // Further frames must neither call the completion handler again nor move the target.
        h.StepFrames(3);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(t->localPosition().x, end.x);
    }
}

TEST_F(TweenTest, ValuesFollowTheEaseInBetween) {
    Transform* t = MakeObject();
    Tweens::LocalMoveX(t, 10.0f, 1.0f)->SetEase(Ease::Linear);
    Transform* u = MakeObject("Eased");
    // Halfway, the quadratic ease gives 0.5 x 0.5 = 0.25 of the way, so 2.5 of 10, where the
    // linear one gives 5.
    Tweens::LocalMoveX(u, 10.0f, 1.0f)->SetEase("easeInQuad");
    h.StepFrames(25);
    EXPECT_NEAR(t->localPosition().x, 5.0f, 1e-4f);
    EXPECT_NEAR(u->localPosition().x, 2.5f, 1e-4f);
}

TEST_F(TweenTest, ScaledTimeStandsStillAtTimeScaleZeroAndRealTimeRuns) {
    Transform* scaled = MakeObject("Scaled");
    Transform* real = MakeObject("Real");
    Tweens::LocalMoveX(scaled, 1.0f, 0.2f);
    // SetUpdate(true) puts this tween on real time, so its 0.2 s pass in ten frames although the
    // time scale is zero.
    Tweens::LocalMoveX(real, 1.0f, 0.2f)->SetUpdate(true);
    Time::SetTimeScale(0.0f);
    h.StepFrames(10);
    EXPECT_EQ(scaled->localPosition().x, 0.0f);
    EXPECT_EQ(real->localPosition().x, 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(scaled));
    // At double speed each frame is worth 0.04 s, so five frames make up the whole 0.2 s; nothing
    // was counted while the scale was zero.
    Time::SetTimeScale(2.0f);
    h.StepFrames(5);
    EXPECT_EQ(scaled->localPosition().x, 1.0f);
}

TEST_F(TweenTest, TheDelayPassesBeforeTheStartValueIsRead) {
    Transform* t = MakeObject();
    auto tween = Tweens::LocalMoveX(t, 10.0f, 0.2f);
    // The delay is five frames. Until it is over the tween is active but not playing, which is how
    // the two flags differ.
    tween->SetDelay(0.1f).SetEase(Ease::Linear);
    h.StepFrames(3);
    EXPECT_FALSE(tween->IsPlaying());
    EXPECT_TRUE(tween->IsActive());
    t->SetLocalPosition({4, 0, 0});  // moved during the delay: the tween starts from here
    h.StepFrames(2);                 // 0.1 s: the delay is over
    EXPECT_TRUE(tween->IsPlaying());
    h.StepFrames(5);  // half way
    // Half of the way from 4 to 10 is 7. Had the start been read when the tween was made, this
    // would be 5.
    EXPECT_NEAR(t->localPosition().x, 7.0f, 1e-4f);
    h.StepFrames(5);
    EXPECT_EQ(t->localPosition().x, 10.0f);
    // TotalLength counts the delay: 0.1 s plus 0.2 s.
    EXPECT_FLOAT_EQ(tween->TotalLength(), 0.3f);
}

TEST_F(TweenTest, LoopsRestartOrYoyo) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        int frames;
        float expected;
        bool active;
    };
    // Duration 0.2 s (10 frames) from 0 to 1, linear.
    const Case cases[] = {
        {"restart, mid second cycle", 2, LoopType::Restart, 15, 0.5f, true},
        {"restart, done", 2, LoopType::Restart, 20, 1.0f, false},
        {"yoyo, quarter way back", 2, LoopType::Yoyo, 12, 0.8f, true},
        {"yoyo twice ends at the start", 2, LoopType::Yoyo, 20, 0.0f, false},
        {"yoyo three times ends at the end", 3, LoopType::Yoyo, 30, 1.0f, false},
        {"forever", -1, LoopType::Restart, 95, 0.5f, true},
    };
    // Whole cycles are taken off first. 15 frames are one cycle and half of the next, 0.5; 12
    // frames of yoyo are two frames back from 1, 0.8; 95 frames are nine cycles and a half. The
    // end of a yoyo depends on whether the number of loops is even or odd.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* t = MakeObject();
        auto tween = Tweens::LocalMoveX(t, 1.0f, 0.2f);
        tween->SetLoops(c.loops, c.type).SetEase(Ease::Linear);
        h.StepFrames(c.frames);
        EXPECT_NEAR(t->localPosition().x, c.expected, 1e-4f);
        EXPECT_EQ(tween->IsActive(), c.active);
        // The cases share one player, so a tween that is still active would run on into the next
        // case.
        Tweens::Kill(t);
    }
}

TEST_F(TweenTest, KillStopsOrCompletes) {
    Transform* a = MakeObject("A");
    Transform* b = MakeObject("B");
    Transform* c = MakeObject("C");
    int completed = 0;
    auto ta = Tweens::LocalMoveX(a, 1.0f, 1.0f);
    ta->OnComplete([&] { ++completed; });
    Tweens::LocalMoveX(b, 1.0f, 1.0f)->OnComplete([&] { ++completed; });
    Tweens::Scale(b, 2.0f, 1.0f);
    Tweens::LocalMoveX(c, 1.0f, 1.0f);
    h.StepFrames(10);
    float stopped = a->localPosition().x;
    // A plain Kill leaves the object where it is and does not call the completion handler, which
    // is why `completed` is 1 and not 2 below.
    ta->Kill();
    // The result is the number of tweens ended on that target, here the move and the scale. With
    // true they jump to their end values first, and the move's handler runs.
    EXPECT_EQ(Tweens::Kill(b, true), 2);
    EXPECT_EQ(b->localPosition().x, 1.0f);
    EXPECT_EQ(b->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(completed, 1);
    h.StepFrames(10);
    EXPECT_EQ(a->localPosition().x, stopped);
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_TRUE(Tweens::IsTweening(c));
    // Only the tween of `c` is left: `a` and `b` were killed above.
    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_FALSE(Tweens::IsTweening(c));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ATweenOfADeadObjectEndsQuietly) {
    Transform* t = MakeObject();
    int completed = 0;
    auto tween = Tweens::LocalMoveX(t, 1.0f, 0.2f);
    tween->OnComplete([&] { ++completed; });
    h.StepFrames(2);
    Object::Destroy(t->gameObject());
    // Twenty frames go well past the tween's 0.2 s. It has to end without touching the freed
    // transform, and it ends as inactive but not complete, so no handler runs.
    h.StepFrames(20);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_FALSE(tween->IsComplete());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, FromStartsAtTheGivenValueAndEndsWhereTheObjectWas) {
    Transform* t = MakeObject();
    t->SetPosition({3, 200, 0});
    auto tween = Tweens::MoveY(t, 810.0f, 1.0f);
    // From swaps the ends: the object jumps to 810 and travels back to 200, the value it had when
    // From was called.
    tween->SetEase("easeInOutExpo").SetDelay(0.03f).From();
    EXPECT_EQ(t->position().y, 810.0f);  // at once, before the delay
    h.StepFrames(10);
    EXPECT_GT(t->position().y, 200.0f);
    // 52 frames are 1.04 s, just over the 0.03 s delay plus the 1 s duration. The x of 3 stays,
    // since MoveY writes y alone.
    h.StepFrames(42);
    EXPECT_EQ(t->position().y, 200.0f);
    EXPECT_EQ(t->position().x, 3.0f);
    EXPECT_EQ(tween->ease(), Ease::InOutExpo);
}

TEST_F(TweenTest, RotationTakesTheShortestWayAndLandsOnTheEuler) {
    Transform* t = MakeObject();
    t->SetEulerAngles({0, 0, 350});
    // From 350 to 10 is 20 degrees through 0 but 340 the other way. Halfway the angle sits at the
    // wrap and may read just under 360 or just over 0, hence the check on both sides.
    Tweens::Rotate(t, {0, 0, 10}, 0.2f)->SetEase(Ease::Linear);
    h.StepFrames(5);
    float z = t->eulerAngles().z;
    EXPECT_TRUE(z > 355.0f || z < 5.0f) << z;  // through 0, not back through 180
    h.StepFrames(5);
    EXPECT_NEAR(t->eulerAngles().z, 10.0f, 1e-3f);
}

TEST_F(TweenTest, SequencesRunTheirPartsInOrder) {
    Transform* t = MakeObject();
    std::vector<std::string> calls;
    auto seq = Tweens::Sequence();
    // The timeline is x from 0 to 0.2 s, the callback at 0.2 s, y from 0.2 to 0.4 s with the scale
    // joined at 0.2 s, then rest until 0.5 s. The joined scale is shorter than the y move, so it
    // adds nothing to the duration.
    seq->Append(Tweens::LocalMoveX(t, 1.0f, 0.2f));
    seq->AppendCallback([&] { calls.push_back("middle"); });
    seq->Append(Tweens::LocalMoveY(t, 2.0f, 0.2f));
    seq->Join(Tweens::Scale(t, 3.0f, 0.1f));
    seq->AppendInterval(0.1f);
    seq->OnComplete([&] { calls.push_back("done"); });
    EXPECT_FLOAT_EQ(seq->Duration(), 0.5f);
    EXPECT_EQ(Tweens::ActiveCount(), 1);  // the members count as the sequence
    // Exactly on the border between two parts: x has landed and the callback has run, while y has
    // not moved yet.
    h.StepFrames(10);
    EXPECT_EQ(t->localPosition().x, 1.0f);
    EXPECT_EQ(t->localPosition().y, 0.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"middle"});
    h.StepFrames(5);
    EXPECT_EQ(t->localScale(), Vector3(3, 3, 3));
    // The last ten frames include the closing interval, and "done" comes only after it.
    h.StepFrames(10);
    EXPECT_EQ(t->localPosition().y, 2.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"middle", "done"}));
}

TEST_F(TweenTest, LoopingSequencesReplayTheirCallbacksOnlyGoingForward) {
    struct Case {
        LoopType type;
        int frames;
        int callbacks;
        float x;
    };
    // One cycle: move x 0 -> 1 over 0.1 s, callback at 0.1 s, then 0.1 s of rest.
    const Case cases[] = {
        {LoopType::Restart, 20, 2, 1.0f},  // two cycles, both forward
        {LoopType::Restart, 12, 1, 0.4f},  // 0.04 s into the second move
        {LoopType::Yoyo, 20, 1, 0.0f},     // forward, then back to the start
        {LoopType::Yoyo, 15, 1, 1.0f},     // on the way back, still resting at the end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << ToString(c.type) << " " << c.frames);
        Transform* t = MakeObject();
        int calls = 0;
        auto seq = Tweens::Sequence();
        auto move = Tweens::LocalMoveX(t, 1.0f, 0.1f);
        move->SetEase(Ease::Linear);
        // The callback lies between the move and the rest, so a yoyo passes it twice, once in each
        // direction, and must count only the forward pass.
        seq->Append(move).AppendCallback([&] { ++calls; }).AppendInterval(0.1f);
        seq->SetLoops(2, c.type);
        h.StepFrames(c.frames);
        EXPECT_EQ(calls, c.callbacks);
        EXPECT_NEAR(t->localPosition().x, c.x, 1e-4f);
        // Some cases stop in mid-sequence. Their callback writes to `calls`, which dies at the end
        // of this pass, so the sequence has to go first.
        Tweens::KillAll();
    }
}

TEST_F(TweenTest, FadesColourAndFloatsThroughASetter) {
    float value = 0.0f;
    Transform* owner = MakeObject();
    // The getter supplies the start value and the setter receives each new one. The owner ties the
    // tween to an object; the second tween below shows that it also runs without one.
    Tweens::To([&] { return value; }, [&](const float& v) { value = v; }, 4.0f, 0.1f, owner);
    float free = 1.0f;
    Tweens::To([&] { return free; }, [&](const float& v) { free = v; }, 0.0f, 0.1f);
    h.StepFrames(5);
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(free, 0.0f);
}

TEST_F(TweenTest, UiColoursAlphasAndAnchoredPositions) {
    GameObject* canvas = GameObject::Create<ui::RectTransform>("Canvas");
    canvas->AddComponent<ui::Canvas>();
    GameObject* go = GameObject::Create<ui::RectTransform>("Image", canvas->transform());
    auto* image = go->AddComponent<ui::Image>();
    auto* group = go->AddComponent<ui::CanvasGroup>();
    // transform() returns the base type, and AnchorPos needs the RectTransform that the object was
    // created with.
    auto* rt = dynamic_cast<ui::RectTransform*>(go->transform());
    image->SetColor(Color(1, 1, 1, 1));
    Tweens::Color(image, Color(0, 0.5f, 1, 1), 0.1f);
    Tweens::Fade(group, 0.4f, 0.2f);
    Tweens::AnchorPos(rt, Vector2(30, -40), 0.2f)->SetEase(Ease::Linear);
    // The colour takes 0.1 s and is done after five frames, while the anchored position, over 0.2
    // s, is at half of 30.
    h.StepFrames(5);
    EXPECT_EQ(image->color(), Color(0, 0.5f, 1, 1));
    EXPECT_NEAR(rt->anchoredPosition().x, 15.0f, 1e-3f);
    h.StepFrames(5);
    EXPECT_EQ(group->alpha, 0.4f);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(30, -40));
    // Fading an image changes alpha alone: the blue of 1 set by the colour tween must survive.
    Tweens::Fade(image, 0.0f, 0.1f);
    h.StepFrames(5);
    EXPECT_EQ(image->color().a, 0.0f);
    EXPECT_EQ(image->color().b, 1.0f);
}

TEST_F(TweenTest, WithoutADurationATweenRunsOneSecond) {
    Transform* t = MakeObject();
    auto tween = Tweens::MoveY(t, 810.0f);
    EXPECT_FLOAT_EQ(tween->Duration(), 1.0f);
    // The default of one second is 50 frames, so after 49 the tween must still be active.
    h.StepFrames(49);
    EXPECT_TRUE(tween->IsActive());
    h.StepFrame();
    EXPECT_EQ(t->position().y, 810.0f);
}

TEST_F(TweenTest, AnUnknownEaseNameKeepsTheEaseAndWarns) {
    h.ExpectLog(LogLevel::Warning, "unknown ease \"easeWobbly\"");
    Transform* t = MakeObject();
    auto tween = Tweens::LocalMoveX(t, 1.0f, 0.1f);
    // OutCubic is set first, so that keeping the ease can be told from falling back to some
    // default.
    tween->SetEase(Ease::OutCubic).SetEase("easeWobbly");
    EXPECT_EQ(tween->ease(), Ease::OutCubic);
}

TEST_F(TweenTest, ANullTargetWarnsAndGivesAnEndedTween) {
    h.ExpectLog(LogLevel::Warning, "Tweens.LocalMove: the target is null");
    // The returned handle is not null even here: a caller can go on chaining calls on it without a
    // check.
    auto tween = Tweens::LocalMove(nullptr, Vector3(1, 1, 1), 1.0f);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(Ease, NamesAndEndPoints) {
    struct Case {
        const char* name;
        std::optional<Ease> expected;
    };
    // The "ease" prefix is optional and case does not matter, but the prefix alone and an empty
    // name match nothing.
    const Case cases[] = {{"easeInOutExpo", Ease::InOutExpo}, {"InOutExpo", Ease::InOutExpo},
                          {"linear", Ease::Linear},          {"EASEOUTBOUNCE", Ease::OutBounce},
                          {"OutBack", Ease::OutBack},        {"bogus", std::nullopt},
                          {"", std::nullopt},                {"ease", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EaseFromName(c.name), c.expected);
    }
    // The loop relies on InOutBounce being the last enumerator; an ease added after it would not
    // be covered.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto e = static_cast<Ease>(i);
        SCOPED_TRACE(ToString(e));
        EXPECT_EQ(EaseFromName(ToString(e)), e);
        EXPECT_EQ(Evaluate(e, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(e, 1.0f), 1.0f);
        // Times outside 0 to 1 are clamped, so even curves that overshoot on the way return
        // exactly 0 or 1 there.
        EXPECT_EQ(Evaluate(e, -3.0f), 0.0f);
        EXPECT_EQ(Evaluate(e, 7.0f), 1.0f);
    }
}

TEST(Ease, MidpointsOfKnownCurves) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Worked by hand: OutQuad is 1 - 0.5 x 0.5 = 0.75, InOutQuad in its first half is 2 x 0.25 x
    // 0.25 = 0.125, OutCubic is 1 - 0.125 = 0.875.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},    {Ease::InQuad, 0.5f, 0.25f},    {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutExpo, 0.5f, 0.5f}, {Ease::OutBounce, 0.5f, 0.765625f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots
}

}  // namespace
}  // namespace engine::anim
