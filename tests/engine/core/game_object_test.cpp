/*
 * Builds small hierarchies and checks how objects and components are found, copied, messaged,
 * replaced, destroyed and laid out in memory. Most tests hold a Harness, because objects can be
 * created only while a player runs, and call StepFrame when a destruction has to take effect.
 * Searches skip inactive objects unless asked otherwise and give results in hierarchy order.
 * Copying rebuilds a whole subtree, and references inside it are turned to the copy while those
 * leading outside stay. Several tests repeat a lookup for other types, because answers about types
 * are remembered.
 */
#include "engine/core/game_object.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/transform.h"
#include "engine/testing/harness.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Object;
using engine::Ref;
using engine::Transform;
using engine::Vector3;
using engine::testing::Harness;

// Boss adds nothing to Health, so tests can ask for the base and get the derived type, or ask for
// the derived type and leave plain Health out.
struct Health : Component {
    int hp = 10;
};
struct Boss : Health {};
struct Label : Component {
    std::string text;
};

TEST(GameObject, FindsByNamePathTagAndType) {
    Harness h;
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", canvas->transform());
    GameObject* text = GameObject::Create("Text", panel->transform());
    text->tag = "Answers";
    GameObject* hidden = GameObject::Create("Hidden", canvas->transform());
    hidden->tag = "Answers";
    hidden->AddComponent<Boss>();
    // The hidden object carries both the tag and a Health by way of Boss, so the searches below
    // would count it if they did not skip inactive objects.
    hidden->SetActive(false);
    panel->AddComponent<Health>()->hp = 3;

    // A bare name is looked for at any depth, while a name with a slash is a path from a root; the
    // slash in front makes no difference.
    EXPECT_EQ(GameObject::Find("Text"), text);
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Text"), text);
    EXPECT_EQ(GameObject::Find("/Canvas/Panel"), panel);
    EXPECT_EQ(GameObject::Find("Panel/Text"), nullptr) << "a path starts at a root";
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr) << "inactive objects are not found by name";
    EXPECT_EQ(GameObject::FindWithTag("Answers"), text);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Answers").size(), 1u);

    // The value 3 shows which one was found: the hidden Boss still has the default 10.
    EXPECT_EQ(Object::FindObjectOfType<Health>()->hp, 3);
    EXPECT_EQ(Object::FindObjectOfType<Boss>(), nullptr);
    EXPECT_NE(Object::FindObjectOfType<Boss>(true), nullptr) << "inactive ones included";
    // Two, because the Boss counts as a Health.
    EXPECT_EQ(Object::FindObjectsOfType<Health>(true).size(), 2u);

    // The transform's Find starts at its own children, not at the roots of the scene.
    EXPECT_EQ(canvas->transform()->Find("Hidden"), hidden->transform()) << "child lookup includes inactive";
    EXPECT_EQ(canvas->transform()->Find("Panel/Text"), text->transform());
    EXPECT_EQ(canvas->transform()->Find("Panel/Nope"), nullptr);
    EXPECT_EQ(canvas->GetComponentInChildren<Health>(), panel->GetComponent<Health>());
    EXPECT_EQ(canvas->GetComponentsInChildren<Health>().size(), 1u);
    EXPECT_EQ(canvas->GetComponentsInChildren<Health>(true).size(), 2u);
    // Text has no Health of its own, so the search climbs to Panel.
    EXPECT_EQ(text->GetComponentInParent<Health>()->hp, 3);
    EXPECT_TRUE(panel->HasComponent<Health>());
    EXPECT_FALSE(panel->HasComponent<Label>());
}

