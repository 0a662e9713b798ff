/*
 * Checks that TemplatePool copies a template when no resting copy exists, hands despawned copies
 * out again, and keeps a separate set of resting copies for each template. Spawn places and
 * activates a copy, Despawn deactivates it and lets it rest, and RestingCount shows how many are
 * waiting. The pool is static state, so the fixture empties it around each test, while destruction
 * needs a frame step to take effect.
 */
#include "engine/core/template_pool.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/testing/harness.h"

namespace {

using engine::GameObject;
using engine::TemplatePool;
using engine::Vector3;
using engine::testing::Harness;

struct Counter : engine::Component {
    int enables = 0;
    void OnEnable() override { ++enables; }
};

class TemplatePoolTest : public ::testing::Test {
protected:
    void SetUp() override { TemplatePool::Reset(); }
    void TearDown() override { TemplatePool::Reset(); }
};

TEST_F(TemplatePoolTest, SpawnMakesCopiesOnFirstUseAndReusesDespawnedOnes) {
    Harness h;
    GameObject* bullet = GameObject::Create("Bullet");
    bullet->AddComponent<Counter>();
    // The template is inactive, yet the copies spawned from it must come out active.
    bullet->SetActive(false);
    EXPECT_EQ(TemplatePool::Spawn(nullptr, {}), nullptr);

    GameObject* a = TemplatePool::Spawn(bullet, {1, 2, 3}, engine::Quaternion::Euler({0, 0, 90}));
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, bullet);
    // Read now because a is destroyed further down. It later serves as the baseline for b, which
    // is spawned from the same template.
    const int enablesAfterFirstSpawn = a->GetComponent<Counter>()->enables;
    EXPECT_EQ(a->name, "Bullet");
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_EQ(a->transform()->position(), (Vector3{1, 2, 3}));
    EXPECT_NEAR(a->transform()->eulerAngles().z, 90.0f, 0.01f);
    GameObject* b = TemplatePool::Spawn(bullet, {0, 0, 0});
    EXPECT_NE(a, b);
    EXPECT_EQ(TemplatePool::RestingCount(bullet), 0);

    EXPECT_TRUE(TemplatePool::Despawn(a));
    EXPECT_FALSE(a->activeInHierarchy());
    EXPECT_EQ(TemplatePool::RestingCount(bullet), 1);
    // The second Despawn returns false and also destroys the copy, so after the frame step the
    // resting count falls from 1 to 0.
    EXPECT_FALSE(TemplatePool::Despawn(a)) << "a resting copy is not spawned";
    h.StepFrame();
    EXPECT_EQ(TemplatePool::RestingCount(bullet), 0) << "despawning twice destroyed it";

    // With a gone, b is the single resting copy, so the next Spawn has to return that same
    // pointer.
    EXPECT_TRUE(TemplatePool::Despawn(b));
    GameObject* again = TemplatePool::Spawn(bullet, {5, 0, 0});
    EXPECT_EQ(again, b);
    EXPECT_TRUE(again->activeInHierarchy());
    EXPECT_EQ(again->transform()->parent(), nullptr);
    EXPECT_EQ(again->transform()->position(), (Vector3{5, 0, 0}));
    // b was enabled once when spawned and once more now.
    EXPECT_EQ(again->GetComponent<Counter>()->enables, enablesAfterFirstSpawn + 1);
}

TEST_F(TemplatePoolTest, ForeignObjectsAreDestroyedAndPoolsAreKeptPerTemplate) {
    Harness h;
    GameObject* ice = GameObject::Create("Ice");
    GameObject* spark = GameObject::Create("Spark");
    GameObject* stranger = GameObject::Create("Stranger");
    // An object that the pool did not spawn is refused with false and destroyed, which Find
    // confirms after the frame step.
    EXPECT_FALSE(TemplatePool::Despawn(stranger));
    h.StepFrame();
    EXPECT_EQ(GameObject::Find("Stranger"), nullptr);

    GameObject* i1 = TemplatePool::Spawn(ice, {});
    GameObject* s1 = TemplatePool::Spawn(spark, {});
    EXPECT_TRUE(TemplatePool::Despawn(i1));
    EXPECT_TRUE(TemplatePool::Despawn(s1));
    EXPECT_EQ(TemplatePool::Spawn(spark, {})->name, "Spark");
    EXPECT_EQ(TemplatePool::RestingCount(ice), 1);
    EXPECT_EQ(TemplatePool::RestingCount(spark), 0);
    // A copy destroyed while resting is never handed out again.
    engine::Ref<GameObject> doomed(i1);
    engine::Object::Destroy(i1);
    h.StepFrame();
    // The Ref tests false once its object is destroyed, whereas the raw pointer i1 would still
    // hold the old address.
    ASSERT_FALSE(doomed);
    EXPECT_EQ(TemplatePool::RestingCount(ice), 0);
    engine::Ref<GameObject> fresh(TemplatePool::Spawn(ice, {}));
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->activeInHierarchy());
    EXPECT_EQ(fresh->name, "Ice");
}

}  // namespace
