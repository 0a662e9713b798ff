/*
 * Checks Transform as a tree of local poses from which world poses are worked out along the parent
 * chain. The tests cover conversion between local and world space, reparenting with either pose
 * kept, sibling order, and the callbacks that hierarchy changes set off. ChainPosition recomputes
 * a world pose from the locals alone and serves as an independent reference for poses that were
 * already read once. Each test builds its objects inside its own Harness, and a destroyed object
 * leaves the tree at the next frame step.
 */
#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/testing/harness.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using engine::testing::Harness;

// Gives the children's names in sibling order, so that an order can be compared as a list of
// strings.
std::vector<std::string> Names(const Transform* parent) {
    std::vector<std::string> out;
    for (Transform* t : parent->children()) out.push_back(t->name());
    return out;
}

TEST(Transform, WorldPoseFollowsTheParentChain) {
    Harness h;
    GameObject* p = GameObject::Create("p");
    GameObject* c = GameObject::Create("c", p->transform());
    p->transform()->SetPosition({10, 0, 0});
    p->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    p->transform()->SetLocalScale({2, 2, 2});
    c->transform()->SetLocalPosition({0, 0, 1});
    // +z turned 90 degrees about y is +x; scaled by 2.
    EXPECT_EQ(c->transform()->position(), Vector3(12, 0, 0));
    EXPECT_EQ(c->transform()->lossyScale(), Vector3(2, 2, 2));
    EXPECT_EQ(c->transform()->forward(), Vector3(1, 0, 0));
    c->transform()->SetPosition({10, 4, 0});
    // Going back to local space undoes the parent's pose in reverse: (10, 4, 0) - (10, 0, 0) = (0,
    // 4, 0), the turn about y leaves it alone, and dividing by the scale 2 gives (0, 2, 0).
    EXPECT_EQ(c->transform()->localPosition(), Vector3(0, 2, 0));
    EXPECT_EQ(p->transform()->InverseTransformPoint(p->transform()->TransformPoint({1, 2, 3})), Vector3(1, 2, 3));
    c->transform()->SetRotation(Quaternion::Identity());
    // To face along the world axes under a parent turned by 90 degrees, the local rotation must be
    // the parent's inverse, -90 degrees.
    EXPECT_EQ(c->transform()->localRotation(), Quaternion::Euler(0, -90, 0));
}

TEST(Transform, TheWholeWorldPoseIsTheSameAsItsParts) {
    Harness h;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a->transform());
    GameObject* c = GameObject::Create("c", b->transform());
    a->transform()->SetLocalPosition({1.5f, -2, 3});
    a->transform()->SetLocalRotation(Quaternion::Euler(10, 20, 30));
    // Uneven scales, one of them negative, are mixed with rotations here, so that a different
    // order of operations in GetWorldPose and in the single getters can show up as different
    // floats.
    a->transform()->SetLocalScale({2, 0.5f, 3});
    b->transform()->SetLocalPosition({0.25f, 7, -1});
    b->transform()->SetLocalRotation(Quaternion::Euler(-35, 5, 80));
    b->transform()->SetLocalScale({-1, 4, 0.3f});
    c->transform()->SetLocalPosition({3, 0.1f, 2});
    c->transform()->SetLocalRotation(Quaternion::Euler(0, 45, 0));
    for (const GameObject* o : {a, b, c}) {
        SCOPED_TRACE(o->name);
        Vector3 position, scale;
        Quaternion rotation;
        o->transform()->GetWorldPose(position, rotation, scale);
        // The very same floats, not merely close ones.
        const Vector3 p = o->transform()->position(), s = o->transform()->lossyScale();
        const Quaternion q = o->transform()->rotation();
        // Each float is compared by itself, so the result does not depend on how Vector3 and
        // Quaternion define equality.
        EXPECT_EQ(position.x, p.x);
        EXPECT_EQ(position.y, p.y);
        EXPECT_EQ(position.z, p.z);
        EXPECT_EQ(rotation.x, q.x);
        EXPECT_EQ(rotation.y, q.y);
        EXPECT_EQ(rotation.z, q.z);
        EXPECT_EQ(rotation.w, q.w);
        EXPECT_EQ(scale.x, s.x);
        EXPECT_EQ(scale.y, s.y);
        EXPECT_EQ(scale.z, s.z);
    }
    // Passing false keeps the local pose, so c drops everything it took from a and b and its world
    // scale becomes one.
    c->transform()->SetParent(nullptr, false);
    Vector3 position, scale;
    Quaternion rotation;
    c->transform()->GetWorldPose(position, rotation, scale);
    EXPECT_EQ(position, Vector3(3, 0.1f, 2)) << "a root's world pose is its local pose";
    EXPECT_EQ(scale, Vector3::One());
}