TEST(GameObject, ObjectsOfATypeComeInHierarchyOrder) {
    Harness h;
    GameObject* first = GameObject::Create("First");
    GameObject* inner = GameObject::Create("Inner", first->transform());
    GameObject* second = GameObject::Create("Second");
    // The components are added in another order than the hierarchy has, so a result in order of
    // creation would fail the comparison.
    Health* innerHealth = inner->AddComponent<Health>();
    Boss* firstBoss = first->AddComponent<Boss>();
    Health* secondHealth = second->AddComponent<Health>();
    Health* firstHealth = first->AddComponent<Health>();

    // An object's own components (in the order added) before its children's.
    EXPECT_EQ(Object::FindObjectsOfType<Health>(), (std::vector<Health*>{firstBoss, firstHealth, innerHealth, secondHealth}));
    EXPECT_EQ(Object::FindObjectOfType<Health>(), firstBoss);
    // Asked for the derived type after the base one, only the derived one matches.
    EXPECT_EQ(Object::FindObjectsOfType<Boss>(), (std::vector<Boss*>{firstBoss}));
    EXPECT_EQ(Object::FindObjectsOfType<GameObject>(), (std::vector<GameObject*>{first, inner, second}));

    // Switching off the parent also hides the components of Inner, which itself was never switched
    // off.
    first->SetActive(false);
    EXPECT_EQ(Object::FindObjectsOfType<Health>(), (std::vector<Health*>{secondHealth}));
    EXPECT_EQ(Object::FindObjectOfType<Boss>(), nullptr);
    EXPECT_EQ(Object::FindObjectOfType<Boss>(true), firstBoss);

    std::vector<Object*> found;
    Object::FindObjectsWhere([](const Object* o) { return dynamic_cast<const GameObject*>(o) != nullptr; }, found, true);
    EXPECT_EQ(found, (std::vector<Object*>{first, inner, second}));
    // The list is emptied before each reuse, so a comparison sees the results of one call only.
    found.clear();
    Object::FindObjectsWhere([](const Object* o) { return dynamic_cast<const Health*>(o) != nullptr; }, found);
    EXPECT_EQ(found, (std::vector<Object*>{secondHealth}));

    // Components only, each with the value it was given, in the same order.
    first->SetActive(true);
    std::vector<Object::Kinded> kinded;
    // The answer 0 leaves a component out, any other is stored as its kind. Boss is tested first,
    // since a Boss is a Health as well and would otherwise get 1. The pointer is kept because the
    // same question is asked again at the end.
    int (*const bossOrHealth)(const Object*) = [](const Object* o) {
        EXPECT_EQ(dynamic_cast<const GameObject*>(o), nullptr) << "an object itself was asked";
        if (dynamic_cast<const Boss*>(o)) return 2;
        return dynamic_cast<const Health*>(o) ? 1 : 0;
    };
    // Pairs can be compared and printed by the test library, so a mismatch shows both the object
    // and its kind.
    const auto pairsOf = [](const std::vector<Object::Kinded>& list) {
        std::vector<std::pair<Object*, int>> pairs;
        for (const auto& k : list) pairs.emplace_back(k.object, k.kind);
        return pairs;
    };
    const std::vector<std::pair<Object*, int>> bossesAndHealths = {
        {firstBoss, 2}, {firstHealth, 1}, {innerHealth, 1}, {secondHealth, 1}};
    Object::FindComponentsWhere(bossOrHealth, kinded);
    EXPECT_EQ(pairsOf(kinded), bossesAndHealths);
    first->SetActive(false);
    kinded.clear();
    Object::FindComponentsWhere([](const Object* o) { return dynamic_cast<const Health*>(o) ? 1 : 0; }, kinded);
    ASSERT_EQ(kinded.size(), 1u) << "the components of an inactive object are left out";
    EXPECT_EQ(kinded.front().object, secondHealth);
    // Each question keeps its own answers, asked of the same components in turn.
    first->SetActive(true);
    kinded.clear();
    // This question turns the answers round: everything but the Boss is wanted. The transforms
    // therefore appear too, each before the other components of its object.
    Object::FindComponentsWhere([](const Object* o) { return dynamic_cast<const Boss*>(o) ? 0 : 3; }, kinded);
    EXPECT_EQ(pairsOf(kinded), (std::vector<std::pair<Object*, int>>{
                                   {first->transform(), 3}, {firstHealth, 3}, {inner->transform(), 3},
                                   {innerHealth, 3}, {second->transform(), 3}, {secondHealth, 3}}));
    kinded.clear();
    // The first question again, after another has been put to the same components: its answers
    // must not have been mixed up with those of the other.
    Object::FindComponentsWhere(bossOrHealth, kinded);
    EXPECT_EQ(pairsOf(kinded), bossesAndHealths);
}

TEST(GameObject, InstanceIdsAreUniqueAndCopiesGetNewOnes) {
    Harness h;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
    GameObject* c = Object::Instantiate(a);
    EXPECT_NE(c->GetInstanceID(), a->GetInstanceID());
    // Components have ids of their own, and the copy's components get new ones as well.
    EXPECT_NE(c->transform()->GetInstanceID(), a->transform()->GetInstanceID());
}

