/*
 * Checks how texts are looked up by key and language, and how a language change reaches the labels
 * and listeners that show them. MakeManager builds a manager from CSV text held in the test and
 * connects it to the event manager of the live EventsScope, so a scope has to be declared before
 * the manager is made. From there a test switches language on the manager and reads the result
 * from the manager itself, a LocalizedText label or a LocalizationAdapter.
 */
#include "src/core/localization_manger.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/testing/harness.h"
#include "src/core/event_manager.h"
#include "src/core/localization_adapter.h"
#include "src/core/localized_text.h"
#include "src/core/zeltor_lib.h"

namespace {

using ZeltorKorvo::ZeltorLib;

// The event manager the test's managers tell their language changes to, as the hub's
// would be told.
struct EventsScope {
    EventManager events;
    EventsScope() { Current() = &events; }
    ~EventsScope() { Current() = nullptr; }
    // The function-local static lets MakeManager find the live scope without being handed it. It
    // is null when no scope is alive.
    static EventManager*& Current() {
        static EventManager* current = nullptr;
        return current;
    }
};

// The object stays inactive while the table and the event manager are assigned, so both are in
// place when activation starts the component.
LocalizationManger* MakeManager(const std::string& csv, const std::string& name = "Localization") {
    auto* go = engine::GameObject::Create(name);
    go->SetActive(false);
    auto* m = go->AddComponent<LocalizationManger>();
    m->csvFile = csv;
    m->events = EventsScope::Current();
    go->SetActive(true);
    return m;
}

// The doubled backslash puts a literal backslash and n into the CSV, which a look-up must turn
// into a line break. The last row has no third field, so "short" has no Spanish text.
constexpr const char* kTable = "key,en,es\nhi,Hello,Hola\ntwo,one\\ntwo,uno\\ndos\nshort,Only\n";

TEST(LocalizationManger, LooksUpTextsAndFallsBackToTheKey) {
    engine::testing::Harness h;
    EventsScope scope;
    auto* m = MakeManager(kTable);
    ASSERT_EQ(LocalizationManger::instance(), m);
    struct Case {
        const char* language;
        const char* key;
        const char* shown;
    };
    // A known language that lacks a text shows the key, as es/short does, while an unknown
    // language such as "fr" is answered in English.
    const Case cases[] = {
        {"en", "hi", "Hello"},   {"es", "hi", "Hola"},     {"en", "two", "one\ntwo"}, {"es", "two", "uno\ndos"},
        {"en", "short", "Only"}, {"es", "short", "short"}, {"en", "nope", "nope"},    {"fr", "hi", "Hello"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + "/" + c.key);
        m->ChangeLanguage(c.language);
        EXPECT_EQ(m->GetLocalizedString(c.key), c.shown);
        // A second look-up gives the same converted text.
        EXPECT_EQ(m->GetLocalizedString(c.key), c.shown);
    }
}

TEST(LocalizationManger, UnknownLanguageBecomesEnglishAndLanguageCodesFallBack) {
    engine::testing::Harness h;
    EventsScope scope;
    auto* m = MakeManager(kTable);
    m->ChangeLanguage("de");
    EXPECT_EQ(m->currentLanguageCode(), "en");
    EXPECT_EQ(m->GetLanguageCode(0), "en");
    EXPECT_EQ(m->GetLanguageCode(1), "es");
    // The table has two languages, so 2 is just past the end; it and -1 both give "en".
    EXPECT_EQ(m->GetLanguageCode(2), "en");
    EXPECT_EQ(m->GetLanguageCode(-1), "en");
}

TEST(LocalizationManger, SecondManagerDestroysItselfAndTheFirstStays) {
    engine::testing::Harness h;
    EventsScope scope;
    auto* first = MakeManager(kTable);
    // The Ref turns false once its object is destroyed, which the check after the frame relies on.
    engine::Ref<LocalizationManger> second = MakeManager("key,en\nhi,Other\n", "Second");
    h.StepFrame();
    EXPECT_FALSE(second);
    EXPECT_EQ(LocalizationManger::instance(), first);
    EXPECT_EQ(first->GetLocalizedString("hi"), "Hello");
}

TEST(LocalizationManger, TheShippedTableHasEnglishAndSpanish) {
    engine::testing::Harness h;
    EventsScope scope;
    auto* go = engine::GameObject::Create("Localization");
    auto* m = go->AddComponent<LocalizationManger>();
    // No CSV is assigned, so these codes come from the component's default table, read as soon as
    // it is added to an active object.
    EXPECT_EQ(m->languageCodes(), (std::vector<std::string>{"en", "es"}));
    m->ChangeLanguage("es");
    EXPECT_EQ(m->GetLocalizedString("loading"), "Cargando...");
    m->ChangeLanguage("en");
    EXPECT_EQ(m->GetLocalizedString("error_occured"), "Sorry, an error occurred.");
}

TEST(LocalizedText, ShowsItsKeyAndFollowsLanguageChanges) {
    engine::testing::Harness h;
    EventsScope scope;
    auto* m = MakeManager(kTable);
    auto* label = engine::GameObject::Create("Label");
    auto* text = label->AddComponent<engine::ui::Text>();
    label->AddComponent<LocalizedText>()->key = "hi";
    h.StepFrame();
    EXPECT_EQ(text->text(), "Hello");
    m->ChangeLanguage("es");
    EXPECT_EQ(text->text(), "Hola");
    engine::Object::Destroy(label);
    h.StepFrame();
    // Destroying the label must also remove its listener, or the next language change would call
    // into a dead component.
    EXPECT_EQ(scope.events.OnLanguageChanged.Count(), 0);
}

TEST(LocalizationAdapter, ListenerRegisteredTwiceIsCalledOncePerChange) {
    engine::testing::Harness h;
    EventsScope scope;
    auto* m = MakeManager(kTable);
    LocalizationAdapter adapter(nullptr, nullptr);
    int calls = 0;
    int screen = 0;
    adapter.OnAddChangeListener(&screen, [&] { ++calls; });
    // The same owner registers again, so one change must give one call, not two.
    adapter.OnAddChangeListener(&screen, [&] { ++calls; });
    m->ChangeLanguage("es");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(adapter.GetText("hi"), "Hola");
}

}  // namespace
