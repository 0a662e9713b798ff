/*
 * Checks the registry that maps a prefab name to a factory function: Instantiate runs the factory
 * under a given parent, Load gives a handle that does the same later, and unknown names log an
 * error and give null. The registry belongs to the running Harness, so each test registers what it
 * needs.
 */
#include "engine/core/prefabs.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/testing/harness.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Prefabs;
using engine::testing::Harness;

struct Tree : Component {
    int height = 0;
    // Starts at -1, so an Awake that did not run cannot pass for one that saw the height.
    int heightAtAwake = -1;
    void Awake() override { heightAtAwake = height; }
};

TEST(Prefabs, InstantiateRunsTheFactoryUnderTheParent) {
    Harness h;
    Prefabs::Register("LevelObject/Tree", [](engine::Transform* parent) {
        GameObject* go = GameObject::Create("Tree", parent);
        go->AddComponent<Tree>()->height = 5;  // set after AddComponent: Awake still sees it
        GameObject::Create("Leaves", go->transform());
        return go;
    });
    Prefabs::Register("LevelObject/Stone", [](engine::Transform* parent) { return GameObject::Create("Stone", parent); });
    GameObject* level = GameObject::Create("Level");
    GameObject* tree = Prefabs::Instantiate("LevelObject/Tree", level->transform());
    ASSERT_NE(tree, nullptr);
    // The factory names the object "Tree"; the suffix is added by Instantiate.
    EXPECT_EQ(tree->name, "Tree(Clone)");
    EXPECT_EQ(tree->transform()->parent(), level->transform());
    EXPECT_EQ(tree->GetComponent<Tree>()->heightAtAwake, 5);
    EXPECT_NE(tree->transform()->Find("Leaves"), nullptr);

    engine::Prefab p = Prefabs::Load("LevelObject/Stone");
    ASSERT_TRUE(p);
    EXPECT_EQ(p.name(), "LevelObject/Stone");
    EXPECT_EQ(p.Instantiate()->transform()->parent(), nullptr);
    // Names come back sorted: Stone is first although Tree was registered first.
    EXPECT_EQ(Prefabs::NamesWithPrefix("LevelObject/"),
              (std::vector<std::string>{"LevelObject/Stone", "LevelObject/Tree"}));
}

TEST(Prefabs, UnknownNameLogsAndGivesNothing) {
    Harness h;
    h.ExpectLog(engine::LogLevel::Error, "no prefab named \"Nope\"");
    EXPECT_FALSE(Prefabs::Has("Nope"));
    EXPECT_EQ(Prefabs::Instantiate("Nope"), nullptr);
}

TEST(Prefabs, RegistryEndsWithThePlayer) {
    {
        // The inner scope ends the first Harness before the second one starts.
        Harness h;
        Prefabs::Register("X", [](engine::Transform* p) { return GameObject::Create("X", p); });
        EXPECT_TRUE(Prefabs::Has("X"));
    }
    Harness h;
    EXPECT_FALSE(Prefabs::Has("X"));
}

}  // namespace