// A row template: a label child wired to the root component, a click signal bound to itself.
struct Row : Component {
    // `label` points inside the copied subtree and `outside` leaves it, which are the two cases a
    // copy must treat differently.
    Ref<Label> label;
    Ref<GameObject> outside;
    engine::Signal<> onClick;
    int clicks = 0;
    int awakes = 0;
    void Awake() override { ++awakes; }
    void Click() { ++clicks; }
};

TEST(GameObject, InstantiateCopiesTheSubtreeAndRetargetsInnerRefs) {
    Harness h;
    GameObject* other = GameObject::Create("Other");
    GameObject* list = GameObject::Create("List");
    GameObject* tmpl = GameObject::Create("Row", list->transform());
    tmpl->SetActive(false);  // an inactive template, as lists keep them
    tmpl->tag = "Row";
    GameObject* labelObject = GameObject::Create("Label", tmpl->transform());
    auto* label = labelObject->AddComponent<Label>();
    label->text = "template";
    auto* row = tmpl->AddComponent<Row>();
    row->label = label;
    row->outside = other;
    // The target is handed over as a Ref with a member function, so it can be turned to the copy
    // like any other Ref. The click at the end of the test proves it.
    row->onClick.AddPersistentListener(Ref<Row>(row), &Row::Click);
    tmpl->transform()->SetLocalPosition({1, 2, 3});

    // The copy goes under the same list, which then has two children, the template and the copy.
    GameObject* copy = Object::Instantiate(tmpl, list->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "Row(Clone)");
    // The suffix "(Clone)" has seven characters and is added once.
    EXPECT_EQ(copy->name.size() - tmpl->name.size(), 7u);
    EXPECT_EQ(copy->tag, "Row");
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform()->parent(), list->transform());
    EXPECT_EQ(copy->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(list->transform()->childCount(), 2);

    auto* rowCopy = copy->GetComponent<Row>();
    ASSERT_NE(rowCopy, nullptr);
    EXPECT_NE(rowCopy, row);
    ASSERT_TRUE(rowCopy->label);
    // The template has a label with the same text, so the text alone would prove nothing; the
    // parent shows that the copy's own label is meant.
    EXPECT_EQ(rowCopy->label->gameObject()->transform()->parent(), copy->transform()) << "inner Ref retargeted";
    EXPECT_EQ(rowCopy->label->text, "template");
    EXPECT_EQ(rowCopy->outside.Get(), other) << "outer Ref kept";
    EXPECT_EQ(row->label.Get(), label) << "the template is unchanged";

    EXPECT_EQ(rowCopy->awakes, 0) << "an inactive copy does not wake";
    // Awake waits for the first activation, so the counter goes from 0 to 1 here and not during
    // the copying.
    copy->SetActive(true);
    EXPECT_EQ(rowCopy->awakes, 1);
    rowCopy->onClick.Invoke();
    EXPECT_EQ(rowCopy->clicks, 1) << "the persistent listener is bound to the copy";
    EXPECT_EQ(row->clicks, 0);
}

TEST(GameObject, InstantiateAComponentReturnsTheCopysComponent) {
    Harness h;
    GameObject* a = GameObject::Create("Enemy");
    a->transform()->SetPosition({5, 0, 0});
    auto* hp = a->AddComponent<Health>();
    hp->hp = 42;
    // Given a component, Instantiate copies its whole object and returns the matching component of
    // the copy. No parent is passed, so the copy is a root.
    Health* copy = Object::Instantiate(hp);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->hp, 42);
    EXPECT_EQ(copy->gameObject()->name, "Enemy(Clone)");
    EXPECT_EQ(copy->transform()->position(), Vector3(5, 0, 0));
    EXPECT_EQ(copy->transform()->parent(), nullptr);
}

TEST(GameObject, NonCopyableComponentIsReportedAndSkipped) {
    Harness h;
    h.ExpectLog(engine::LogLevel::Error, "cannot be copied");
    struct Owner : Component {
        // The unique_ptr takes away the implicit copy constructor, which makes the component
        // impossible to copy.
        std::unique_ptr<int> data = std::make_unique<int>(1);
    };
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Owner>();
    GameObject* copy = Object::Instantiate(a);
    // One component that cannot be copied does not stop the rest: the object is still made, only
    // without it.
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<Owner>(), nullptr);
}

