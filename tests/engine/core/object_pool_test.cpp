/*
 * Checks the life of an ObjectPool: it fills itself from inactive templates in the first frame,
 * hands copies out by name or at random, and takes them back by name. MakePool builds a ready
 * spawner, and a Harness has to exist first to supply the world and the frames. Copies are matched
 * to their template by object name, so a copy must bear the template's exact name.
 */
#include "engine/core/object_pool.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/testing/harness.h"

namespace {

using engine::GameObject;
using engine::ObjectPool;
using engine::testing::Harness;

// The kind is the template's index, which lets a test tell where a copy came from.
struct Germ : engine::Component {
    int kind = 0;
};

ObjectPool* MakePool(int templates, std::vector<int> amounts) {
    GameObject* holder = GameObject::Create("Spawner");
    // The holder stays inactive until templates and counts are set, so the pool does not come
    // alive half configured.
    holder->SetActive(false);
    auto* pool = holder->AddComponent<ObjectPool>();
    for (int i = 0; i < templates; ++i) {
        GameObject* t = GameObject::Create("Germ" + std::to_string(i));
        t->AddComponent<Germ>()->kind = i;
        t->SetActive(false);
        pool->objectPrefabs.push_back(t);
    }
    pool->amountToBuffer = std::move(amounts);
    holder->SetActive(true);
    return pool;
}

TEST(ObjectPool, FillsBeforeTheFirstFrameWithListedOrDefaultCounts) {
    Harness h;
    // Four templates but two counts: the missing counts default to 3, giving 1 + 5 + 3 + 3 = 12
    // copies under the container.
    ObjectPool* pool = MakePool(4, {1, 5});
    EXPECT_EQ(ObjectPool::Instance(), pool);
    EXPECT_FALSE(pool->initialized());
    EXPECT_EQ(pool->GetRandomObject(), nullptr);
    h.StepFrame();
    ASSERT_TRUE(pool->initialized());
    EXPECT_EQ(pool->PooledCount(0), 1);
    EXPECT_EQ(pool->PooledCount(1), 5);
    EXPECT_EQ(pool->PooledCount(2), 3);
    EXPECT_EQ(pool->PooledCount(3), 3);
    EXPECT_EQ(pool->container()->name, "ObjectPool");
    EXPECT_EQ(pool->container()->transform()->childCount(), 12);
    for (int i = 0; i < pool->container()->transform()->childCount(); ++i) {
        GameObject* copy = pool->container()->transform()->GetChild(i)->gameObject();
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->name.rfind("Germ", 0), 0u);
        // Five characters is "Germ" plus one digit, so no "(Clone)" suffix is left.
        EXPECT_EQ(copy->name.size(), 5u) << copy->name;
    }
}

TEST(ObjectPool, TakingByNameUsesCopiesThenMakesNewOnesUnlessOnlyPooled) {
    Harness h;
    ObjectPool* pool = MakePool(2, {1, 0});
    h.StepFrame();
    EXPECT_EQ(pool->GetObjectForType("Nobody"), nullptr);
    GameObject* first = pool->GetObjectForType("Germ0");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_EQ(first->transform()->parent(), nullptr);
    EXPECT_EQ(first->GetComponent<Germ>()->kind, 0);
    EXPECT_EQ(pool->PooledCount(0), 0);
    // The single copy is out; with the flag set the pool gives null instead of making a new one.
    EXPECT_EQ(pool->GetObjectForType("Germ0", true), nullptr);
    GameObject* fresh = pool->GetObjectForType("Germ0");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, first);
    EXPECT_EQ(fresh->name, "Germ0");  // no copy suffix
    // The name is known, but its count of 0 means that nothing was pooled.
    EXPECT_EQ(pool->GetObjectForType("Germ1", true), nullptr);
    // Handing back: a known name is taken in, others are not.
    EXPECT_TRUE(pool->PoolObject(first));
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(pool->PooledCount(0), 1);
    GameObject* stranger = GameObject::Create("Stone");
    EXPECT_FALSE(pool->PoolObject(stranger));
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_EQ(pool->GetObjectForType("Germ0", true), first);
}

TEST(ObjectPool, RandomTakesReachEveryTemplateAndSkipDestroyedCopies) {
    Harness h;
    ObjectPool* pool = MakePool(3, {2, 2, 2});
    h.StepFrame();
    // A pooled copy destroyed meanwhile is never handed out.
    GameObject* doomed = pool->GetObjectForType("Germ2", true);
    ASSERT_TRUE(pool->PoolObject(doomed));
    // The pool still holds this copy when it is destroyed; the frame lets the destruction take
    // effect.
    engine::Object::Destroy(doomed);
    h.StepFrame();
    std::set<int> kinds;
    // Five live copies remain, so thirty takes without a null also need newly made ones.
    for (int i = 0; i < 30; ++i) {
        GameObject* g = pool->GetRandomObject();
        ASSERT_NE(g, nullptr);
        kinds.insert(g->GetComponent<Germ>()->kind);
    }
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2}));
    int empty = 0;
    for (int i = 0; i < 30; ++i) {
        // The takes above have used up the pooled copies, so a take limited to those finds
        // nothing.
        if (pool->GetRandomObject(true) == nullptr) ++empty;
    }
    EXPECT_EQ(empty, 30);
}

}  // namespace