TEST(Transform, SetParentKeepsWorldPoseOrLocalPose) {
    Harness h;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    b->transform()->SetPosition({5, 0, 0});
    a->transform()->SetPosition({1, 1, 1});
    // The second argument is left out, which keeps the world pose. The local position absorbs the
    // difference: (1, 1, 1) - (5, 0, 0) = (-4, 1, 1).
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->position(), Vector3(1, 1, 1));
    EXPECT_EQ(a->transform()->localPosition(), Vector3(-4, 1, 1));
    // With false the local position (-4, 1, 1) stays as it is and becomes the world position, so
    // the object moves.
    a->transform()->SetParent(nullptr, false);
    EXPECT_EQ(a->transform()->position(), Vector3(-4, 1, 1));
    EXPECT_EQ(a->transform()->parent(), nullptr);
}

TEST(Transform, SetParentRefusesCycles) {
    Harness h;
    h.ExpectLog(engine::LogLevel::Error, "cannot be its own ancestor");
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a->transform());
    // b is already a child of a, so this would close a loop, and any walk up the parents would
    // never end. The call logs the error and leaves both links unchanged.
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_EQ(b->transform()->parent(), a->transform());
}

TEST(Transform, ReparentingUnderAnInactiveParentDisables) {
    Harness h;
    struct Counter : Component {
        int enables = 0, disables = 0;
        void OnEnable() override { ++enables; }
        void OnDisable() override { ++disables; }
    };
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    GameObject* a = GameObject::Create("a");
    auto* c = a->AddComponent<Counter>();
    a->transform()->SetParent(off->transform());
    EXPECT_FALSE(a->activeInHierarchy());
    EXPECT_EQ(c->disables, 1);
    a->transform()->SetParent(nullptr);
    EXPECT_TRUE(a->activeInHierarchy());
    // OnEnable ran once when the component was added and once more when a left the inactive
    // parent, although a's own active flag was never touched.
    EXPECT_EQ(c->enables, 2);
}

// One reordering of the children a, b, c, d. Negative values of to select other calls, but only -1
// and -2 do so; -5 goes to SetSiblingIndex as a real argument.
struct SiblingCase {
    const char* name;
    int move;       // index of the child to move
    int to;         // -1: first, -2: last, else SetSiblingIndex(to)
    std::vector<std::string> expected;
};
void PrintTo(const SiblingCase& c, std::ostream* os) { *os << c.name; }

class TransformSiblings : public ::testing::TestWithParam<SiblingCase> {};

TEST_P(TransformSiblings, Reorder) {
    const SiblingCase& tc = GetParam();
    Harness h;
    GameObject* p = GameObject::Create("p");
    for (const char* n : {"a", "b", "c", "d"}) GameObject::Create(n, p->transform());
    Transform* t = p->transform()->GetChild(tc.move);
    if (tc.to == -1) {
        t->SetAsFirstSibling();
    } else if (tc.to == -2) {
        t->SetAsLastSibling();
    } else {
        t->SetSiblingIndex(tc.to);
    }
    EXPECT_EQ(Names(p->transform()), tc.expected);
    int index = 0;
    // GetSiblingIndex must agree with the place in the list for each child, not just for the one
    // that moved.
    for (Transform* child : p->transform()->children()) EXPECT_EQ(child->GetSiblingIndex(), index++);
}