TEST(GameObject, MessagesByName) {
    Harness h;
    struct Resettable : Component {
        int resets = 0;
        std::any last;
        void Awake() override {
            // Names are bound per instance in Awake, which has run by the time a message is sent
            // because both objects are active. A handler may be a member without arguments or a
            // callable that takes the value.
            RegisterMessage("OnReset", &Resettable::Reset);
            RegisterMessage("SetValue", [this](const std::any& v) { last = v; });
        }
        void Reset() { ++resets; }
    };
    GameObject* root = GameObject::Create("root");
    auto* r1 = root->AddComponent<Resettable>();
    GameObject* child = GameObject::Create("child", root->transform());
    auto* r2 = child->AddComponent<Resettable>();
    // SendMessage reaches the components of this object only, BroadcastMessage those of its
    // descendants too; hence 2 for the root and 1 for the child at the end.
    root->SendMessage("OnReset");
    EXPECT_EQ(r1->resets, 1);
    EXPECT_EQ(r2->resets, 0);
    root->BroadcastMessage("OnReset");
    EXPECT_EQ(r1->resets, 2);
    EXPECT_EQ(r2->resets, 1);
    child->SendMessage("SetValue", 7);
    // any_cast throws if the type differs or nothing arrived, so this checks the type along with
    // the value.
    EXPECT_EQ(std::any_cast<int>(r2->last), 7);

    // Sent before the error is announced, so that the expected error can come only from the second
    // call, which does require a receiver.
    root->SendMessage("Nobody", {}, engine::SendMessageOptions::DontRequireReceiver);
    h.ExpectLog(engine::LogLevel::Error, "SendMessage \"Nobody\" has no receiver");
    root->SendMessage("Nobody");
}

TEST(GameObject, AddAndRemoveComponentsAtRunTime) {
    Harness h;
    GameObject* a = GameObject::Create("a");
    auto* l = a->AddComponent<Label>();
    EXPECT_EQ(a->GetComponent<Label>(), l);
    // Two, because the transform is a component as well.
    EXPECT_EQ(a->components().size(), 2u);
    // Destruction has two steps: lookups skip the component at once, but it stays in the list
    // until the frame ends it.
    Object::Destroy(l);
    EXPECT_EQ(a->GetComponent<Label>(), nullptr) << "a component marked for destruction is not found";
    h.StepFrame();
    EXPECT_EQ(a->components().size(), 1u);
}

// A transform subclass, as the UI's RectTransform is.
struct Rect2 : Transform {
    float width = 100;
    // Counts OnEnable calls, to show that a transform is enabled once however it came to the
    // object.
    int enables = 0;
    void OnEnable() override { ++enables; }
};

TEST(GameObject, TransformSubclassAtCreationOrByAddComponent) {
    Harness h;
    GameObject* a = GameObject::Create<Rect2>("Panel");
    auto* rt = dynamic_cast<Rect2*>(a->transform());
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(a->GetComponent<Rect2>(), rt);
    EXPECT_EQ(rt->enables, 1);

    GameObject* b = GameObject::Create("Plain");
    GameObject* child = GameObject::Create("Child", b->transform());
    b->transform()->SetLocalPosition({4, 5, 6});
    // An object has one transform, so adding a subclass replaces the old one instead of standing
    // beside it. The pose and the children move over, and a pointer to the old transform must not
    // be used afterwards.
    auto* replaced = b->AddComponent<Rect2>();
    EXPECT_EQ(b->transform(), replaced);
    EXPECT_EQ(b->components().size(), 1u);
    EXPECT_EQ(replaced->localPosition(), Vector3(4, 5, 6));
    EXPECT_EQ(child->transform()->parent(), replaced);
    EXPECT_EQ(replaced->enables, 1);

    GameObject* copy = Object::Instantiate(a);
    // The copy has to be of the dynamic type; copied as a plain Transform it would lose `width`
    // and this cast would give null.
    auto* rtCopy = dynamic_cast<Rect2*>(copy->transform());
    ASSERT_NE(rtCopy, nullptr);
    EXPECT_EQ(rtCopy->width, 100);
}

