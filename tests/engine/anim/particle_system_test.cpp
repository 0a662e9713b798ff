/*
 * Runs a particle system through fixed frames of 0.02 s and checks the live particle count and the
 * playback flags after each stretch. The fixture loads one scene with one looping system, 10
 * particles per second and 1 s of life, and a test changes its fields before it steps. Counts from
 * a rate over time allow one particle of slack, since a birth or death may fall on either side of
 * a frame edge, while counts from bursts and distance are exact.
 */
#include "engine/anim/particle_system.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/testing/harness.h"

namespace engine::anim {
namespace {

using engine::testing::Harness;

// Fifty frames make one second, so a test can write times as frame counts: 25 frames are 0.5 s.
engine::testing::HarnessOptions Fifty() {
    engine::testing::HarnessOptions o;
    o.frameDelta = 0.02f;
    return o;
}

class ParticleTest : public ::testing::Test {
protected:
    ParticleTest() : h(Fifty()) {
        // The scene is loaded in the constructor body because `system` gets its null initialiser
        // after `h` is built; set any earlier, the pointer would be overwritten with null.
        h.LoadScene("Particles", [this](Scene&) {
            GameObject* go = GameObject::Create("Sparks");
            system = go->AddComponent<ParticleSystem>();
            system->emission.rateOverTime = 10.0f;
            system->startLifetime = 1.0f;
        });
    }
    Harness h;
    ParticleSystem* system = nullptr;
};

TEST_F(ParticleTest, EmitsByRateAndParticlesDieByLifetime) {
    EXPECT_TRUE(system->isPlaying());
    h.StepFrames(50);  // 1 s at 10 per second
    EXPECT_NEAR(system->particleCount(), 10, 1);
    h.StepFrames(50);  // the first ones died; as many are born as die
    EXPECT_NEAR(system->particleCount(), 10, 1);
    // Stop ends emission only. The particles already alive live on, so the system counts as
    // playing until the last of them is gone.
    system->Stop();
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->isPlaying());
    // A lifetime is 50 frames; the extra frame makes sure that a particle born just before the
    // stop has died as well.
    h.StepFrames(51);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->isPlaying());
    EXPECT_TRUE(system->isStopped());
}

TEST_F(ParticleTest, EmissionCanBeSwitchedOff) {
    // Time spent switched off builds up no debt: the 0.5 s after switching on gives about 5
    // particles, not 15.
    system->emission.enabled = false;
    h.StepFrames(50);
    EXPECT_EQ(system->particleCount(), 0);
    system->emission.enabled = true;
    h.StepFrames(25);
    EXPECT_NEAR(system->particleCount(), 5, 1);
}

TEST_F(ParticleTest, BurstsFireOncePerCycle) {
    system->emission.rateOverTime = 0.0f;
    // The first burst gives 7 at the start of the cycle, the second gives 3 at 0.5 s and 3 more at
    // 0.6 s: 7 + 6 = 13, then 20 with the next cycle. The 5 s lifetime keeps deaths out of the
    // sums.
    system->emission.bursts = {{0.0f, 7, 1, 0.0f}, {0.5f, 3, 2, 0.1f}};
    system->duration = 1.0f;
    system->startLifetime = 5.0f;
    h.StepFrame();
    EXPECT_EQ(system->particleCount(), 7);
    h.StepFrames(30);  // 0.62 s: both repeats of the second burst
    EXPECT_EQ(system->particleCount(), 13);
    h.StepFrames(20);  // 1.02 s: the next cycle's first burst
    EXPECT_EQ(system->particleCount(), 20);
}

TEST_F(ParticleTest, RateOverDistanceFollowsTheObject) {
    system->emission.rateOverTime = 0.0f;
    system->emission.rateOverDistance = 5.0f;
    h.StepFrame();
    for (int i = 0; i < 10; ++i) {
        Vector3 p = system->transform()->position();
        // Each step of 0.2 units is worth one particle. The whole test takes 21 frames, less than
        // the 1 s lifetime, so nothing dies before the last count.
        p.x += 0.2f;
        system->transform()->SetPosition(p);
        h.StepFrame();
    }
    EXPECT_EQ(system->particleCount(), 10);  // 2 units x 5 per unit
    h.StepFrames(10);                        // standing still: nothing new
    EXPECT_EQ(system->particleCount(), 10);
}