// The target index counts places after the child has been taken out. In ToMiddle, a leaves b, c, d
// and goes in at 2, giving b, c, a, d. Indexes out of range are clamped to the nearest end.
INSTANTIATE_TEST_SUITE_P(Cases, TransformSiblings,
                         ::testing::Values(SiblingCase{"LastToFirst", 3, -1, {"d", "a", "b", "c"}},
                                           SiblingCase{"FirstToLast", 0, -2, {"b", "c", "d", "a"}},
                                           SiblingCase{"ToMiddle", 0, 2, {"b", "c", "a", "d"}},
                                           SiblingCase{"PastTheEndClamps", 1, 99, {"a", "c", "d", "b"}},
                                           SiblingCase{"NegativeClamps", 2, -5, {"c", "a", "b", "d"}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Transform, ChildrenChangedIsReported) {
    Harness h;
    struct Layout : Component {
        int changes = 0;
        void OnTransformChildrenChanged() override { ++changes; }
    };
    GameObject* p = GameObject::Create("p");
    auto* layout = p->AddComponent<Layout>();
    GameObject* a = GameObject::Create("a", p->transform());
    GameObject::Create("b", p->transform());
    // Creating a child directly under a parent reports a change too, one for each of the two
    // children.
    EXPECT_EQ(layout->changes, 2);
    // A pure reorder counts as a change even though the set of children stays the same.
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(layout->changes, 3);
    engine::Object::Destroy(a);
    // The child leaves its parent during this step, which brings the fourth report.
    h.StepFrame();
    EXPECT_EQ(layout->changes, 4);
}

TEST(Transform, GetChildOutOfRangeLogsAndGivesNull) {
    Harness h;
    h.ExpectLog(engine::LogLevel::Error, "Transform::GetChild(2)");
    GameObject* p = GameObject::Create("p");
    GameObject::Create("a", p->transform());
    EXPECT_EQ(p->transform()->GetChild(2), nullptr);
}

TEST(Transform, RootSiblingOrderIsTheScenesRootOrder) {
    Harness h;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    // Roots have no parent to hold their order, so the scene's root list plays that part: b moves
    // to 0 and a shifts to 1.
    b->transform()->SetAsFirstSibling();
    auto roots = engine::SceneManager::GetActiveScene()->GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0], b);
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
}

}  // namespace

// The world pose worked out afresh from the locals along the chain, root first.
Vector3 ChainPosition(const Transform* t, Quaternion* rotation = nullptr) {
    Vector3 position;
    Quaternion turn;
    Vector3 scale = Vector3::One();
    std::vector<const Transform*> chain;
    // Walks from t up to the root and inserts at the front, so the chain ends up root first.
    for (const Transform* n = t; n; n = n->parent()) chain.insert(chain.begin(), n);
    for (const Transform* n : chain) {
        // A local position is measured in the parent's space, so it must be added before the
        // node's own rotation and scale are folded in. For positions (1, 0, 0), (0, 1, 0) with
        // scale 2, and (0, 0, 1), the sum is (1, 0, 0) + (0, 1, 0) + (0, 0, 2) = (1, 1, 2).
        position = position + turn * Vector3::Scale(scale, n->localPosition());
        turn = turn * n->localRotation();
        scale = Vector3::Scale(scale, n->localScale());
    }
    if (rotation) *rotation = turn;
    return position;
}

// A type derived from Transform, added as a component to make a GameObject exchange its transform
// for another one.
struct Wide : Transform {};

