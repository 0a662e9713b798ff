/*
 * Exercises the Animator's clip sampling, transitions, parameters, timed events and time scaling.
 * The fixture builds one "Card" object whose states lead from Idle through Pop to Done, and the
 * harness advances it in fixed frames, so a frame count stands for a known clip time. Callbacks
 * write to events and behaviour, which the tests compare with the expected order. Two tests build
 * animators of their own and call Step directly to choose the time step themselves.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/testing/harness.h"

namespace engine::anim {
namespace {

using engine::testing::Harness;

// A frame lasts 0.02 s, so 50 frames make one second. The frame counts in the tests rest on this
// value.
engine::testing::HarnessOptions Fifty() {
    engine::testing::HarnessOptions o;
    o.frameDelta = 0.02f;
    return o;
}

// log has no null check, so it must be set before the state is entered, and the vector must
// outlive the callbacks.
class Recorder : public StateMachineBehaviour {
public:
    std::vector<std::string>* log = nullptr;
    std::string state;
    void OnStateEnter(Animator&, const AnimatorStateInfo& info) override { log->push_back("enter " + info.name); }
    void OnStateExit(Animator&, const AnimatorStateInfo& info) override { log->push_back("exit " + info.name); }
};

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() : h(Fifty()) {
        h.LoadScene("Anim", [this](Scene&) {
            GameObject* go = GameObject::Create("Card");
            target = go->transform();
            animator = go->AddComponent<Animator>();
            auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
            // x climbs from 0 to 10 in one second, so within a pass it is ten times the normalized
            // time.
            idle->AddLocalPositionTrack(target, {{0.0f, {0, 0, 0}}, {1.0f, {10, 0, 0}}});
            auto pop = std::make_shared<AnimationClip>("Pop", 0.5f, false);
            pop->AddLocalScaleTrack(target, {{0.0f, {1, 1, 1}}, {0.5f, {2, 2, 2}}});
            pop->AddEvent(0.2f, [this] { events.push_back("pop"); });
            // Idle comes first and is the state the tests expect at the start. Done has no clip,
            // so nothing there overwrites the scale that Pop leaves behind.
            animator->AddState("Idle", idle).AddState("Pop", pop).AddState("Done", nullptr);
            animator->AddParameter("Go", AnimatorParameterType::Trigger);
            animator->AddParameter("isHappy", AnimatorParameterType::Bool);
            animator->AddParameter("level", AnimatorParameterType::Int, 2);
            animator->AddTransition("Idle", "Pop").When(AnimatorConditionMode::If, "Go");
            // Exit time is normalized: 1.0 is the end of the 0.5 s clip, 25 frames into Pop.
            animator->AddTransition("Pop", "Done").ExitTime(1.0f);
            auto rec = std::make_shared<Recorder>();
            rec->log = &behaviour;
            // Attached to Pop alone, so entering or leaving Idle and Done leaves no entry.
            animator->AddBehaviour("Pop", rec);
        });
    }
    Harness h;
    Transform* target = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> events;
    std::vector<std::string> behaviour;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndSamplesItsClip) {
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Idle");
    // 25 frames of 0.02 s are 0.5 s, half of the clip, which puts x at 5.
    h.StepFrames(25);
    EXPECT_NEAR(target->localPosition().x, 5.0f, 1e-3f);
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_NEAR(info.normalizedTime, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    EXPECT_TRUE(info.loop);
    h.StepFrames(50);  // looping: normalized time keeps growing, the track wraps
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.5f, 1e-3f);
    // 75 frames give 1.5 passes, which wrap to 0.5 and x = 5 again. The tolerance is ten times the
    // one above because x moves ten units per pass.
    EXPECT_NEAR(target->localPosition().x, 5.0f, 1e-2f);
}

TEST_F(AnimatorTest, ATriggerMovesToTheNextStateAndTheTimedEventFiresOnce) {
    h.StepFrames(3);
    EXPECT_TRUE(events.empty());
    animator->SetTrigger("Go");
    // The frame that takes the transition adds no time to Pop, so the nine frames after it give
    // 0.18 s, not 0.2 s.
    h.StepFrame();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Pop");
    EXPECT_EQ(behaviour, std::vector<std::string>{"enter Pop"});
    h.StepFrames(9);  // 0.18 s into Pop
    EXPECT_TRUE(events.empty());
    h.StepFrame();  // 0.2 s
    EXPECT_EQ(events, std::vector<std::string>{"pop"});
    h.StepFrames(14);  // 0.48 s
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Pop");
    h.StepFrame();  // 0.5 s: the exit time moves on to Done
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Done");
    // The last key has to be sampled on the very frame that leaves Pop: at 0.48 s the scale is
    // only 1.96, and Done has no clip to raise it.
    EXPECT_EQ(target->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(behaviour, (std::vector<std::string>{"enter Pop", "exit Pop"}));
    h.StepFrames(50);
    EXPECT_EQ(events, std::vector<std::string>{"pop"});
}

TEST_F(AnimatorTest, TheTriggerIsConsumedByTheTransition) {
    animator->SetTrigger("Go");
    h.StepFrame();
    // Back in Idle, a trigger that was still set would lead to Pop again within the next frames.
    animator->Play("Idle");
    h.StepFrames(5);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Idle");
}

TEST_F(AnimatorTest, PlayByNameSwitchesAtOnceAndAnUnknownNameChangesNothing) {
    h.ExpectLog(LogLevel::Warning, "has no state \"Ending\"");
    // 0.5 is a normalized time, 0.25 s into Pop. No frame is stepped in this test, so the switch
    // has to happen inside Play itself.
    animator->Play("Pop", -1, 0.5f);
    auto info = animator->GetCurrentAnimatorStateInfo();
    EXPECT_EQ(info.name, "Pop");
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    animator->Play("Ending");
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Pop");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, ParametersKeepTheirTypes) {
    h.ExpectLog(LogLevel::Warning, "no Bool parameter \"isSad\"");
    h.ExpectLog(LogLevel::Warning, "no Int parameter \"isHappy\"");
    EXPECT_EQ(animator->GetInteger("level"), 2);
    animator->SetBool("isHappy", true);
    EXPECT_TRUE(animator->GetBool("isHappy"));
    // Setting an unknown name must not create the parameter; reading it afterwards gives false.
    animator->SetBool("isSad", true);
    EXPECT_FALSE(animator->GetBool("isSad"));
    animator->SetInteger("isHappy", 3);
    EXPECT_TRUE(animator->GetBool("isHappy"));
}

TEST_F(AnimatorTest, ConditionsOnNumbersAndBools) {
    struct Case {
        AnimatorConditionMode mode;
        float threshold;
        int level;
        bool taken;
    };
    // Each row holds mode, threshold, level and whether B is reached. Level 3 passes "greater than
    // 2" but not "greater than 3", so the comparison is strict.
    const Case cases[] = {
        {AnimatorConditionMode::Greater, 2, 3, true}, {AnimatorConditionMode::Greater, 3, 3, false},
        {AnimatorConditionMode::Less, 3, 2, true},    {AnimatorConditionMode::Equals, 4, 4, true},
        {AnimatorConditionMode::Equals, 4, 5, false}, {AnimatorConditionMode::NotEqual, 4, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.mode));
        // A new animator per row keeps the state and level of one case out of the next.
        Animator* a = GameObject::Create("Other")->AddComponent<Animator>();
        a->AddState("A", nullptr).AddState("B", nullptr);
        a->AddParameter("level", AnimatorParameterType::Int);
        a->AddTransition("A", "B").When(c.mode, "level", c.threshold);
        a->SetInteger("level", c.level);
        // Neither state has a clip, so the condition alone decides whether this one step reaches
        // B.
        a->Step(0.01f);
        EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, c.taken ? "B" : "A");
    }
}

TEST_F(AnimatorTest, ADisabledAnimatorStandsStill) {
    h.StepFrames(10);
    animator->SetEnabled(false);
    // Ten frames have brought x to about 2. The exact comparison below holds only if the disabled
    // animator no longer moves it.
    float x = target->localPosition().x;
    h.StepFrames(10);
    EXPECT_EQ(target->localPosition().x, x);
    animator->SetEnabled(true);  // starts over in the default state
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Idle");
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, LoopingEventsFireOncePerPassEvenInLongSteps) {
    int beats = 0;
    Animator* a = GameObject::Create("Beat")->AddComponent<Animator>();
    auto clip = std::make_shared<AnimationClip>("Pulse", 0.1f, true);
    clip->AddEvent(0.05f, [&] { ++beats; });
    a->AddState("Pulse", clip);
    a->Step(0.04f);
    EXPECT_EQ(beats, 0);
    // 0.04 s + 0.02 s = 0.06 s, just past the event at 0.05 s.
    a->Step(0.02f);
    EXPECT_EQ(beats, 1);
    // The clock goes from 0.06 s to 0.41 s. The next event would be at 0.45 s, so the count ends
    // at 1 + 3 = 4.
    a->Step(0.35f);  // passes 0.15, 0.25, 0.35 within the step
    EXPECT_EQ(beats, 4);
}

TEST_F(AnimatorTest, ScaledTimeStopsAtTimeScaleZeroUnlessUnscaled) {
    Time::SetTimeScale(0.0f);
    h.StepFrames(10);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
    // The frozen frames are not made up for: only the ten frames after this line count, 10 × 0.02
    // s = 0.2 of the one-second clip.
    animator->updateUnscaled = true;
    h.StepFrames(10);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.2f, 1e-4f);
}

}  // namespace
}  // namespace engine::anim