TEST_F(ParticleTest, SimulateRunsWithChildrenWhileTheTimeScaleIsZero) {
    GameObject* child = GameObject::Create("Child", system->transform());
    auto* inner = child->AddComponent<ParticleSystem>();
    inner->emission.rateOverTime = 20.0f;
    inner->startLifetime = 1.0f;
    Time::SetTimeScale(0.0f);
    h.StepFrames(20);
    EXPECT_EQ(system->particleCount(), 0);
    // The second argument takes the child along and the third lets the calls add up: ten times
    // 0.05 s at 20 per second gives the child about 10.
    for (int i = 0; i < 10; ++i) system->Simulate(0.05f, true, false);  // 0.5 s of real time
    EXPECT_NEAR(system->particleCount(), 5, 1);
    EXPECT_NEAR(inner->particleCount(), 10, 1);
    system->Clear();
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_EQ(inner->particleCount(), 0);
}

TEST_F(ParticleTest, PauseFreezesAndPlayResumes) {
    h.StepFrames(10);
    int n = system->particleCount();
    // `auto` makes a copy, so the later comparison is against the position at the pause and not
    // against the live particle. Ten frames at this rate have already produced a particle, which
    // front() needs.
    auto first = system->particles().front().position;
    system->Pause();
    h.StepFrames(20);
    EXPECT_EQ(system->particleCount(), n);
    EXPECT_EQ(system->particles().front().position, first);
    system->Play();
    h.StepFrames(10);
    EXPECT_GT(system->particleCount(), n);
}

TEST_F(ParticleTest, ANonLoopingSystemStopsAfterItsDuration) {
    system->looping = false;
    system->duration = 0.5f;
    h.StepFrames(25);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_NEAR(system->particleCount(), 5, 1);
    // 1.2 s is longer than the last particle's life, so the system has ended by itself and Play
    // has to start it afresh.
    h.StepFrames(60);
    EXPECT_FALSE(system->isPlaying());
    system->Play();
    EXPECT_TRUE(system->isEmitting());
}

TEST_F(ParticleTest, AStopActionRunsWhenTheSystemEndsByItself) {
    struct Case {
        ParticleStopAction action;
        bool active;
        bool alive;
    };
    const Case cases[] = {
        {ParticleStopAction::None, true, true},
        {ParticleStopAction::Disable, false, true},
        {ParticleStopAction::Destroy, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.action));
        GameObject* go = GameObject::Create("Effect");
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->looping = false;
        ps->duration = 0.2f;
        ps->startLifetime = 0.3f;
        ps->stopAction = c.action;
        // The Ref turns false once the object is destroyed, so it is asked before `go` is used
        // again.
        Ref<GameObject> ref(go);
        // Emission ends at 0.2 s and a particle lives 0.3 s, so the last may live until 0.5 s. The
        // stop action must wait for that and has run by 0.8 s.
        h.StepFrames(20);  // 0.4 s: still the last particles
        ASSERT_TRUE(ref);
        EXPECT_TRUE(go->activeSelf());
        h.StepFrames(20);
        EXPECT_EQ(bool(ref), c.alive);
        if (ref) {
            EXPECT_EQ(go->activeSelf(), c.active);
        }
    }
}

// The cameras look for systems only while some are enabled: the count must follow every
// way a system comes and goes.
TEST_F(ParticleTest, TheEnabledCountFollowsActivationEnablingAndDestruction) {
    // Later counts are compared with this one, so the fixture's own system does not matter.
    const int base = ParticleSystem::enabledCount();
    EXPECT_GE(base, 1) << "the fixture's system";
    GameObject* go = GameObject::Create("More");
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    EXPECT_EQ(ParticleSystem::enabledCount(), base) << "on an inactive object";
    go->SetActive(true);
    EXPECT_EQ(ParticleSystem::enabledCount(), base + 1);
    ps->SetEnabled(false);
    EXPECT_EQ(ParticleSystem::enabledCount(), base);
    ps->SetEnabled(true);
    EXPECT_EQ(ParticleSystem::enabledCount(), base + 1);
    Object::Destroy(go);
    // Destroy takes effect with the frame, so the count is read after one step.
    h.StepFrame();
    EXPECT_EQ(ParticleSystem::enabledCount(), base);
    system->gameObject()->SetActive(false);
    EXPECT_EQ(ParticleSystem::enabledCount(), base - 1);
}

}  // namespace
}  // namespace engine::anim