// Each component holds its object's transform at hand: it follows the object's transform
// when that is replaced (the old one is freed), and a copy's components hold the copy's.
TEST(GameObject, EveryComponentHoldsItsObjectsCurrentTransform) {
    Harness h;
    GameObject* a = GameObject::Create("a");
    GameObject* child = GameObject::Create("child", a->transform());
    auto* early = a->AddComponent<Label>();
    EXPECT_EQ(early->transform(), a->transform());
    // A transform is a component too and answers with itself.
    EXPECT_EQ(a->transform()->transform(), a->transform());
    auto* replaced = a->AddComponent<Rect2>();
    auto* late = a->AddComponent<Health>();
    // This covers `early`, added before the replacement, and `late`, added after it: the first has
    // to be updated, the second has to start out right.
    for (const auto& c : a->components()) EXPECT_EQ(c->transform(), replaced) << c->name();
    EXPECT_EQ(late->transform(), replaced);
    // Writing through the older component must reach the new transform; a stale pointer would
    // write to freed memory.
    early->transform()->SetLocalPosition({1, 2, 3});
    EXPECT_EQ(replaced->localPosition(), Vector3(1, 2, 3));

    GameObject* copy = Object::Instantiate(a);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->transform()->childCount(), 1);
    // The child is checked as well, since each object in a copied subtree has its own transform
    // for its components to hold.
    for (const GameObject* go : {copy, copy->transform()->GetChild(0)->gameObject()}) {
        for (const auto& c : go->components()) EXPECT_EQ(c->transform(), go->transform()) << go->name;
    }
    EXPECT_EQ(child->GetComponent<Transform>()->transform(), child->transform());
    const Label loose;
    EXPECT_EQ(loose.transform(), nullptr) << "a component on no object has no transform";
}

// Components of any size and alignment are made and freed, many at a time and again.
TEST(GameObject, ComponentsOfEverySizeAndAlignmentComeAndGo) {
    struct Small : Component {};
    struct Large : Component {
        char bytes[2000] = {};
    };
    // 128 is more than plain operator new has to align to, so the allocation must take the type's
    // alignment into account.
    struct alignas(128) Aligned : Component {
        int value = 7;
    };
    Harness h;
    // Later rounds run after earlier objects have been freed, so reused memory is tested along
    // with new memory.
    for (int round = 0; round < 3; ++round) {
        std::vector<GameObject*> made;
        for (int i = 0; i < 600; ++i) {
            GameObject* go = GameObject::Create("holder");
            go->AddComponent<Small>();
            // Writing the last byte and reading it back after all 600 objects exist shows that
            // each block has its full size and overlaps no other.
            go->AddComponent<Large>()->bytes[1999] = 'x';
            auto* aligned = go->AddComponent<Aligned>();
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(aligned) % alignof(Aligned), 0u);
            made.push_back(go);
        }
        for (GameObject* go : made) {
            EXPECT_EQ(go->GetComponent<Large>()->bytes[1999], 'x');
            EXPECT_EQ(go->GetComponent<Aligned>()->value, 7);
            Object::Destroy(go);
        }
        h.StepFrame();
        // Inactive objects are included, so zero means that nothing at all survived the frame.
        EXPECT_EQ(Object::FindObjectsOfType<Small>(true).size(), 0u);
    }
}

// Objects made one after another, each with a transform and one component, read one cache
// line each when a frame moves them: the transform's local position and the first sixteen
// bytes of the component made right after it (its table of calls and its transform) share
// a line. Blocks freed by the work before are handed out first and lie where they were,
// hence the few left out.
TEST(GameObject, ATransformsPoseAndItsFirstComponentShareOneLine) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "under AddressSanitizer every block comes from the heap";
#else
    Harness h;
    // Two addresses lie on the same 64-byte line when dividing by 64 gives the same number: 100
    // and 120 both give 1, 130 gives 2.
    const auto line = [](const void* p) { return reinterpret_cast<std::uintptr_t>(p) / 64; };
    constexpr int kObjects = 20000;
    int apart = 0;
    for (int i = 0; i < kObjects; ++i) {
        GameObject* go = GameObject::Create("mover");
        auto* health = go->AddComponent<Health>();
        // Bound as a reference because the address matters: this has to be the position stored
        // inside the transform, and a copy would lie on the stack.
        const Vector3& position = go->transform()->localPosition();
        // First and last byte are compared, so a position that crosses into the next line is
        // caught.
        ASSERT_EQ(line(&position), line(reinterpret_cast<const char*>(&position) + sizeof(Vector3) - 1))
            << "the position lies on one line";
        const auto* head = reinterpret_cast<const char*>(health);
        // The layout is the same for each object, so one look is enough. The pointer is read with
        // memcpy, which is allowed for raw bytes where reading through a cast pointer would not
        // be.
        if (i == 0) {
            // After the table of calls, the component keeps its object's transform.
            const Transform* kept = nullptr;
            std::memcpy(&kept, head + sizeof(void*), sizeof kept);
            ASSERT_EQ(kept, go->transform());
        }
        // An object counts once, whether its component starts on another line than the position or
        // its first sixteen bytes cross a line.
        apart += line(&position) != line(head) || line(head) != line(head + 15) ? 1 : 0;
    }
    // At most one in a hundred, so 200 of the 20000.
    EXPECT_LE(apart, kObjects / 100) << "objects whose pose and component head lie on different lines";
