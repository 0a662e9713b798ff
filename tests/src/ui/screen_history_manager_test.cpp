/*
 * Checks a store that keeps one data record per screen name and remembers the name saved last.
 * Saving writes the record and the last name together, and reading the last record looks that name
 * up among the records, so clearing the records leaves a name that finds nothing. Typed reads and
 * the life of the static instance pointer are covered as well. The expected log texts show that
 * names are kept as strings that differ from the enumerator names.
 */
#include "src/ui/screen_history_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/testing/harness.h"
#include "src/ui/screen_name.h"

namespace {

// Two unrelated record types, so that a typed read can be tried with the right type and with the
// wrong one.
struct ListData : ScreenData {
    int page = 0;
};
struct ClassData : ScreenData {
    int classID = 0;
};

TEST(ScreenHistoryManager, TheLastSavedNameGivesTheLastScreenData) {
    engine::testing::Harness h;
    ScreenHistoryManager history;
    EXPECT_FALSE(history.lastScreenSelected().has_value());
    // The load is logged even when nothing has been saved yet, and the result is then null.
    h.ExpectLog(engine::LogLevel::Info, "Load Last Screen: ");
    EXPECT_EQ(history.GetLastScreenData(), nullptr);

    auto list = std::make_shared<ListData>();
    list->page = 3;
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen: ResourceList");
    history.SetScreenData(ScreenName::ResourceListScreen, list);
    auto room = std::make_shared<ClassData>();
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen: ClassroomDetails");
    history.SetScreenData(ScreenName::TeacherClassDetail, room);
    // The stored name is the screen's text, not the enumerator: TeacherClassDetail is kept as
    // "ClassroomDetails".
    EXPECT_EQ(history.lastScreenSelected(), std::optional<std::string>("ClassroomDetails"));
    h.ExpectLog(engine::LogLevel::Info, "Load Last Screen: ClassroomDetails");
    // Comparing shared pointers compares addresses, so this proves the same object comes back and
    // not a copy.
    EXPECT_EQ(history.GetLastScreenData(), room);
    // The earlier record stays under its own name.
    EXPECT_EQ(history.GetScreenData(ScreenName::ResourceListScreen), list);

    // Saving again under a name replaces its record and makes it the last one.
    auto newer = std::make_shared<ListData>();
    history.SetScreenData(ScreenName::ResourceListScreen, newer);
    EXPECT_EQ(history.GetScreenData(ScreenName::ResourceListScreen), newer);
    EXPECT_EQ(history.GetLastScreenData(), newer);
}

TEST(ScreenHistoryManager, ClearCacheEmptiesTheRecordsButKeepsTheLastName) {
    engine::testing::Harness h;
    // Only the start of the message is given here. The full text logged by the save also carries
    // the screen name.
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen: ");
    h.ExpectLog(engine::LogLevel::Info, "Load Last Screen: ResourceList");
    ScreenHistoryManager history;
    history.SetScreenData(ScreenName::ResourceListScreen, std::make_shared<ListData>());
    history.ClearCache();
    EXPECT_EQ(history.lastScreenSelected(), std::optional<std::string>("ResourceList"));
    EXPECT_EQ(history.GetScreenData(ScreenName::ResourceListScreen), nullptr);
    // The last name is still set, but the lookup under it finds no record, so the result is null
    // and not stale data.
    EXPECT_EQ(history.GetLastScreenData(), nullptr);
}

TEST(ScreenHistoryManager, TypedReadsGiveNullForAnotherType) {
    engine::testing::Harness h;
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen: ResourceList");
    ScreenHistoryManager history;
    auto list = std::make_shared<ListData>();
    list->page = 2;
    history.SetScreenData(ScreenName::ResourceListScreen, list);
    auto asList = history.GetScreenData<ListData>(ScreenName::ResourceListScreen);
    ASSERT_NE(asList, nullptr);
    EXPECT_EQ(asList->page, 2);
    // A record exists under this name but has another type, which gives null. The next line asks
    // for a type that fits under a name never saved, with the same result.
    EXPECT_EQ(history.GetScreenData<ClassData>(ScreenName::ResourceListScreen), nullptr);
    EXPECT_EQ(history.GetScreenData<ListData>(ScreenName::TeacherClassDetail), nullptr);
}

// Making a manager takes over the static pointer. When the newer one is destroyed the pointer
// becomes null and does not go back to the older one, although that one is still alive.
TEST(ScreenHistoryManager, InstanceIsTheLastMadeUntilItGoes) {
    auto first = std::make_unique<ScreenHistoryManager>();
    EXPECT_EQ(ScreenHistoryManager::instance, first.get());
    {
        ScreenHistoryManager second;
        EXPECT_EQ(ScreenHistoryManager::instance, &second);
    }
    EXPECT_EQ(ScreenHistoryManager::instance, nullptr);
    first.reset();
    EXPECT_EQ(ScreenHistoryManager::instance, nullptr);
}

}  // namespace
