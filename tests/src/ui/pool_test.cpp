// Copies of a template kept for reuse.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/harness.h"
#include "src/ui/pool.h"

namespace {

using ZeltorKorvo::UI::Pool;

// Checks a pool that hands out copies of a template, takes them back and destroys the idle ones on
// Dispose. SetUp makes the list and the inactive template, and each test builds its own pool on
// them. Count is the number of idle items, so it falls with GetNext and rises with Return.
class PoolItem : public engine::Component {};

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.LoadScene("Pool", [this](engine::Scene&) {
            parent = engine::GameObject::Create("List");
            prefab = engine::GameObject::Create("Item");
            prefab->AddComponent<PoolItem>();
            // Because the template is inactive, a copy made on demand comes out inactive, while
            // one from the queue comes out active.
            prefab->SetActive(false);
        });
    }
    engine::testing::Harness h;
    engine::GameObject* parent = nullptr;
    engine::GameObject* prefab = nullptr;
};

TEST_F(PoolTest, ItemsComeOutInOrderAndGoBackIdle) {
    Pool<PoolItem> pool(prefab, parent->transform(), 2);
    ASSERT_NE(pool.poolRoot(), nullptr);
    EXPECT_EQ(pool.poolRoot()->name, "[PoolItem] Pool");
    EXPECT_EQ(pool.poolRoot()->transform()->parent(), parent->transform());
    EXPECT_EQ(pool.Count(), 2);
    PoolItem* first = pool.GetNext();
    PoolItem* second = pool.GetNext();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->transform()->parent(), parent->transform());
    // An empty queue makes a new copy, in the template's own (inactive) state.
    PoolItem* third = pool.GetNext();
    ASSERT_NE(third, nullptr);
    EXPECT_FALSE(third->gameObject()->activeSelf());
    // Given back, items wait deactivated under the root, the oldest first out.
    first->transform()->SetPosition(engine::Vector3(5.0f, 6.0f, 0.0f));
    pool.Return(first);
    pool.Return(third);
    EXPECT_EQ(pool.Count(), 2);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->transform()->parent(), pool.poolRoot()->transform());
    EXPECT_EQ(first->transform()->position(), engine::Vector3::Zero());
    EXPECT_EQ(pool.GetNext(), first);
    EXPECT_EQ(pool.GetNext(), third);
    // The third item was inactive when first made; having gone through the queue, it now comes out
    // active.
    EXPECT_TRUE(third->gameObject()->activeSelf());
}

TEST_F(PoolTest, DisposeDestroysOnlyTheIdleItems) {
    Pool<PoolItem> pool(prefab, parent->transform(), 3);
    PoolItem* out = pool.GetNext();
    // The reference can tell whether the item was destroyed; the raw pointer could not.
    engine::Ref<PoolItem> taken(out);
    pool.Dispose();
    h.StepFrame();
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_TRUE(taken) << "an item out of the pool is not touched";
    // The one child left is the item taken out, as the template was never under this parent.
    EXPECT_EQ(parent->transform()->childCount(), 1) << "the root and its idle items are gone";
}

}  // namespace