#endif
}

TEST(GameObject, CreateWithoutAPlayerFailsCleanly) {
    // No Harness is made here, so no player is running. A sink collects the message, and the
    // console is muted so that the expected error does not clutter the output.
    std::vector<engine::LogEntry> seen;
    auto id = engine::Log::AddSink([&](const engine::LogEntry& e) { seen.push_back(e); });
    engine::Log::SetConsoleEnabled(false);
    EXPECT_EQ(GameObject::Create("x"), nullptr);
    engine::Log::SetConsoleEnabled(true);
    // The sink writes to the local `seen`, so it must be removed before the test returns.
    engine::Log::RemoveSink(id);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen[0].message.find("no player is running"), std::string::npos);
}

}  // namespace

// An interface a component takes beside its engine base: the pointer to it is not the
// component's own address.
struct Clickable {
    // The virtual destructor makes the type polymorphic and lets an object be deleted through a
    // pointer to the interface.
    virtual ~Clickable() = default;
    int clicks = 0;
};
// The engine base comes first, so the interface part begins further on in the object and a
// conversion to it has to shift the pointer.
struct Button : Component, Clickable {};
// The interface joins here at a different depth than in Button, so one fixed shift would not serve
// both.
struct Counter : Health, Clickable {};

// The type tests are remembered per dynamic type: each lookup must still answer for the
// type asked about, through bases and interfaces, whatever was asked before.
TEST(GameObject, ComponentsAreFoundByTheirClassABaseOrAnInterfaceAtTheInterfacesOwnAddress) {
    Harness h;
    GameObject* a = GameObject::Create("A");
    auto* label = a->AddComponent<Label>();
    auto* button = a->AddComponent<Button>();
    auto* counter = a->AddComponent<Counter>();
    GameObject* b = GameObject::Create("B");
    auto* boss = b->AddComponent<Boss>();

    EXPECT_EQ(a->GetComponent<Label>(), label);
    // The same question meets two dynamic types: Counter on this object and Boss on the next must
    // both count as Health.
    EXPECT_EQ(a->GetComponent<Health>(), counter);
    EXPECT_EQ(b->GetComponent<Health>(), boss);
    EXPECT_EQ(b->GetComponent<Clickable>(), nullptr);
    Clickable* first = a->GetComponent<Clickable>();
    EXPECT_EQ(first, static_cast<Clickable*>(button));
    // Compared as untyped addresses on purpose. With typed pointers the compiler would convert the
    // button to the interface first, and the two would be equal.
    EXPECT_NE(static_cast<void*>(first), static_cast<void*>(button)) << "the interface lies past the component";
    // Both carriers of the interface are found in the order they were added, each at its own
    // shifted address.
    EXPECT_EQ(a->GetComponents<Clickable>(),
              (std::vector<Clickable*>{static_cast<Clickable*>(button), static_cast<Clickable*>(counter)}));
    EXPECT_EQ(Object::As<Clickable>(counter), static_cast<Clickable*>(counter));
    // Being a Health is not enough to be a Boss, although the same object has just been asked
    // about its interface.
    EXPECT_EQ(Object::As<Boss>(counter), nullptr);
    EXPECT_EQ(Object::As<Health>(boss), boss);
    // A null pointer gives null. The cast only supplies a type, which a bare nullptr does not
    // have.
    EXPECT_EQ(Object::As<Health>(static_cast<Object*>(nullptr)), nullptr);
    // Through a pointer to const the lookup gives the same answers, and a Label without the
    // interface still yields null.
    const Object* constant = label;
    EXPECT_EQ(Object::As<Label>(constant), label);
    EXPECT_EQ(Object::As<Clickable>(constant), nullptr);
}