// A world pose that was read is kept: every change above a transform must still reach it.
TEST(Transform, AReadWorldPoseFollowsEveryChangeAboveIt) {
    struct Change {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing and get the
        // objects they act on as arguments.
        void (*apply)(GameObject* top, GameObject* middle, GameObject* other);
    };
    const std::vector<Change> changes = {
        {"local position above", [](GameObject* top, GameObject*, GameObject*) { top->transform()->SetLocalPosition({1, 2, 3}); }},
        {"local rotation above", [](GameObject*, GameObject* m, GameObject*) { m->transform()->SetLocalRotation(Quaternion::Euler(90, 0, 0)); }},
        {"local scale above", [](GameObject* top, GameObject*, GameObject*) { top->transform()->SetLocalScale({3, 1, 2}); }},
        {"euler angles above", [](GameObject* top, GameObject*, GameObject*) { top->transform()->SetLocalEulerAngles({0, 45, 0}); }},
        {"world position above", [](GameObject*, GameObject* m, GameObject*) { m->transform()->SetPosition({-4, 0, 9}); }},
        {"world rotation above", [](GameObject*, GameObject* m, GameObject*) { m->transform()->SetRotation(Quaternion::Euler(30, 0, 0)); }},
        {"rotate above", [](GameObject* top, GameObject*, GameObject*) { top->transform()->Rotate({0, 0, 30}); }},
        {"translate above", [](GameObject* top, GameObject*, GameObject*) { top->transform()->Translate({0, 5, 0}); }},
        {"look at above", [](GameObject*, GameObject* m, GameObject*) { m->transform()->LookAt({3, 3, 3}); }},
        {"new parent", [](GameObject*, GameObject* m, GameObject* o) { m->transform()->SetParent(o->transform(), false); }},
        {"new parent, world kept", [](GameObject*, GameObject* m, GameObject* o) { m->transform()->SetParent(o->transform(), true); }},
        {"to the root", [](GameObject*, GameObject* m, GameObject*) { m->transform()->SetParent(nullptr, false); }},
        {"transform replaced, then moved",
         [](GameObject* top, GameObject*, GameObject*) {
             top->AddComponent<Wide>();
             // The transform is fetched again after the replacement, since a pointer taken earlier
             // would refer to the old one. The children must follow the new one.
             top->transform()->SetLocalPosition({0, -7, 0});
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Each change gets a fresh Harness and tree, so it starts from the same poses and no
        // earlier change carries over.
        Harness h;
        GameObject* top = GameObject::Create("top");
        GameObject* middle = GameObject::Create("middle", top->transform());
        GameObject* leaf = GameObject::Create("leaf", middle->transform());
        GameObject* other = GameObject::Create("other");
        other->transform()->SetLocalPosition({100, 0, 0});
        other->transform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));
        top->transform()->SetLocalPosition({1, 0, 0});
        middle->transform()->SetLocalPosition({0, 1, 0});
        middle->transform()->SetLocalScale({2, 2, 2});
        leaf->transform()->SetLocalPosition({0, 0, 1});
        // This read has to come before the change. Without it no world pose would have been kept,
        // and a missed update could not show.
        const Vector3 before = leaf->transform()->position();
        EXPECT_EQ(before, ChainPosition(leaf->transform()));
        change.apply(top, middle, other);
        Quaternion rotation;
        const Vector3 after = ChainPosition(leaf->transform(), &rotation);
        EXPECT_EQ(leaf->transform()->position(), after);
        EXPECT_EQ(leaf->transform()->rotation(), rotation);
        // A point one unit along the leaf's own x axis ties position, rotation and scale together:
        // it is scaled first, then turned, then moved.
        EXPECT_EQ(leaf->transform()->TransformPoint({1, 0, 0}), after + rotation * Vector3::Scale(leaf->transform()->lossyScale(), {1, 0, 0}));
        // Keeping the world pose while changing the parent leaves middle, and so the leaf, in
        // place. The other changes must move the leaf, or comparing it with the chain would prove
        // little.
        if (std::string(change.what) != "new parent, world kept") {
            EXPECT_NE(after, before) << "the change moves the leaf";
        }
    }
}

TEST(Transform, ACopyWorksOutItsOwnWorldPoseUnderItsNewParent) {
    Harness h;
    GameObject* top = GameObject::Create("top");
    GameObject* leaf = GameObject::Create("leaf", top->transform());
    top->transform()->SetLocalPosition({1, 0, 0});
    leaf->transform()->SetLocalPosition({0, 2, 0});
    // Reading the position before copying gives the original a worked-out pose, which the copy
    // must not go on using.
    EXPECT_EQ(leaf->transform()->position(), Vector3(1, 2, 0));
    GameObject* holder = GameObject::Create("holder");
    holder->transform()->SetLocalPosition({0, 0, 50});
    GameObject* copy = engine::Object::Instantiate(top, holder->transform(), false);
    ASSERT_NE(copy, nullptr);
    // The copy keeps the local positions below the holder: (0, 0, 50) + (1, 0, 0) + (0, 2, 0) =
    // (1, 2, 50). This read also comes before the holder moves, so the next check covers a pose
    // read earlier.
    EXPECT_EQ(copy->transform()->GetChild(0)->position(), Vector3(1, 2, 50));
    holder->transform()->SetLocalPosition({0, 0, -50});
    EXPECT_EQ(copy->transform()->GetChild(0)->position(), Vector3(1, 2, -50));
    EXPECT_EQ(leaf->transform()->position(), Vector3(1, 2, 0)) << "the original stays where it was";
}
